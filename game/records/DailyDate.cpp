/*
 * Converts calendar days between text, year-month-day fields and a count of days since the Unix
 * epoch, leaving the calendar rules to std::chrono. Stepping by days goes through the day number,
 * so month and year ends need no case of their own.
 */
#include "game/records/DailyDate.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace motolane {

namespace {

// The loop refuses a minus sign, which from_chars would accept; empty text passes the loop and
// fails in from_chars.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<DailyDate> DailyDate::parse(std::string_view text) {
    // The fixed length keeps the substr calls below in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    if (!year || !month || !day || *year < 2000) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                          std::chrono::day{static_cast<unsigned>(*day)}};
    // Refuses days the calendar lacks, such as 2023-02-29.
    if (!ymd.ok()) return std::nullopt;
    return DailyDate{*year, *month, *day};
}

DailyDate DailyDate::todayUtc() {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return fromDayNumber(days.time_since_epoch().count());
}

DailyDate DailyDate::fromDayNumber(std::int64_t days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    return DailyDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::int64_t DailyDate::dayNumber() const {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

// Zero padding makes text order match date order for four-digit years, which RecordBook::days
// relies on when it compares days as strings.
std::string DailyDate::text() const {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
    return out;
}

}  // namespace motolane
