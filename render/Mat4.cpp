/*
 * Builds and combines the matrices that place meshes and project the scene. The factories start
 * from the identity that a default Mat4 holds and overwrite only the cells they need. Vectors are
 * columns, so in a product the right-hand matrix acts first: projection * view * model takes a
 * model point to clip space. Points pick up the translation column, directions leave it out, and
 * the homogeneous form keeps w for the perspective divide.
 */
#include "render/Mat4.h"

#include <cmath>

namespace motolane {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::scale(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::rotation(const Quat& q) {
    // The columns are the rotated axes, so the matrix agrees with Quat::rotate.
    const Vec3 x = q * Vec3{1, 0, 0};
    const Vec3 y = q * Vec3{0, 1, 0};
    const Vec3 z = q * Vec3{0, 0, 1};
    Mat4 r;
    r.at(0, 0) = x.x;
    r.at(1, 0) = x.y;
    r.at(2, 0) = x.z;
    r.at(0, 1) = y.x;
    r.at(1, 1) = y.y;
    r.at(2, 1) = y.z;
    r.at(0, 2) = z.x;
    r.at(1, 2) = z.y;
    r.at(2, 2) = z.z;
    return r;
}

// Scaling the columns of the rotation equals multiplying by a scale matrix on its right, so the
// scale acts along the local axes before the turn, without two full products.
Mat4 Mat4::trs(Vec3 position, const Quat& rotationValue, Vec3 scaleValue) {
    Mat4 r = rotation(rotationValue);
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= scaleValue.x;
        r.at(row, 1) *= scaleValue.y;
        r.at(row, 2) *= scaleValue.z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

// Inverts the camera's placement directly: its axes become the rows, and each offset is minus that
// axis dotted with the position. This relies on the axes being unit length and at right angles.
// For an unturned camera at z = 2, a point at z = 7 gives -7 + 2 = -5, five units down the eye's
// -z.
Mat4 Mat4::view(Vec3 position, const Quat& rotationValue) {
    const Vec3 right = rotationValue * Vec3{1, 0, 0};
    const Vec3 up = rotationValue * Vec3{0, 1, 0};
    const Vec3 ahead = rotationValue * Vec3{0, 0, 1};
    Mat4 r;
    const Vec3 rows[3] = {right, up, -ahead};
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = rows[row].x;
        r.at(row, 1) = rows[row].y;
        r.at(row, 2) = rows[row].z;
        r.at(row, 3) = -rows[row].dot(position);
    }
    return r;
}

Mat4 Mat4::perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
    // Half the angle in radians, hence 360 rather than 180. At 90 degrees the tangent is 1, so f
    // is 1.
    const float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265f / 360.0f);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // These two cells send the near plane to -1 and the far plane to 1 after the divide by w. With
    // near 1 and far 3 they are -2 and -3: z = -1 gives -1 over w = 1, and z = -3 gives 3 over w =
    // 3. The two planes must differ.
    r.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    r.at(2, 3) = 2.0f * farClip * nearClip / (nearClip - farClip);
    // Puts -z, the distance ahead of the eye, into w; the identity's 1 in the corner has to go as
    // well.
    r.at(3, 2) = -1.0f;
    r.at(3, 3) = 0.0f;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r.at(row, column) = sum;
        }
    }
    return r;
}

std::array<float, 4> Mat4::transformHomogeneous(Vec3 p) const {
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row) {
        out[static_cast<std::size_t>(row)] =
            (*this)(row, 0) * p.x + (*this)(row, 1) * p.y + (*this)(row, 2) * p.z + (*this)(row, 3);
    }
    return out;
}

// Drops w without dividing by it, so it suits matrices whose last row is 0, 0, 0, 1, not a
// projection.
Vec3 Mat4::transformPoint(Vec3 p) const {
    const auto h = transformHomogeneous(p);
    return {h[0], h[1], h[2]};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
    return {(*this)(0, 0) * d.x + (*this)(0, 1) * d.y + (*this)(0, 2) * d.z,
            (*this)(1, 0) * d.x + (*this)(1, 1) * d.y + (*this)(1, 2) * d.z,
            (*this)(2, 0) * d.x + (*this)(2, 1) * d.y + (*this)(2, 2) * d.z};
}

// Cofactor expansion; the renderer inverts one view-projection per frame, so
// clarity beats speed here.
Mat4 Mat4::inverse() const {
    // Fills inv with the adjugate, the transposed cofactors, using the same column * 4 + row
    // indexing as m.
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // The first row of the adjugate times the first column of the matrix gives the determinant, so
    // the cofactors must be ready by now.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix with almost no volume yields the identity, so the caller gets no sign of failure.
    // The limit depends on scale: shrinking all three axes by 1e-7 gives a determinant of 1e-21
    // and ends here.
    if (std::fabs(det) < 1e-20f) return r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace motolane
