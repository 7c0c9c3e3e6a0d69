/*
 * Reads the leaderboard's last run on every update and words the label from its state, so nothing
 * is remembered here between frames.
 */
#include "game/records/WorldRankLabel.h"

#include "engine/core/Runtime.h"
#include "engine/net/LeaderboardService.h"
#include "engine/ui/Text.h"
#include "game/state/GameState.h"

namespace motolane {

void WorldRankLabel::update() {
    if (label == nullptr) return;
    LeaderboardService* board = runtime().services().leaderboard();
    if (board == nullptr || !gameState(*this).records.submittedToLeaderboard) {
        label->text.clear();
        return;
    }
    const auto run = board->lastRun();
    // No run yet reads the same as one still waiting. A verified run without a rank falls through
    // to CHECKING.
    if (!run || run->state == "waiting") {
        label->text = "WORLD RANK: SENDING...";
    } else if (run->state == "verified" && run->rank) {
        label->text = "WORLD RANK #" + std::to_string(*run->rank);
    } else if (run->state == "refused") {
        label->text = "WORLD RANK: NOT RANKED";
    } else {
        label->text = "WORLD RANK: CHECKING...";
    }
}

}  // namespace motolane
