/*
 * Composes menu pieces from the panels, labels and buttons of a UiFactory it owns, shaping them
 * with the "pill", "rounded" and "circle" sprites. Buttons and cards are given the dispatch passed
 * to the constructor, so one function receives the clicked button's name. Decorations have
 * raycastTarget turned off so that presses reach the widget they adorn. Child objects take the
 * widget's name plus a suffix, and later children are meant to cover earlier ones.
 */
#include "scenes/WidgetFactory.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace motolane {

GameObject& WidgetFactory::screen(GameObject& parent, const std::string& name, const std::string& title) {
    Image& back = ui_.panel(parent, name, RectLayout::stretched(), backdrop);
    // Diagonal-looking bands give the flat backdrop some depth.
    for (int i = 0; i < 4; ++i) {
        // The bands thin out and fade going up: y runs 80, 230, 380, 530 while the height falls
        // from 60 to 30 and the alpha from 0.7 to 0.34.
        const float y = 80.0f + static_cast<float>(i) * 150.0f;
        Image& stripe = ui_.panel(back.gameObject(), name + " band " + std::to_string(i),
                                  at({0.5f, 0.0f}, {0.0f, y}, {1280.0f * 2.0f, 60.0f - static_cast<float>(i) * 10.0f}),
                                  {band.r, band.g, band.b, 0.7f - 0.12f * static_cast<float>(i)});
        stripe.raycastTarget = false;
    }
    // Without a title the accent line is left out too, as it is the title's underline: the title
    // box ends 120 units below the top and the line starts at 118.
    if (title.empty()) return back.gameObject();
    Image& accent =
        ui_.panel(back.gameObject(), name + " accent", at({0.5f, 1.0f}, {0.0f, -118.0f}, {180.0f, 5.0f}), gold);
    accent.sprite = "pill";
    accent.raycastTarget = false;
    ui_.label(back.gameObject(), name + " title", at({0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 70.0f}), title, 52);
    return back.gameObject();
}

Button& WidgetFactory::button(GameObject& parent, const std::string& name, RectLayout rect, const std::string& caption,
                              Colour colour, int fontSize) {
    // The caption is withheld here because UiFactory would draw it at its own fixed size; the
    // label below uses fontSize instead.
    Button& b = ui_.button(parent, name, rect, "", colour, dispatch_);
    if (!caption.empty()) ui_.label(b.gameObject(), name + " caption", RectLayout::stretched(), caption, fontSize);
    return b;
}

Button& WidgetFactory::card(GameObject& parent, const std::string& name, RectLayout rect, const std::string& caption,
                            const std::string& detail, Colour bandColour) {
    Button& b = ui_.button(parent, name, rect, "", cardColour, dispatch_);
    // The layout is in fractions of rect.sizeDelta, so the rect must carry the card's real size
    // there. On a card 200 high the band runs from 90 to 190 above the bottom edge, the caption
    // box starts at 60 and the detail box at 24.
    Image& top = ui_.panel(b.gameObject(), name + " band",
                           RectLayout::stretched({10.0f, rect.sizeDelta.y * 0.45f}, {-10.0f, -10.0f}), bandColour);
    top.sprite = "rounded";
    top.raycastTarget = false;
    ui_.label(b.gameObject(), name + " caption",
              at({0.5f, 0.0f}, {0.0f, rect.sizeDelta.y * 0.30f}, {rect.sizeDelta.x - 20.0f, 44.0f}), caption, 30);
    ui_.label(b.gameObject(), name + " detail",
              at({0.5f, 0.0f}, {0.0f, rect.sizeDelta.y * 0.12f}, {rect.sizeDelta.x - 24.0f, 44.0f}), detail, 20,
              TextAlignment::MiddleCentre, muted);
    return b;
}

Image& WidgetFactory::disc(GameObject& parent, const std::string& name, Vec2 position, float diameter, Colour colour) {
    Image& d = ui_.panel(parent, name, centred(position, {diameter, diameter}), colour);
    d.sprite = "circle";
    d.raycastTarget = false;
    return d;
}

GameObject& WidgetFactory::padlock(GameObject& parent, const std::string& name, Vec2 position, float height) {
    GameObject& lock = ui_.group(parent, name, centred(position, {height * 0.8f, height}));
    const float w = height * 0.8f;
    // The shackle: a ring made of a gold pill with a hole cut by a darker one.
    Image& outer =
        ui_.panel(lock, name + " shackle", at({0.5f, 1.0f}, {0.0f, 0.0f}, {w * 0.66f, height * 0.62f}), gold);
    outer.sprite = "pill";
    outer.raycastTarget = false;
    Image& inner =
        ui_.panel(lock, name + " shackle hole", at({0.5f, 1.0f}, {0.0f, -height * 0.11f}, {w * 0.40f, height * 0.50f}),
                  {0.08f, 0.08f, 0.1f, 1.0f});
    inner.sprite = "pill";
    inner.raycastTarget = false;
    // Made after the shackle so that it hides its open lower end. At height 100 the body reaches
    // up to 56, while the shackle and its hole come down to 38 and 39.
    Image& body = ui_.panel(lock, name + " body", at({0.5f, 0.0f}, {0.0f, 0.0f}, {w, height * 0.56f}), gold);
    body.sprite = "rounded";
    body.raycastTarget = false;
    disc(lock, name + " keyhole", {0.0f, -height * 0.2f}, height * 0.14f, darkGold);
    return lock;
}

GameObject& WidgetFactory::coin(GameObject& parent, const std::string& name, Vec2 position, float diameter) {
    // The rim is the parent of the face and the shine, so moving or hiding the returned object
    // takes the whole coin along. At diameter 50 the face is 39 wide, leaving a dark edge of 5.5.
    Image& rim = disc(parent, name, position, diameter, darkGold);
    disc(rim.gameObject(), name + " face", {0.0f, 0.0f}, diameter * 0.78f, gold);
    disc(rim.gameObject(), name + " shine", {-diameter * 0.14f, diameter * 0.14f}, diameter * 0.2f,
         {1.0f, 0.93f, 0.6f, 1.0f});
    return rim.gameObject();
}

GameObject& WidgetFactory::dialog(GameObject& parent, const std::string& name, Vec2 size, const std::string& title,
                                  const std::string& message) {
    // The shade bears the dialog's plain name, yet the box is what gets returned. Hiding the box
    // alone would leave the screen dimmed; the shade is its parent.
    Image& shade = ui_.panel(parent, name, RectLayout::stretched(), dim);
    Image& box = ui_.panel(shade.gameObject(), name + " box", centred({0.0f, 0.0f}, size), {0.10f, 0.12f, 0.17f, 1.0f});
    box.sprite = "rounded";
    Image& edge = ui_.panel(box.gameObject(), name + " edge", at({0.5f, 1.0f}, {0.0f, 0.0f}, {size.x, 6.0f}), gold);
    edge.raycastTarget = false;
    ui_.label(box.gameObject(), name + " title", at({0.5f, 1.0f}, {0.0f, -28.0f}, {size.x - 40.0f, 56.0f}), title, 40);
    // The message ends 170 units below the box's top edge whatever the size, so size.y must exceed
    // that by the room needed for buttons.
    ui_.label(box.gameObject(), name + " message", at({0.5f, 1.0f}, {0.0f, -100.0f}, {size.x - 60.0f, 70.0f}), message,
              22, TextAlignment::MiddleCentre, muted);
    return box.gameObject();
}

}  // namespace motolane
