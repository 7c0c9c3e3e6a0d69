#pragma once

#include "app/RunOptions.h"

namespace motolane {

class GameState;
class PreferenceStore;

// Chooses the ride of the command line the way the main menu's buttons would:
// the menu's start, the garage's bike, a mode button, then a location button.
class RideSetup {
public:
    static void apply(const RunOptions& options, PreferenceStore& prefs, GameState& state);
};

}  // namespace motolane
