/*
 * Switches the object's lamp off at the start, then flips it on each press of the one key that
 * interior_light_bool selects.
 */
#include "game/rider/car_light_control.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Light.h"
#include "engine/input/Input.h"

namespace motolane {

void car_light_control::start() {
    light = gameObject().getComponent<Light>();
    // Both names hold the same lamp, so the flag chooses the key and not the lamp.
    interior_light = light;
    if (light != nullptr) light->setEnabled(false);
}

void car_light_control::toggle(Light* lamp) {
    if (lamp != nullptr) lamp->setEnabled(!lamp->enabled());
}

void car_light_control::update() {
    const Input* input = runtime().services().input();
    if (input == nullptr) return;
    if (input->keyDown(Key::Q) && !interior_light_bool) toggle(light);
    if (input->keyDown(Key::T) && interior_light_bool) toggle(interior_light);
}

}  // namespace motolane
