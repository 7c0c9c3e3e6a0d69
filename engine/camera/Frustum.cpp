/*
 * Builds the six inward-facing planes of a perspective view and tests boxes and points against
 * them. The planes are unit length, so distances are in world units, and both tests stop at the
 * first plane that has the shape wholly behind it.
 */
#include "engine/camera/Frustum.h"

#include <cmath>
#include <numbers>

namespace motolane {

namespace {

Frustum::Plane planeThrough(Vec3 point, Vec3 inwardNormal) {
    const Vec3 n = inwardNormal.normalized();
    // The offset makes the distance zero at the given point: normal (0, 0, 1) through (0, 0, 5)
    // gives -5, so a point at z = 7 is 2 inside.
    return {n, -n.dot(point)};
}

}  // namespace

Frustum Frustum::perspective(Vec3 position, Quat rotation, float verticalFovDegrees, float aspect, float nearClip,
                             float farClip) {
    const float halfAngle = verticalFovDegrees * 0.5f * std::numbers::pi_v<float> / 180.0f;
    // For 90 degrees and aspect 2, tanVertical is 1 and tanHorizontal 2: at depth 10 the view
    // reaches 10 up and 20 sideways.
    const float tanVertical = std::tan(halfAngle);
    const float tanHorizontal = tanVertical * aspect;
    const Vec3 forward = rotation * Vec3::forward();
    const Vec3 right = rotation * Vec3::right();
    const Vec3 up = rotation * Vec3::up();

    // Side planes pass through the eye; in camera space the right one is
    // x <= z * tanHorizontal, whose inward normal is (-1, 0, tanHorizontal).
    Frustum f;
    f.planes_[0] = planeThrough(position + forward * nearClip, forward);
    f.planes_[1] = planeThrough(position + forward * farClip, -forward);
    f.planes_[2] = planeThrough(position, right + forward * tanHorizontal);
    f.planes_[3] = planeThrough(position, -right + forward * tanHorizontal);
    f.planes_[4] = planeThrough(position, up + forward * tanVertical);
    f.planes_[5] = planeThrough(position, -up + forward * tanVertical);
    return f;
}

bool Frustum::intersects(const Bounds& box) const {
    const Vec3 e = box.extents();
    for (const Plane& p : planes_) {
        // The box corner furthest along the normal decides.
        const float reach = std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
        // A box that only touches the plane gives zero and still passes.
        if (p.distanceTo(box.centre) + reach < 0.0f) return false;
    }
    return true;
}

bool Frustum::contains(Vec3 point) const {
    for (const Plane& p : planes_) {
        if (p.distanceTo(point) < 0.0f) return false;
    }
    return true;
}

}  // namespace motolane
