#pragma once

#include "game/frontend/SteeringSettings.h"

namespace motolane {

// Turns the motion sensor's reading into the tilt the game reads: the hold
// the player calibrated is level, a small dead zone keeps a steady hand
// straight, the sensitivity scales the rest, and light smoothing takes out the
// sensor's jitter while a quick flick goes through at once.
class TiltFilter {
public:
    static constexpr float deadZone = 0.03f;
    // The time constant of the smoothing, and the change in one reading that skips it.
    static constexpr float smoothingSeconds = 0.05f;
    static constexpr float flick = 0.15f;

    // Calibration, dead zone and sensitivity, without smoothing.
    static float shaped(float reading, const SteeringSettings& settings);
    // The smoothed tilt after a reading, `seconds` after the last.
    float apply(float reading, const SteeringSettings& settings, double seconds);

private:
    float value_ = 0.0f;
};

}  // namespace motolane
