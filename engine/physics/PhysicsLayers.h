#pragma once

#include <cstdint>

namespace motolane {

// Colliders sit on one of 32 layers; ray casts take a mask of the layers they
// see. Contacts ignore layers: a collider on the ray-ignoring layer still
// reports its overlaps, it only stays out of the way of looks along the road.
namespace PhysicsLayers {

inline constexpr int defaultLayer = 0;
inline constexpr int ignoreRaycast = 2;
constexpr std::uint32_t bit(int layer) { return std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u); }
// What a ray sees unless told otherwise: every layer but the ray-ignoring one.
inline constexpr std::uint32_t defaultRaycastLayers = ~bit(ignoreRaycast);
inline constexpr std::uint32_t allLayers = ~std::uint32_t{0};

}  // namespace PhysicsLayers

}  // namespace motolane
