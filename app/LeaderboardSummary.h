#pragma once

#include <nlohmann/json.hpp>

#include "engine/net/LeaderboardService.h"

namespace motolane {

// What sim prints of the leaderboard after a ride with --server: whether the
// ride went, and the server's verdict, waited for a bounded while.
class LeaderboardSummary {
public:
    static constexpr double kLongestWaitSeconds = 30.0;
    static nlohmann::json afterRide(const LeaderboardService& board, bool submitted);
};

}  // namespace motolane
