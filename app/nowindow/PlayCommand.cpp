#include "app/PlayCommand.h"

#include <iostream>

#include "app/SimCommand.h"

namespace motolane {

// A build without the desktop window (MOTOLANE_DESKTOP=OFF, or the headless
// build for node): `play` rides headless as on a machine with no display, and
// what only a window can give is refused.
int PlayCommand::run(const RunOptions& options) {
    if (options.screenshotPath || options.benchFrames) {
        std::cerr << "motolane: this build has no window (built with MOTOLANE_DESKTOP=OFF)\n";
        return 1;
    }
    std::cerr << "motolane: this build has no window; riding headless for 10 s instead\n";
    RunOptions headless = options;
    headless.seconds = headless.seconds > 0 ? headless.seconds : 10.0;
    return SimCommand::run(headless);
}

}  // namespace motolane
