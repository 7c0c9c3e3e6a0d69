#include "app/SimCommand.h"

#include <cmath>
#include <iostream>

#include "app/GameSession.h"
#include "app/RunSummary.h"

namespace motolane {

int SimCommand::run(const RunOptions& options) {
    GameSession session(options);
    Runtime& runtime = session.runtime();
    const double frameTime = 1.0 / options.fps;
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    for (long long i = 0; i < frames; ++i) runtime.tick(frameTime);
    const nlohmann::json summary = RunSummary::of(runtime);
    std::cout << (options.json ? summary.dump() : summary.dump(2)) << std::endl;
    return 0;
}

}  // namespace motolane
