#pragma once

namespace motolane {

// Where text sits inside its rectangle (or around its point, for 3D text).
enum class TextAlignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight,
};

}  // namespace motolane
