#pragma once

#include <algorithm>
#include <limits>

#include "engine/math/Vec2.h"

namespace motolane {

// An axis-aligned rectangle from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static constexpr Rect fromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }
    // Contains every point; the clip of elements outside any scroll view.
    static constexpr Rect unbounded() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{-inf, -inf}, {inf, inf}};
    }

    constexpr Vec2 size() const { return max - min; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 centre() const { return (min + max) * 0.5f; }
    // The lower and left edges belong to the rectangle, the upper and right do not,
    // so neighbouring rectangles never both contain a point.
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr Rect intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr Rect scaled(float factor) const { return {min * factor, max * factor}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace motolane
