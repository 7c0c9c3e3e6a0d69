#pragma once

#include "engine/math/Vec3.h"

namespace motolane {

// An axis-aligned box given by its centre and its full size along each axis.
struct Bounds {
    Vec3 centre{};
    Vec3 size = Vec3::one();

    constexpr Vec3 extents() const { return size * 0.5f; }
    constexpr Vec3 min() const { return centre - extents(); }
    constexpr Vec3 max() const { return centre + extents(); }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace motolane
