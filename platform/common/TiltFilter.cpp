/*
 * Each reading is shaped into a target, and value_ then jumps or eases towards it, so readings
 * must come in time order.
 */
#include "platform/common/TiltFilter.h"

#include <algorithm>
#include <cmath>

namespace motolane {

float TiltFilter::shaped(float reading, const SteeringSettings& settings) {
    const float offLevel = reading - settings.level;
    const float beyond = std::fabs(offLevel) - deadZone;
    if (beyond <= 0.0f) return 0.0f;
    // With gain 2, a reading 0.13 off level is 0.10 beyond the dead zone and gives 0.20.
    return std::clamp(std::copysign(beyond * settings.gain, offLevel), -1.0f, 1.0f);
}

float TiltFilter::apply(float reading, const SteeringSettings& settings, double seconds) {
    const float target = shaped(reading, settings);
    if (std::fabs(target - value_) >= flick || seconds <= 0.0) {
        value_ = target;
    } else {
        const float follow = 1.0f - static_cast<float>(std::exp(-seconds / smoothingSeconds));
        value_ += (target - value_) * follow;
    }
    return value_;
}

}  // namespace motolane
