#pragma once

#include <cmath>

#include "engine/math/Vec3.h"

namespace motolane {

// A rotation. Euler angles are in degrees and applied z first, then x, then y,
// the order the scenes and the game's steering maths are written in.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quat identity() { return {}; }
    static Quat fromEuler(Vec3 degrees);
    static Quat fromEuler(float xDeg, float yDeg, float zDeg) { return fromEuler(Vec3{xDeg, yDeg, zDeg}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    // The rotation t of the way from a to b along the shorter arc; t is kept in [0, 1].
    static Quat slerp(const Quat& a, const Quat& b, float t);

    // Euler angles in degrees, each in [0, 360).
    Vec3 euler() const;
    // Inline: world poses, bounds and boxes rotate many vectors every step.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = u.cross(v) * 2.0f;
        return v + t * w + u.cross(t);
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        const float l = std::sqrt(x * x + y * y + z * z + w * w);
        if (l < 1e-12f) return identity();
        return {x / l, y / l, z / l, w / l};
    }
    bool operator==(const Quat&) const = default;
};

inline Vec3 operator*(const Quat& q, Vec3 v) { return q.rotate(v); }

}  // namespace motolane
