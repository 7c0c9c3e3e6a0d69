#pragma once

#include <cstddef>

namespace motolane {

// Positions in the race controller's scene lists. The race scene builds each
// list in this order; the controller reaches the entries by these names.

// `gameMode`: the environments.
enum class Environment { city = 0, desert = 1, snow = 2, autumn = 3, rain = 4, count };

// `playercar`: bikes 0 to 7 of the garage, then the police bike.
namespace RiderBike {
inline constexpr int police = 8;
inline constexpr int count = 9;
}  // namespace RiderBike

// `canvas`: the control layouts, one for bike 0 and one for every other bike.
enum class ControlLayout { bike0 = 0, otherBikes = 1, count };

// `menues`: the panels (the HUD draws them in an order of its own).
enum class RacePanel {
    pause = 0,
    result = 1,
    ridingHud = 2,
    crashBanner = 3,
    startCover = 4,
    brakeHint = 5,
    hornHint = 6,
    heavyTrafficNotice = 7,
    heavyTrafficInfo = 8,
    count
};

// `mainCamera`: entry 0 is the race camera.
enum class RaceCamera { main = 0, count };

// An entry's position in its list.
template <class Entry>
constexpr std::size_t indexOf(Entry entry) {
    return static_cast<std::size_t>(entry);
}

}  // namespace motolane
