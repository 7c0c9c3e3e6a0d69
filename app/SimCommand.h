#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/RunOptions.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/replay/Replay.h"

namespace motolane {

class InputScript;

// `motolane sim`: the race headless at a fixed frame time, driven by an
// optional script of timed inputs, then a JSON summary of the game state.
namespace SimCommand {
int run(const RunOptions& options);
// The ride itself: its JSON summary, and one line on `every` (if given) at
// each interval the options ask for. Without a store of its own the ride
// reads the platform's saved progress, as the game would. When a script
// line cannot be played or the log file stops taking lines, the ride ends
// there with the reason in `problem` (if given) and an empty summary. The
// ride's replay goes to the options' --record file, and to `recorded` if given.
nlohmann::json ride(const RunOptions& options, InputScript script, std::ostream* every,
                    std::unique_ptr<PreferenceStore> prefs = nullptr, std::optional<std::string>* problem = nullptr,
                    std::string* unsaved = nullptr, Replay* recorded = nullptr);
// Reads and checks the script of the options, if any; a message when it is unusable.
std::optional<std::string> loadScript(const RunOptions& options, InputScript& script);
}  // namespace SimCommand

}  // namespace motolane
