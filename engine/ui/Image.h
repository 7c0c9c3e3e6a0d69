#pragma once

#include <string>

#include "engine/graphics/Colour.h"
#include "engine/ui/UIElement.h"

namespace motolane {

// A panel on a canvas: a rectangle filled with a colour, or with a sprite
// tinted by it. As a raycast target it blocks presses on what lies beneath.
class Image : public UIElement {
public:
    Image() = default;
    explicit Image(Colour initial) : colour(initial) {}

    Colour colour = Colour::white();
    // Empty for a plain coloured rectangle.
    std::string sprite;
};

}  // namespace motolane
