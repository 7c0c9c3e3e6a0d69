/*
 * Polls the leaderboard service after a submitted ride until its last run is verified or refused,
 * or the time limit passes, and reports what is known then.
 */
#include "app/LeaderboardSummary.h"

#include <chrono>
#include <thread>

namespace motolane {

nlohmann::json LeaderboardSummary::afterRide(const LeaderboardService& board, bool submitted) {
    nlohmann::json out{{"submitted", submitted}};
    if (!submitted) return out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestWaitSeconds);
    std::optional<SubmittedRun> run = board.lastRun();
    // A run that is not there yet counts as undecided, so polling goes on. The steady clock keeps
    // the limit unaffected by changes to the system time.
    while ((!run || (run->state != "verified" && run->state != "refused")) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        run = board.lastRun();
    }
    // After a timeout this is the last state seen, or "waiting" if no run ever appeared.
    out["state"] = run ? run->state : "waiting";
    if (run && run->rank) out["rank"] = *run->rank;
    if (run && run->score) out["score"] = *run->score;
    return out;
}

}  // namespace motolane
