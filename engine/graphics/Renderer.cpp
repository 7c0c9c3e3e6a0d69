/*
 * Enters a renderer in the runtime's visibility system while it is attached, and works out its
 * world box and whether it is seen.
 */
#include "engine/graphics/Renderer.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace motolane {

namespace {

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

Bounds Renderer::worldBounds() const {
    const Pose& pose = transform().worldPose();
    const Vec3& position = pose.position;
    const Quat& rotation = pose.rotation;
    const Vec3& scale = pose.lossyScale;
    const Vec3 half = localBounds.extents().scaled(scale);
    // Each rotated half-axis adds its absolute components to the box's extents.
    const Vec3 axisX = absolute(rotation * Vec3{half.x, 0.0f, 0.0f});
    const Vec3 axisY = absolute(rotation * Vec3{0.0f, half.y, 0.0f});
    const Vec3 axisZ = absolute(rotation * Vec3{0.0f, 0.0f, half.z});
    const Vec3 centre = position + rotation * localBounds.centre.scaled(scale);
    // Extents are half sizes, hence the doubling: a cube of half size 1 turned 45 degrees about y
    // reaches 0.707 + 0.707 = 1.414 along x, a width of about 2.83.
    return {centre, (axisX + axisY + axisZ) * 2.0f};
}

bool Renderer::isVisible() const {
    // A watched renderer returns the stored flag; an unwatched one is tested against the cameras
    // on each call.
    if (watched_) return visible_;
    return isActiveAndEnabled() && runtime().visibility().seenByAnyCamera(*this);
}

void Renderer::onAttached() { runtime().visibility().addRenderer(*this); }

void Renderer::onDetached() { runtime().visibility().removeRenderer(*this); }

}  // namespace motolane
