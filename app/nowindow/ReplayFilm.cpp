/*
 * Refuses to show a replay film, says so on standard error and returns 1.
 */
#include "app/ReplayFilm.h"

#include <iostream>

namespace motolane {

int ReplayFilm::show(const Replay&, const RunOptions&) {
    std::cerr
        << "motolane: this build has no window (built with MOTOLANE_DESKTOP=OFF); replay --json rides it headless\n";
    return 1;
}

}  // namespace motolane
