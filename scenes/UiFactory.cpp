/*
 * Turns short requests into game objects carrying one UI component apiece. A canvas is made
 * without a parent and fixes the scaling rules; the other helpers create a child of the object
 * they are given and set its rect. The returned references let callers adjust what the parameters
 * leave out, such as a sprite or raycastTarget.
 */
#include "scenes/UiFactory.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/HudLayout.h"

namespace motolane {

GameObject& UiFactory::canvas(const std::string& name, int sortOrder) {
    GameObject& object = runtime_.createObject(name);
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.referenceResolution = referenceCanvasSize;
    // Phones come in many widths; matching the height keeps the controls in reach.
    canvas.matchWidthOrHeight = 1.0f;
    // ...but never so small that a thumb misses a control or an eye a text.
    canvas.minimumPointsPerUnit = HudLayout::minimumPointsPerUnit;
    canvas.sortOrder = sortOrder;
    return object;
}

Image& UiFactory::panel(GameObject& parent, const std::string& name, RectLayout rect, Colour colour) {
    GameObject& object = runtime_.createObject(name, &parent);
    Image& image = object.addComponent<Image>(colour);
    image.rect = rect;
    return image;
}

GameObject& UiFactory::group(GameObject& parent, const std::string& name, RectLayout rect) {
    // An invisible Image gives the group a rect for its children to be laid out in. It must ignore
    // presses, or a stretched group would swallow those meant for what lies beneath.
    Image& image = panel(parent, name, rect, Colour::clear());
    image.raycastTarget = false;
    return image.gameObject();
}

Text& UiFactory::label(GameObject& parent, const std::string& name, RectLayout rect, const std::string& text,
                       int fontSize, TextAlignment alignment, Colour colour) {
    GameObject& object = runtime_.createObject(name, &parent);
    Text& label = object.addComponent<Text>(text);
    label.rect = rect;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.colour = colour;
    return label;
}

Button& UiFactory::button(GameObject& parent, const std::string& name, RectLayout rect, const std::string& caption,
                          Colour colour, std::function<void(const std::string&)> handler) {
    GameObject& object = runtime_.createObject(name, &parent);
    Button& button = object.addComponent<Button>();
    button.rect = rect;
    button.colour = colour;
    // An empty std::function tests false and is not registered; calling one would throw
    // std::bad_function_call.
    if (handler) button.onClick(std::move(handler));
    // The size is fixed at 26; a caller wanting another passes no caption and adds its own label.
    if (!caption.empty()) label(object, name + " caption", RectLayout::stretched(), caption, 26);
    return button;
}

}  // namespace motolane
