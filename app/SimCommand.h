#pragma once

#include <optional>
#include <string>

#include "app/RunOptions.h"

namespace motolane {

class InputScript;

// `motolane sim`: the race headless at a fixed frame time, driven by an
// optional script of timed inputs, then a JSON summary of the game state.
class SimCommand {
public:
    static int run(const RunOptions& options);
    // Reads and checks the script of the options, if any; a message when it is unusable.
    static std::optional<std::string> loadScript(const RunOptions& options, InputScript& script);
};

}  // namespace motolane
