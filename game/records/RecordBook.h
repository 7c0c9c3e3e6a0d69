#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/RideRecord.h"

namespace motolane {

// The records held in memory, with the rules of what is kept: the ten best
// rides of each mode and location, and each day's best daily attempt (kept
// even outside the ten, for its ghost). The browser's store saves a book
// whole; the SQLite store keeps the same rules in SQL.
class RecordBook {
public:
    struct Entry {
        RideRecord ride;
        // Order of keeping: the earlier of two equal scores ranks higher.
        std::int64_t order = 0;
    };
    struct Day {
        int attempts = 0;
        // The order of the day's best kept ride, when there is one.
        std::optional<std::int64_t> best;
    };

    // What keep() did, without the coins.
    KeptRide keep(const RideRecord& ride);
    std::vector<RideRecord> best(std::string_view mode, std::string_view location) const;
    std::optional<RideRecord> dailyBest(std::string_view day) const;
    std::vector<DailyDay> days(std::string_view first, std::string_view last) const;

    // For saving and loading the whole book.
    const std::vector<Entry>& entries() const { return entries_; }
    const std::map<std::string, Day, std::less<>>& dayTable() const { return days_; }
    void restore(std::vector<Entry> entries, std::map<std::string, Day, std::less<>> days);

private:
    const Entry* find(std::int64_t order) const;
    std::vector<const Entry*> ranked(std::string_view mode, std::string_view location) const;
    void prune(std::string_view mode, std::string_view location);
    bool isDayBest(std::int64_t order) const;

    std::vector<Entry> entries_;
    std::map<std::string, Day, std::less<>> days_;
    std::int64_t nextOrder_ = 1;
};

}  // namespace motolane
