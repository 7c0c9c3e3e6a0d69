#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/Pose.h"
#include "engine/math/Vec3.h"
#include "engine/physics/TurnedShapes.h"

namespace motolane {

// A box in world space: a centre, three unit axes and the half extents along
// them, plus the world-aligned bounds around it. A box whose numbers are not
// finite is empty: it meets nothing and contains nothing.
struct OrientedBox {
    Vec3 centre{};
    std::array<Vec3, 3> axes{Vec3::right(), Vec3::up(), Vec3::forward()};
    Vec3 halfExtents{};
    Vec3 boundsMin{};
    Vec3 boundsMax{};
    // The axes are world axes up to sign and order (no turn, or turns by
    // multiples of 90 degrees), so the bounds are the box itself.
    bool axisAligned = true;

    // A box of localSize around localCentre, carried through the pose
    // (position, rotation, lossy scale).
    static OrientedBox fromLocal(Vec3 localCentre, Vec3 localSize, const Pose& pose);
    // The same, written over this box: the step's hot path, where a returned
    // copy would cost more than the arithmetic.
    void assignFromLocal(const Vec3& localCentre, const Vec3& localSize, const Pose& pose) {
        assignFromLocal(localCentre, localSize, pose.position, pose.rotation, pose.lossyScale);
    }
    void assignFromLocal(const Vec3& localCentre, const Vec3& localSize, const Vec3& position, const Quat& rotation,
                         const Vec3& lossyScale);
    // The same, with turned shapes looked up in a table of recent ones.
    void assignFromLocal(const Vec3& localCentre, const Vec3& localSize, const Pose& pose, TurnedShapes& shapes) {
        if (isUnturned(pose.rotation)) {
            assignUnturned(localCentre, localSize, pose.position, pose.lossyScale);
        } else {
            assignTurned(shapes.find(localCentre, localSize, pose.rotation, pose.lossyScale), pose.position);
        }
    }

    static bool isUnturned(const Quat& rotation) {
        return rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f;
    }

    bool empty() const { return !(boundsMin.x <= boundsMax.x); }
    // Touching faces count as overlapping.
    bool overlaps(const OrientedBox& other) const;
    // Points on the surface count as inside.
    bool contains(Vec3 point) const;
    // Distance along a unit direction at which a ray from origin enters the
    // box, if it does within maxDistance. A box containing the origin gives none.
    std::optional<float> rayEntry(Vec3 origin, Vec3 unitDirection, float maxDistance) const;

private:
    void assignUnturned(const Vec3& localCentre, const Vec3& localSize, const Vec3& position, const Vec3& lossyScale);
    void assignTurned(const Vec3& localCentre, const Vec3& localSize, const Vec3& position, const Quat& rotation,
                      const Vec3& lossyScale);
    void assignTurned(const TurnedShape& shape, const Vec3& position);
    void makeEmpty();
    bool boundsOverlap(const OrientedBox& other) const;
    bool separatingAxisOverlap(const OrientedBox& other) const;
};

// Defined here so the step's loop inlines them: passing vectors by value
// through a call costs more than the few multiplications inside.
inline void OrientedBox::assignFromLocal(const Vec3& localCentre, const Vec3& localSize, const Vec3& position,
                                         const Quat& rotation, const Vec3& lossyScale) {
    if (isUnturned(rotation)) {
        assignUnturned(localCentre, localSize, position, lossyScale);
    } else {
        assignTurned(localCentre, localSize, position, rotation, lossyScale);
    }
}

// Most boxes on the road are not turned at all: no matrix, no projection.
inline void OrientedBox::assignUnturned(const Vec3& localCentre, const Vec3& localSize, const Vec3& position,
                                        const Vec3& s) {
    const float hx = std::fabs(localSize.x * s.x) * 0.5f;
    const float hy = std::fabs(localSize.y * s.y) * 0.5f;
    const float hz = std::fabs(localSize.z * s.z) * 0.5f;
    const float cx = position.x + localCentre.x * s.x;
    const float cy = position.y + localCentre.y * s.y;
    const float cz = position.z + localCentre.z * s.z;
    const bool finite = std::isfinite(cx) && std::isfinite(cy) && std::isfinite(cz) && std::isfinite(hx) &&
                        std::isfinite(hy) && std::isfinite(hz);
    if (!finite) {
        makeEmpty();
        return;
    }
    axes = {Vec3::right(), Vec3::up(), Vec3::forward()};
    halfExtents = {hx, hy, hz};
    centre = {cx, cy, cz};
    boundsMin = {cx - hx, cy - hy, cz - hz};
    boundsMax = {cx + hx, cy + hy, cz + hz};
    axisAligned = true;
}

}  // namespace motolane
