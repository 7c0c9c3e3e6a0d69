#pragma once

#include <string>

#include "engine/graphics/Colour.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/UIElement.h"

namespace motolane {

// A text label on a canvas. Labels are for reading, so unlike panels they do
// not catch the pointer unless asked to: a press on a button's caption goes
// to the button beneath it.
class Text : public UIElement {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string initial) : Text() { text = std::move(initial); }

    std::string text;
    // In canvas pixels.
    int fontSize = 24;
    Colour colour = Colour::white();
    TextAlignment alignment = TextAlignment::MiddleCentre;
};

}  // namespace motolane
