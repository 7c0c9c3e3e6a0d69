#pragma once

#include <cstdint>
#include <string>

#include "game/records/DailyDate.h"

namespace motolane {

// The ride of one day: the same for every player of one rules version, and
// a pure function of the two. The steps are in README, so anyone can check a
// day's ride without our code.
struct DailyRide {
    DailyDate date;
    std::uint32_t rulesVersion = 0;
    // Below 2^63, so it can be given to --seed.
    std::uint64_t seed = 0;
    // "oneway", "twoway" or "timetrial", as --mode names them.
    std::string mode;
    // "city", "desert", "snow", "autumn" or "rain", as --location names them.
    std::string location;
    // A garage bike 0..7, lent for the ride.
    int bike = 0;
    // The traffic slider's value, a whole number 25..75.
    int density = 0;

    static DailyRide of(DailyDate date, std::uint32_t rulesVersion);
    // The n-th draw (n from 1) of the day: the steps README gives.
    static std::uint64_t draw(DailyDate date, std::uint32_t rulesVersion, int n);
};

}  // namespace motolane
