#pragma once

#include "engine/math/Vec2.h"

namespace motolane {

// One pointer event as an element receives it. Positions are screen pixels,
// origin at the lower-left corner, y up.
struct PointerEvent {
    // 0 is the mouse or the first touch; each further finger or scripted control has its own.
    int pointerId = 0;
    Vec2 position{};
    // Movement since the previous event of this pointer.
    Vec2 delta{};
    Vec2 pressPosition{};
};

}  // namespace motolane
