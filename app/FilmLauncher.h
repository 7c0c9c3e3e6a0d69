#pragma once

#include <string>

#include "engine/services/Log.h"
#include "game/records/RideRecord.h"

namespace motolane {

class Input;
class ProcessLauncher;

// WATCH on the records screen: the kept ride's replay written beside the
// preferences (replays/watch.mlrp, through a temporary file renamed into
// place) and shown as a film by `motolane replay FILE` in a window of its own,
// started with an argument list, never through a shell.
class FilmLauncher {
public:
    // `input`, when given, is the game's: the film's window takes the keyboard,
    // so the keys held as it opens are let go (their releases go to the film).
    FilmLauncher(ProcessLauncher& launcher, std::string folder, Log log, Input* input = nullptr);

    // The path of the film it wrote, or empty when it could not write or start it (said in the log).
    std::string watch(const RideRecord& ride);
    // This program's own path, for starting it again.
    static std::string selfPath();

private:
    ProcessLauncher& launcher_;
    std::string folder_;
    Log log_;
    Input* input_;
};

}  // namespace motolane
