#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Colour.h"
#include "engine/ui/RectLayout.h"
#include "scenes/UiFactory.h"

namespace motolane {

class Button;
class GameObject;
class Image;
class Text;

// The pieces the menu screens are made of, drawn with plain shapes so they
// need no picture files: framed panels, big captioned buttons, padlocks,
// coins and page dots, all in the menu's colours.
class WidgetFactory {
public:
    using Handler = std::function<void(const std::string&)>;

    WidgetFactory(Runtime& runtime, Handler dispatch)
        : runtime_(runtime), ui_(runtime), dispatch_(std::move(dispatch)) {}

    Runtime& runtime() { return runtime_; }
    UiFactory& ui() { return ui_; }
    static RectLayout at(Vec2 anchor, Vec2 position, Vec2 size) {
        return RectLayout::anchored(anchor, position, size, anchor);
    }
    static RectLayout centred(Vec2 position, Vec2 size) { return RectLayout::anchored({0.5f, 0.5f}, position, size); }

    // A full-screen backdrop: a dark gradient of bands with the screen's title on top.
    GameObject& screen(GameObject& parent, const std::string& name, const std::string& title);
    // A button that sends its name to the menu's dispatch.
    Button& button(GameObject& parent, const std::string& name, RectLayout rect, const std::string& caption,
                   Colour colour, int fontSize = 28);
    // A card: a tall button with a caption, a line of text below it and a coloured band.
    Button& card(GameObject& parent, const std::string& name, RectLayout rect, const std::string& caption,
                 const std::string& detail, Colour band);
    // A padlock of the given height, centred on position.
    GameObject& padlock(GameObject& parent, const std::string& name, Vec2 position, float height);
    // A coin of the given diameter, centred on position.
    GameObject& coin(GameObject& parent, const std::string& name, Vec2 position, float diameter);
    // A dialog box over a dimmed screen; returns the box.
    GameObject& dialog(GameObject& parent, const std::string& name, Vec2 size, const std::string& title,
                       const std::string& message);
    Image& disc(GameObject& parent, const std::string& name, Vec2 position, float diameter, Colour colour);

    // The menu's colours.
    static constexpr Colour backdrop{0.05f, 0.06f, 0.09f, 1.0f};
    static constexpr Colour band{0.09f, 0.10f, 0.15f, 1.0f};
    static constexpr Colour cardColour{0.13f, 0.15f, 0.21f, 0.96f};
    static constexpr Colour gold{1.0f, 0.76f, 0.16f, 1.0f};
    static constexpr Colour darkGold{0.72f, 0.50f, 0.06f, 1.0f};
    static constexpr Colour play{0.12f, 0.68f, 0.30f, 1.0f};
    static constexpr Colour subtle{0.24f, 0.28f, 0.38f, 0.96f};
    static constexpr Colour danger{0.80f, 0.20f, 0.17f, 1.0f};
    static constexpr Colour lockShade{0.03f, 0.035f, 0.05f, 1.0f};
    static constexpr Colour dim{0.0f, 0.0f, 0.0f, 0.62f};
    static constexpr Colour muted{0.70f, 0.74f, 0.82f, 1.0f};

private:
    Runtime& runtime_;
    UiFactory ui_;
    Handler dispatch_;
};

}  // namespace motolane
