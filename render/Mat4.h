#pragma once

#include <array>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// A 4x4 matrix in column-major order, the layout OpenGL takes as is.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scale(Vec3 s);
    static Mat4 rotation(const Quat& q);
    // Translation x rotation x scale, the local matrix of a transform.
    static Mat4 trs(Vec3 position, const Quat& rotation, Vec3 scale);
    // A view from a camera that looks along rotation's +z with +y up. The world
    // is left-handed (x right, y up, z ahead); the view maps it onto OpenGL's
    // eye space, whose camera looks down -z.
    static Mat4 view(Vec3 position, const Quat& rotation);
    // OpenGL clip space from eye space; vertical field of view in degrees.
    static Mat4 perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);

    float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    // x, y, z and w of the product with the point (p, 1).
    std::array<float, 4> transformHomogeneous(Vec3 p) const;
    Vec3 column(int index) const { return {(*this)(0, index), (*this)(1, index), (*this)(2, index)}; }
    Mat4 inverse() const;
};

}  // namespace motolane
