#pragma once

#include <array>

namespace motolane {

// Where things stand on the road, for the game's code, the scene builders
// and the tests alike. World units: x across the road, y up, z along it.
namespace RaceGeometry {

// The four lane centres, left to right.
inline constexpr std::array<float, 4> lanes{-18.94f, -9.34f, 3.24f, 12.47f};
// The same as the lane decision reads them: a vehicle's x written as text.
inline constexpr std::array<const char*, 4> laneTexts{"-18.94", "-9.34", "3.24", "12.47"};
// The same in double precision, as the lane movers compare their nudge bounds.
inline constexpr std::array<double, 4> laneBounds{-18.94, -9.34, 3.24, 12.47};

// The chase camera stands this far above and behind the bike.
inline constexpr float cameraHeight = 22.0f;
inline constexpr float cameraBehind = 25.0f;

}  // namespace RaceGeometry

}  // namespace motolane
