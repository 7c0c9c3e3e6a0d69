#pragma once

namespace motolane {

// Turns the browser's device motion into the sideways tilt the game reads as
// its accelerometer x: in units of g, positive when the screen's right edge
// goes down, along the screen's current x axis (so it is the same steering
// in either landscape way round and in portrait).
//
// The browser reports acceleration including gravity in m/s² along the
// device's own axes (x to the right of its natural portrait screen, y to its
// top), as the reaction to gravity: a device lying flat reads z = +9.81.
namespace MotionTilt {
inline constexpr float gravity = 9.80665f;

// `screenAngle` is the screen's orientation angle in degrees (0, 90,
// 180, 270 or -90), as screen.orientation.angle reports it.
float fromMotion(float x, float y, int screenAngle);
}  // namespace MotionTilt

}  // namespace motolane
