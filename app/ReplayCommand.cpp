/*
 * Reads a replay file for the current rules version, checks that it can be ridden, then shows it
 * as a film or rides it to its end and prints the JSON.
 */
#include "app/ReplayCommand.h"

#include <iostream>

#include "app/ReplayFilm.h"
#include "app/ReplayRide.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"

namespace motolane {

int ReplayCommand::run(const RunOptions& options) {
    auto read = ReplayFile::read(options.replayPath, RulesVersion::current);
    if (auto* error = std::get_if<ReplayError>(&read)) {
        std::cerr << "motolane: " << error->message << '\n';
        return 2;
    }
    const Replay& replay = std::get<Replay>(read);
    // A file that decodes can still be refused here. Both refusals return 2, before any ride
    // starts.
    if (auto problem = ReplayRide::problemOf(replay)) {
        std::cerr << "motolane: " << options.replayPath << ": " << *problem << '\n';
        return 2;
    }
    if (!options.json) return ReplayFilm::show(replay, options);
    std::cout << ReplayRide::rideToEnd(replay).dump() << std::endl;
    return 0;
}

}  // namespace motolane
