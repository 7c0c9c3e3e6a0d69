/*
 * Eases one tilt value towards the pressed side and writes it over the input's sideways reading;
 * both buttons together aim for level.
 */
#include "game/rider/SteeringPad.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace motolane {

void SteeringPad::update() {
    Input* input = runtime().services().input();
    if (input == nullptr) return;
    const bool toLeft = left != nullptr && left->isPressed();
    const bool toRight = right != nullptr && right->isPressed();
    if (!toLeft && !toRight && tilt_ == 0.0f) return;
    const float target = (toRight ? 1.0f : 0.0f) - (toLeft ? 1.0f : 0.0f);
    const float step = tiltRate * gain * runtime().deltaTime();
    // The clamp lands exactly on the target, so tilt_ does get back to 0 and the early return
    // above can stop the writes.
    tilt_ += std::clamp(target - tilt_, -step, step);
    input->setAccelerationX(tilt_);
}

}  // namespace motolane
