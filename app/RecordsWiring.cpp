/*
 * Sets two callbacks on the session's records state: one encodes the recorded ride and may store
 * it in the folder, the other builds a ghost from a kept ride.
 */
#include "app/RecordsWiring.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/ReplayGhost.h"
#include "app/RideRecording.h"
#include "engine/replay/ReplayFile.h"
#include "game/state/GameState.h"

namespace motolane {

void RecordsWiring::attach(GameSession& session, const RideRecording& recording, std::optional<ReplayFolder> folder) {
    RecordsState& records = session.state().records;
    // The recording is held by reference but the folder by copy; the lambda is mutable so that
    // keep can be called on that copy.
    records.replayOfRide = [&recording, folder](const RideRecord& ride) mutable {
        const Replay replay = recording.replay();
        if (folder) {
            // A failed write to the folder is only printed: the encoded replay is still returned
            // to the records.
            if (auto problem = folder->keep(replay, ride.mode, ride.location, ride.score)) {
                std::cerr << "motolane: " << *problem << '\n';
            }
        }
        const std::vector<std::uint8_t> bytes = ReplayFile::encode(replay);
        return std::string(bytes.begin(), bytes.end());
    };
    records.ghostFrom = [](const RideRecord& ride, std::string& why) { return ReplayGhost::of(ride, why); };
}

}  // namespace motolane
