#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// What a turned box's shape and rotation alone decide: its axes, half
// extents, turned centre offset and the reach of its bounds. Coins of one row
// spin in step, so a row's boxes share one entry each step instead of each
// deriving the same numbers again.
struct TurnedShape {
    Quat rotation;
    Vec3 localCentre;
    Vec3 localSize;
    Vec3 lossyScale;
    std::array<Vec3, 3> axes;
    Vec3 halfExtents;
    // The local centre scaled and turned: add the position for the world centre.
    Vec3 turnedCentre;
    Vec3 reach;
    bool axisAligned;
    bool used = false;
};

// A small table of recent turned shapes, found by the bits of their inputs:
// a hit gives exactly what deriving them again would.
class TurnedShapes {
public:
    const TurnedShape& find(const Vec3& localCentre, const Vec3& localSize, const Quat& rotation,
                            const Vec3& lossyScale);
    // Fills the derived half of a shape from its inputs.
    static void derive(TurnedShape& shape);

private:
    static constexpr unsigned sizeBits = 5;
    static constexpr std::size_t size = std::size_t{1} << sizeBits;
    static bool matches(const TurnedShape& shape, const Vec3& localCentre, const Vec3& localSize, const Quat& rotation,
                        const Vec3& lossyScale);

    std::array<TurnedShape, size> entries_{};
};

}  // namespace motolane
