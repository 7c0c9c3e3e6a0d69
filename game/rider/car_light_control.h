#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class Light;

// A keyboard switch for the bike's lamp: Q toggles it, or T when the scene
// marks it as the interior light.
class car_light_control : public Behaviour {
public:
    // Both name the light on this object; set at creation.
    Light* light = nullptr;
    Light* interior_light = nullptr;
    bool interior_light_bool = false;

    void start() override;
    void update() override;

private:
    static void toggle(Light* lamp);
};

}  // namespace motolane
