#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// The six planes of a perspective view volume, normals pointing inwards, so a
// point p is inside a plane when normal.dot(p) + offset >= 0.
class Frustum {
public:
    struct Plane {
        Vec3 normal{};
        float offset = 0.0f;
        float distanceTo(Vec3 point) const { return normal.dot(point) + offset; }
    };

    // A view from position along rotation's +z, y up; the field of view is the
    // vertical angle in degrees, aspect the width over the height.
    static Frustum perspective(Vec3 position, Quat rotation, float verticalFovDegrees, float aspect, float nearClip,
                               float farClip);

    // Conservative: a box near a corner of the volume may pass although it lies
    // just outside, which only costs a renderer a few frames of being "seen".
    bool intersects(const Bounds& box) const;
    bool contains(Vec3 point) const;
    const std::array<Plane, 6>& planes() const { return planes_; }

private:
    std::array<Plane, 6> planes_{};
};

}  // namespace motolane
