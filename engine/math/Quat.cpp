#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motolane {

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod can land a hair under 360 for tiny negative inputs.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.normalized();
    const float half = degrees * degToRad * 0.5f;
    // sin(+-0) is +-0 and cos(+-0) is 1 exactly: most Euler turns leave two
    // of their three axes at 0, and the library calls cost more than the rest.
    if (half == 0.0f) return {n.x * half, n.y * half, n.z * half, 1.0f};
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::slerp(const Quat& a, const Quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation: take the one on a's side.
    const float sign = d < 0.0f ? -1.0f : 1.0f;
    d *= sign;
    float wa = 1.0f - t;
    float wb = t * sign;
    // Nearly the same rotation: a straight blend is exact enough and never divides by ~0.
    if (d < 0.9995f) {
        const float angle = std::acos(d);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s * sign;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat Quat::fromEuler(Vec3 degrees) {
    const Quat qx = angleAxis(degrees.x, Vec3::right());
    const Quat qy = angleAxis(degrees.y, Vec3::up());
    const Quat qz = angleAxis(degrees.z, Vec3::forward());
    return qy * qx * qz;
}

Vec3 Quat::euler() const {
    // Decomposes R = Ry * Rx * Rz from the rotation matrix's entries.
    const float m02 = 2.0f * (x * z + w * y);
    const float m12 = 2.0f * (y * z - w * x);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        const float m20 = 2.0f * (x * z - w * y);
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        ey = std::atan2(-m20, m00);
    }
    return {wrapDegrees(ex * radToDeg), wrapDegrees(ey * radToDeg), wrapDegrees(ez * radToDeg)};
}

}  // namespace motolane
