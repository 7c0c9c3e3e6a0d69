#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/RideRecord.h"

namespace motolane {

class PreferenceStore;

// Where the records live: the ten best rides of each mode and location and
// the daily ride's history, each kept with its replay. Keeping a ride and
// paying its coins is one step, so a kill leaves either both or neither.
class RecordStore {
public:
    static constexpr int listLength = 10;

    virtual ~RecordStore() = default;
    // Keeps the ride if it enters the ten or is the day's best daily attempt,
    // counts a daily attempt, and adds `coins` to the currency, all at once.
    virtual KeptRide keep(const RideRecord& ride, int coins) = 0;
    // The ten best of a mode and location, best first.
    virtual std::vector<RideRecord> best(std::string_view mode, std::string_view location) = 0;
    // The best kept daily attempt of a day.
    virtual std::optional<RideRecord> dailyBest(std::string_view day) = 0;
    // The days from `first` to `last` (inclusive, "YYYY-MM-DD") with at least one attempt, newest first.
    virtual std::vector<DailyDay> days(std::string_view first, std::string_view last) = 0;
    // Said once on screen and in the log: a damaged table set aside, or records not saved.
    virtual std::string notice() { return {}; }
};

}  // namespace motolane
