#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/Colour.h"
#include "engine/ui/TextAlignment.h"

namespace motolane {

// Text standing in the world at its object's transform, such as a floating
// score label. Shown while active and enabled.
class Text3D : public Component {
public:
    Text3D() = default;
    explicit Text3D(std::string initial) : text(std::move(initial)) {}

    std::string text;
    Colour colour = Colour::white();
    // Height of a line in world units, before the object's scale.
    float size = 1.0f;
    TextAlignment alignment = TextAlignment::MiddleCentre;
};

}  // namespace motolane
