/*
 * Derives the numbers a turned box needs and keeps them in a table of 32 slots, each holding one
 * shape. A lookup hashes the rotation to a single slot, returns it if all four inputs match bit
 * for bit, and otherwise overwrites it and derives afresh. The returned reference points into the
 * table, so a later lookup that lands on the same slot changes what it refers to.
 */
#include "engine/physics/TurnedShapes.h"

#include <cmath>
#include <cstring>

namespace motolane {

namespace {

constexpr float alignmentTolerance = 1e-6f;

std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Compares bits, not values: 0.0 and -0.0 differ, while a NaN matches itself, so odd inputs can
// still hit.
bool sameBits(const Vec3& a, const Vec3& b) {
    return ((bitsOf(a.x) ^ bitsOf(b.x)) | (bitsOf(a.y) ^ bitsOf(b.y)) | (bitsOf(a.z) ^ bitsOf(b.z))) == 0;
}

bool sameBits(const Quat& a, const Quat& b) {
    return ((bitsOf(a.x) ^ bitsOf(b.x)) | (bitsOf(a.y) ^ bitsOf(b.y)) | (bitsOf(a.z) ^ bitsOf(b.z)) |
            (bitsOf(a.w) ^ bitsOf(b.w))) == 0;
}

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// True when exactly one component is above the tolerance: (0, -1, 0) passes, (0.707, 0, 0.707)
// does not.
bool isWorldAxis(Vec3 axis) {
    const int offAxis = (std::fabs(axis.x) > alignmentTolerance) + (std::fabs(axis.y) > alignmentTolerance) +
                        (std::fabs(axis.z) > alignmentTolerance);
    return offAxis == 1;
}

// The world directions of the box's own x, y and z axes. The formulas hold only for a unit
// quaternion, hence the check on the norm first.
std::array<Vec3, 3> rotationColumns(Quat q) {
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (std::fabs(norm - 1.0f) > 1e-5f) q = q.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vec3{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)},
            Vec3{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)},
            Vec3{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)}};
}

}  // namespace

const TurnedShape& TurnedShapes::find(const Vec3& localCentre, const Vec3& localSize, const Quat& rotation,
                                      const Vec3& lossyScale) {
    // The rotation tells rows apart; the shape rarely differs among them.
    const std::uint32_t hash = (bitsOf(rotation.x) ^ (bitsOf(rotation.w) << 7) ^ bitsOf(rotation.y)) * 0x9e3779b1u;
    // The top 5 bits of the 32-bit product give a slot from 0 to 31.
    TurnedShape& entry = entries_[hash >> (32 - sizeBits)];
    if (entry.used && matches(entry, localCentre, localSize, rotation, lossyScale)) return entry;
    entry.rotation = rotation;
    entry.localCentre = localCentre;
    entry.localSize = localSize;
    entry.lossyScale = lossyScale;
    entry.used = true;
    derive(entry);
    return entry;
}

bool TurnedShapes::matches(const TurnedShape& shape, const Vec3& localCentre, const Vec3& localSize,
                           const Quat& rotation, const Vec3& lossyScale) {
    return sameBits(shape.rotation, rotation) && sameBits(shape.localSize, localSize) &&
           sameBits(shape.localCentre, localCentre) && sameBits(shape.lossyScale, lossyScale);
}

void TurnedShapes::derive(TurnedShape& shape) {
    shape.axes = rotationColumns(shape.rotation);
    // A negative scale mirrors the box; the absolute value keeps its half extents from going
    // negative.
    shape.halfExtents = absolute(shape.localSize.scaled(shape.lossyScale)) * 0.5f;
    shape.turnedCentre = shape.rotation * shape.localCentre.scaled(shape.lossyScale);
    const Vec3& h = shape.halfExtents;
    const std::array<Vec3, 3>& a = shape.axes;
    // Half the size of the world-aligned bounds: half extents of 1 turned 45 degrees about y reach
    // 0.707 + 0.707 = 1.414 along x and z.
    shape.reach = absolute(a[0]) * h.x + absolute(a[1]) * h.y + absolute(a[2]) * h.z;
    shape.axisAligned = isWorldAxis(a[0]) && isWorldAxis(a[1]) && isWorldAxis(a[2]);
}

}  // namespace motolane
