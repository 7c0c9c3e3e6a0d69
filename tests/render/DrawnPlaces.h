#pragma once

#include <cstdint>

#include "engine/math/Vec3.h"

namespace motolane {
class FrameEasing;
class Runtime;
}  // namespace motolane

namespace motolane::testing {

// (Desktop builds only: it reads the scene as the renderer does.)
// What a picture draws of the ride's bike and of the camera it is seen from.
struct DrawnPlaces {
    std::uint64_t frame = 0;
    Vec3 bike{};
    Vec3 camera{};
    float share = 1.0f;
};

// The bike's and the camera's drawn places through the renderer's own scene
// reading (no GPU), eased by `share` through `easing`, or not at all.
DrawnPlaces drawnPlaces(Runtime& runtime, FrameEasing* easing, float share);

// How far along the segment from `before` to `last` the place `now` lies.
float alongSegment(Vec3 now, Vec3 before, Vec3 last);

}  // namespace motolane::testing
