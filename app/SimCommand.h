#pragma once

#include "app/RunOptions.h"

namespace motolane {

// `motolane sim`: the game headless at a fixed frame time, then a summary.
class SimCommand {
public:
    static int run(const RunOptions& options);
};

}  // namespace motolane
