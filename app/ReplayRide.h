#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/LateralSteps.h"
#include "app/RunOptions.h"
#include "app/SimRide.h"
#include "engine/math/Vec3.h"
#include "engine/replay/Replay.h"
#include "engine/replay/ReplayPlayer.h"

namespace motolane {

// A replay ridden again headless, frame by frame, in a session of its own:
// preferences in memory as the ride found them, the ride's seed and choice,
// silent sound, and the recorded inputs fed before each frame as the
// platform fed them. Nothing it does reaches any other session, so a ghost
// can ride beside a live ride and a server can re-ride many at once.
class ReplayRide {
public:
    // Why the replay's start cannot be ridden by this build (an unknown mode,
    // location or scene, a bike out of range); none when it can.
    static std::optional<std::string> problemOf(const Replay& replay);

    // The replay must outlive the ride; one that problemOf() refuses throws
    // std::invalid_argument with that message.
    explicit ReplayRide(const Replay& replay);

    // One frame; false, and no frame, once the replay's frames are done.
    bool step();
    bool done() const { return ride_->framesDone() >= static_cast<long long>(replay_.frames); }
    std::uint64_t frame() const { return static_cast<std::uint64_t>(ride_->framesDone()); }
    std::uint64_t frames() const { return replay_.frames; }
    // Where the ride's bike is now, while there is one.
    std::optional<Vec3> bikePosition();
    // The summary of the state now, as sim prints it.
    nlohmann::json summary();
    GameSession& session() { return *session_; }

    // The whole replay, then its summary: the ride's own end-of-ride summary.
    static nlohmann::json rideToEnd(const Replay& replay);

private:
    const Replay& replay_;
    RunOptions options_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<SimRide> ride_;
    ReplayPlayer player_;
    LateralSteps steps_;
};

}  // namespace motolane
