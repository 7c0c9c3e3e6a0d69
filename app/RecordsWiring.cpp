#include "app/RecordsWiring.h"

#include "app/GameSession.h"
#include "app/ReplayGhost.h"
#include "app/RideRecording.h"
#include "engine/replay/ReplayFile.h"
#include "game/state/GameState.h"

namespace motolane {

void RecordsWiring::attach(GameSession& session, const RideRecording& recording) {
    RecordsState& records = session.state().records;
    records.replayOfRide = [&recording] {
        const std::vector<std::uint8_t> bytes = ReplayFile::encode(recording.replay());
        return std::string(bytes.begin(), bytes.end());
    };
    records.ghostFrom = [](const RideRecord& ride, std::string& why) { return ReplayGhost::of(ride, why); };
}

}  // namespace motolane
