#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/replay/Replay.h"
#include "game/records/DailyDate.h"
#include "server/runs/VerificationWorkers.h"

namespace motolane {

// What the leaderboard takes: a replay of this build's rules of the daily
// ride of today or yesterday (UTC), at 60 frames a second, at most 30 minutes
// of game time. The server re-rides it from a start it makes itself (the
// day's ride, the preferences a fresh player has, as few of the player's as
// a ride may differ by), so nothing the client claims goes into the score.
namespace DailyReplayCheck {
inline constexpr std::uint64_t kMostFrames = 30ull * 60ull * 60ull;

struct Admitted {
    Replay replay;
    std::string day;
};
// The replay read and checked against the day's ride, or why not.
std::variant<Admitted, std::string> admit(const std::string& body, DailyDate today);
// The start the server rides the replay from.
ReplayStart serverStart(const ReplayStart& submitted, const DailyDate& day);
// Re-rides a queued run: its score, or why it has none. The run's day was
// checked when it came in, so a run of yesterday is still ridden after midnight.
Verdict verify(const QueuedRun& run, double mostSeconds);
}  // namespace DailyReplayCheck

}  // namespace motolane
