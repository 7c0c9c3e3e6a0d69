#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/replay/ReplayEvent.h"
#include "engine/replay/ReplayEvents.h"

namespace motolane {

class Input;

// Hands a recorded input stream back to an input service, frame by frame,
// through the same calls the platform made.
class ReplayPlayer {
public:
    // The stream must outlive the player.
    explicit ReplayPlayer(const std::vector<std::uint8_t>& events) : events_(events) { pending_ = events_.next(); }

    // Feeds every event stamped with the input's coming frame (the runtime's
    // count plus one); call it once before each frame.
    void feed(Input& input);
    static void apply(const ReplayEvent& event, Input& input);

private:
    ReplayEvents events_;
    std::optional<ReplayEvent> pending_;
};

}  // namespace motolane
