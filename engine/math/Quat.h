#pragma once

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
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    bool operator==(const Quat&) const = default;
};

inline Vec3 operator*(const Quat& q, Vec3 v) { return q.rotate(v); }

}  // namespace motolane
