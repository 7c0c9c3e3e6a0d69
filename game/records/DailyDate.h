#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace motolane {

// A day of the calendar in UTC, the unit the daily ride changes by.
struct DailyDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    // "YYYY-MM-DD" with a real day of a year from 2000 to 9999; anything else is refused.
    static std::optional<DailyDate> parse(std::string_view text);
    // The day on the UTC calendar at this moment.
    static DailyDate todayUtc();
    static DailyDate fromDayNumber(std::int64_t days);

    // Days since 1970-01-01.
    std::int64_t dayNumber() const;
    DailyDate plusDays(std::int64_t days) const { return fromDayNumber(dayNumber() + days); }
    std::string text() const;

    friend bool operator==(const DailyDate&, const DailyDate&) = default;
};

}  // namespace motolane
