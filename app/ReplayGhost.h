#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ReplayRide.h"
#include "engine/replay/Replay.h"
#include "game/records/GhostSource.h"
#include "game/records/RideRecord.h"

namespace motolane {

// A kept ride's replay re-ridden in a session of its own, from the frame its
// race began, one frame for each frame of the live ride.
class ReplayGhost : public GhostSource {
public:
    // The ghost of a kept ride; none, with the reason in `why`, when its
    // replay cannot be re-ridden here (damaged, or of another rules version).
    static std::unique_ptr<GhostSource> of(const RideRecord& ride, std::string& why);

    std::optional<Vec3> step() override;

private:
    explicit ReplayGhost(Replay replay);

    Replay replay_;
    std::unique_ptr<ReplayRide> ride_;
};

}  // namespace motolane
