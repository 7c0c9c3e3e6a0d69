#pragma once

#include <cstdint>

namespace motolane {

// One collider as the broad phase sees it: its world-aligned bounds and just
// enough about it to settle most pairs without a look elsewhere.
struct BroadPhaseEntry {
    float minZ;
    float maxZ;
    float minX;
    float maxX;
    float minY;
    float maxY;
    // The collider's slot in the physics world.
    std::uint32_t slot;
    // The collider's body, 0 for none: equal keys never pair.
    std::uint32_t bodyKey;
    // The collider's registration, 0 for a free slot.
    std::uint32_t serial;
    bool trigger;
    bool axisAligned;
    // The bounds hold the box at any turn about its position, not the box as
    // it stands (PhysicsWorld keeps the exact one for when something comes near).
    bool loose;

    bool overlapsAcross(const BroadPhaseEntry& o) const {
        return !(o.maxX < minX || o.minX > maxX || o.maxY < minY || o.minY > maxY);
    }
};

}  // namespace motolane
