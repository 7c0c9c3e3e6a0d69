#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Colour.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextAlignment.h"

namespace motolane {

class Button;
class GameObject;
class Image;
class Runtime;
class Text;

// Small helpers that put panels, labels and buttons on a canvas, so the scene
// builders read as a list of what is on screen.
class UiFactory {
public:
    explicit UiFactory(Runtime& runtime) : runtime_(runtime) {}

    GameObject& canvas(const std::string& name, int sortOrder = 0);
    Image& panel(GameObject& parent, const std::string& name, RectLayout rect, Colour colour);
    // A panel that takes no presses, for grouping.
    GameObject& group(GameObject& parent, const std::string& name, RectLayout rect = RectLayout::stretched());
    Text& label(GameObject& parent, const std::string& name, RectLayout rect, const std::string& text, int fontSize,
                TextAlignment alignment = TextAlignment::MiddleCentre, Colour colour = Colour::white());
    // A button named `name` with a caption; handler gets the button's name on a click.
    Button& button(GameObject& parent, const std::string& name, RectLayout rect, const std::string& caption,
                   Colour colour, std::function<void(const std::string&)> handler = {});

    // Colours of the HUD, together so the screens stay of one look.
    static constexpr Colour panelColour{0.06f, 0.07f, 0.10f, 0.82f};
    static constexpr Colour accent{1.0f, 0.72f, 0.12f, 1.0f};
    static constexpr Colour go{0.16f, 0.70f, 0.32f, 0.92f};
    static constexpr Colour stop{0.82f, 0.18f, 0.16f, 0.92f};
    static constexpr Colour neutral{0.22f, 0.26f, 0.34f, 0.92f};

private:
    Runtime& runtime_;
};

}  // namespace motolane
