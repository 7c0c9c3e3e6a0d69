/*
 * Decodes a kept ride's replay, checks its start and runs it on to the frame where the race began,
 * so that step() then moves the ghost through the race itself. A replay that fails either check
 * gives null and fills `why`.
 */
#include "app/ReplayGhost.h"

#include <span>
#include <stdexcept>

#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"

namespace motolane {

// The ride keeps a reference to replay_, so it is built from the member, not the parameter, and
// replay_ must stay declared before ride_.
ReplayGhost::ReplayGhost(Replay replay) : replay_(std::move(replay)), ride_(std::make_unique<ReplayRide>(replay_)) {}

std::unique_ptr<GhostSource> ReplayGhost::of(const RideRecord& ride, std::string& why) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(ride.replay.data());
    auto decoded = ReplayFile::decode(std::span<const std::uint8_t>(bytes, ride.replay.size()), RulesVersion::current);
    if (const auto* error = std::get_if<ReplayError>(&decoded)) {
        why = "the best ride's replay cannot be ridden again: " + error->message;
        return nullptr;
    }
    Replay replay = std::get<Replay>(std::move(decoded));
    // Asked first because the ReplayRide constructor throws on the same problem.
    if (auto problem = ReplayRide::problemOf(replay)) {
        why = "the best ride's replay cannot be ridden again: " + *problem;
        return nullptr;
    }
    std::unique_ptr<ReplayGhost> ghost(new ReplayGhost(std::move(replay)));
    // The kept ride's run may have passed the menu or other rides before its race.
    while (static_cast<std::int64_t>(ghost->ride_->frame()) < ride.replayFrom && ghost->ride_->step()) {}
    return ghost;
}

std::optional<Vec3> ReplayGhost::step() {
    if (!ride_->step()) return std::nullopt;
    return ride_->bikePosition();
}

}  // namespace motolane
