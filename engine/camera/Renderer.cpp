/*
 * Turns a renderer's local box into an axis-aligned world box, and keeps the renderer registered
 * with the runtime's visibility from attach to detach.
 */
#include "engine/camera/Renderer.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace motolane {

namespace {

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

Bounds Renderer::worldBounds() const {
    const Transform& t = transform();
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    const Vec3 half = localBounds.extents().scaled(scale);
    // Each rotated half-axis adds its absolute components to the box's extents.
    const Vec3 axisX = absolute(rotation * Vec3{half.x, 0.0f, 0.0f});
    const Vec3 axisY = absolute(rotation * Vec3{0.0f, half.y, 0.0f});
    const Vec3 axisZ = absolute(rotation * Vec3{0.0f, 0.0f, half.z});
    const Vec3 centre = position + rotation * localBounds.centre.scaled(scale);
    // Half sizes (2, 1, 1) turned 45 degrees about y give 1.41 + 0.71 = 2.12 along x and z and 1
    // along y, doubled to a full size of about (4.24, 2, 4.24). The absolute values also keep the
    // size from going negative under a mirrored scale.
    return {centre, (axisX + axisY + axisZ) * 2.0f};
}

void Renderer::onAttached() { runtime().visibility().addRenderer(*this); }

void Renderer::onDetached() { runtime().visibility().removeRenderer(*this); }

}  // namespace motolane
