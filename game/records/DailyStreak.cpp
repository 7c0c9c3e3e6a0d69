/*
 * Gathers the days with attempts as text, then counts back from today, or from yesterday when
 * today has none, until a day is absent.
 */
#include "game/records/DailyStreak.h"

#include <set>
#include <string>

namespace motolane {

int DailyStreak::of(const std::vector<DailyDay>& days, DailyDate today) {
    std::set<std::string> ridden;
    for (const DailyDay& d : days) {
        if (d.attempts > 0) ridden.insert(d.day);
    }
    DailyDate day = ridden.count(today.text()) > 0 ? today : today.plusDays(-1);
    int streak = 0;
    while (ridden.count(day.text()) > 0) {
        ++streak;
        day = day.plusDays(-1);
    }
    return streak;
}

}  // namespace motolane
