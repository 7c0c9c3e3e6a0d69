#include "game/records/DailyRide.h"

#include <array>
#include <string_view>

namespace motolane {

namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::array<std::string_view, 3> kModes{"oneway", "twoway", "timetrial"};
constexpr std::array<std::string_view, 5> kLocations{"city", "desert", "snow", "autumn", "rain"};

}  // namespace

std::uint64_t DailyRide::draw(DailyDate date, std::uint32_t rulesVersion, int n) {
    // The day in the high half and the version in the low half: no two pairs meet.
    const std::uint64_t key = (static_cast<std::uint64_t>(date.dayNumber()) << 32) | rulesVersion;
    return mix(key + static_cast<std::uint64_t>(n) * kGolden);
}

DailyRide DailyRide::of(DailyDate date, std::uint32_t rulesVersion) {
    DailyRide ride;
    ride.date = date;
    ride.rulesVersion = rulesVersion;
    ride.seed = draw(date, rulesVersion, 1) >> 1;
    ride.mode = kModes[draw(date, rulesVersion, 2) % kModes.size()];
    ride.location = kLocations[draw(date, rulesVersion, 3) % kLocations.size()];
    ride.bike = static_cast<int>(draw(date, rulesVersion, 4) % 8);
    ride.density = 25 + static_cast<int>(draw(date, rulesVersion, 5) % 51);
    return ride;
}

}  // namespace motolane
