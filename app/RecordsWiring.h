#pragma once

namespace motolane {

class GameSession;
class RideRecording;

// What the records need from a run that records itself: each finished ride's
// replay to keep, and the ghost of a kept ride to race. Only the live run is
// wired; a ghost's own re-ride never gets a ghost of its own.
class RecordsWiring {
public:
    // `recording` must outlive the session's rides.
    static void attach(GameSession& session, const RideRecording& recording);
};

}  // namespace motolane
