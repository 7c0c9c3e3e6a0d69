#pragma once

#include "engine/math/Vec2.h"

namespace motolane {

// The screen size the game's canvases are laid out for, and the size a screen
// is taken to have until a window or a page says otherwise.
inline constexpr Vec2 referenceCanvasSize{1280.0f, 720.0f};

}  // namespace motolane
