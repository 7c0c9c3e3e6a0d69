#pragma once

#include <vector>

#include "game/records/DailyDate.h"
#include "game/records/RideRecord.h"

namespace motolane {

// Days in a row with at least one daily attempt, up to today. A streak that
// reached yesterday still stands today until the day is over.
namespace DailyStreak {
int of(const std::vector<DailyDay>& days, DailyDate today);
}  // namespace DailyStreak

}  // namespace motolane
