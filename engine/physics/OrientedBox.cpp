/*
 * Turns a local box and a pose into a world box, and answers whether two boxes overlap, whether a
 * point lies inside and where a ray enters. The queries project offsets onto the box's axes, so
 * each becomes a comparison with the half extents. An empty box is marked in its bounds alone, so
 * the public queries ask empty() before they touch the centre or axes, which may hold numbers that
 * are not finite.
 */
#include "engine/physics/OrientedBox.h"

#include <cmath>
#include <limits>
#include <utility>

namespace motolane {

namespace {

// Added to the absolute rotation terms so that near-parallel edge pairs, whose
// cross product is almost zero, cannot make a separating axis out of noise.
constexpr float parallelTolerance = 1e-6f;

float component(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

OrientedBox OrientedBox::fromLocal(Vec3 localCentre, Vec3 localSize, const Pose& pose) {
    OrientedBox box;
    box.assignFromLocal(localCentre, localSize, pose);
    return box;
}

void OrientedBox::assignTurned(const Vec3& localCentre, const Vec3& localSize, const Vec3& position, const Quat& q,
                               const Vec3& lossyScale) {
    TurnedShape shape{};
    shape.rotation = q;
    shape.localCentre = localCentre;
    shape.localSize = localSize;
    shape.lossyScale = lossyScale;
    // The shape is derived without the position, which the other overload adds afterwards; that is
    // why one shape can serve boxes that stand in different places.
    TurnedShapes::derive(shape);
    assignTurned(shape, position);
}

void OrientedBox::assignTurned(const TurnedShape& shape, const Vec3& position) {
    axes = shape.axes;
    halfExtents = shape.halfExtents;
    centre = position + shape.turnedCentre;
    // Axes and half extents are already overwritten here, so after makeEmpty() they mean nothing.
    if (!finite(centre) || !finite(shape.reach)) {
        makeEmpty();
        return;
    }
    boundsMin = centre - shape.reach;
    boundsMax = centre + shape.reach;
    axisAligned = shape.axisAligned;
}

// Lower bounds of +inf above upper bounds of -inf make empty() true and fail every comparison in
// boundsOverlap.
void OrientedBox::makeEmpty() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    boundsMin = {inf, inf, inf};
    boundsMax = {-inf, -inf, -inf};
    axisAligned = true;
}

bool OrientedBox::overlaps(const OrientedBox& other) const {
    if (empty() || other.empty() || !boundsOverlap(other)) return false;
    if (axisAligned && other.axisAligned) return true;
    return separatingAxisOverlap(other);
}

bool OrientedBox::boundsOverlap(const OrientedBox& o) const {
    return boundsMin.x <= o.boundsMax.x && o.boundsMin.x <= boundsMax.x && boundsMin.y <= o.boundsMax.y &&
           o.boundsMin.y <= boundsMax.y && boundsMin.z <= o.boundsMax.z && o.boundsMin.z <= boundsMax.z;
}

// The separating axis test of two boxes: the 3 + 3 face normals and the 9
// edge cross products, all expressed in this box's frame.
bool OrientedBox::separatingAxisOverlap(const OrientedBox& b) const {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Entry (i, j) is the cosine between this box's axis i and the other's axis j, which
            // carries the other box into this frame.
            r[i][j] = axes[i].dot(b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + parallelTolerance;
        }
    }
    const Vec3 offset = b.centre - centre;
    const float t[3] = {offset.dot(axes[0]), offset.dot(axes[1]), offset.dot(axes[2])};
    const float ea[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // The boxes are apart along an axis when their centres lie further apart than both
        // projected half widths together. Two unit cubes, one turned 45 degrees about y, have ea =
        // 0.5 and rb = 0.5 * 0.707 * 2 = 0.707 along x, so they part beyond 1.207.
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(distance) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The cross product is not normalised: distance, ra and rb all carry the same factor,
            // so the comparison still holds. The two crossed edges add nothing to the widths,
            // hence only the other two axes of each box appear.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(distance) > ra + rb) return false;
        }
    }
    return true;
}

bool OrientedBox::contains(Vec3 point) const {
    if (empty()) return false;
    const Vec3 offset = point - centre;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(offset.dot(axes[i])) > component(halfExtents, i)) return false;
    }
    return true;
}

// Clips the ray against the three pairs of faces and keeps the stretch inside all of them. With
// half extents of 1 and a start 5 in front along x, near is 4 and far is 6, so the entry is 4; a
// maxDistance of 3 leaves enter above leave and gives none.
std::optional<float> OrientedBox::rayEntry(Vec3 origin, Vec3 unitDirection, float maxDistance) const {
    if (empty() || contains(origin)) return std::nullopt;
    const Vec3 offset = origin - centre;
    float enter = 0.0f;
    float leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float start = offset.dot(axes[i]);
        const float speed = unitDirection.dot(axes[i]);
        const float half = component(halfExtents, i);
        // A ray parallel to these faces never crosses them, and dividing by its speed would blow
        // up: it either misses the box altogether or is not limited by this axis.
        if (std::fabs(speed) < 1e-12f) {
            if (std::fabs(start) > half) return std::nullopt;
            continue;
        }
        float near = (-half - start) / speed;
        float far = (half - start) / speed;
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near;
        if (far < leave) leave = far;
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace motolane
