#pragma once

#include <optional>

#include "app/ReplayFolder.h"

namespace motolane {

class GameSession;
class RideRecording;

// What the records need from a run that records itself: each finished ride's
// replay to keep, and the ghost of a kept ride to race. Only the live run is
// wired; a ghost's own re-ride never gets a ghost of its own. With a folder,
// each finished ride's replay is kept there too, as the last and maybe the
// best of its mode and location; the replay is made once, when the ride ends.
namespace RecordsWiring {
// `recording` must outlive the session's rides.
void attach(GameSession& session, const RideRecording& recording, std::optional<ReplayFolder> folder = std::nullopt);
}  // namespace RecordsWiring

}  // namespace motolane
