#pragma once

#include <nlohmann/json.hpp>

#include "engine/net/LeaderboardService.h"

namespace motolane {

// What sim prints of the leaderboard after a ride with --server: whether the
// ride went, and the server's verdict, waited for a bounded while.
namespace LeaderboardSummary {
inline constexpr double kLongestWaitSeconds = 30.0;
nlohmann::json afterRide(const LeaderboardService& board, bool submitted);
}  // namespace LeaderboardSummary

}  // namespace motolane
