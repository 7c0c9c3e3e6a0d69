#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Colour.h"

namespace motolane {

// A lamp in the world. It is on while enabled; toggling it is
// setEnabled(!enabled()).
class Light : public Component {
public:
    enum class Type { Point, Spot, Directional };

    Type type = Type::Point;
    Colour colour = Colour::white();
    float intensity = 1.0f;
    // How far a point or spot light reaches, in world units.
    float range = 10.0f;
    // Full cone angle of a spot light, in degrees.
    float spotAngle = 30.0f;

    bool isOn() const { return enabled(); }
};

}  // namespace motolane
