#pragma once

#include <optional>

#include "app/RunOptions.h"

namespace motolane {

class GameState;
class PreferenceStore;

// Chooses the ride of the command line the way the main menu's buttons would:
// the menu's start, the garage's bike, a mode button, then a location button.
namespace RideSetup {
// The bike `--bike` comes to: the one the ride will start on; none without the flag.
std::optional<int> bikeToRide(const RunOptions& options, PreferenceStore& prefs, const GameState& state);
void apply(const RunOptions& options, PreferenceStore& prefs, GameState& state);
}  // namespace RideSetup

}  // namespace motolane
