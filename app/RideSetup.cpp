#include "app/RideSetup.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/race/OwnedBike.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RideChoice.h"
#include "game/records/RideWords.h"
#include "game/state/GameState.h"

namespace motolane {

// A headless run rides the bike it names (lent); a player's start rides it
// only if bought, else what the garage holds, as the menu's RACE would, so the
// stored choice and the replay's start both name the bike actually ridden.
std::optional<int> RideSetup::bikeToRide(const RunOptions& options, PreferenceStore& prefs, const GameState& state) {
    if (!options.bike) return std::nullopt;
    if (options.command == RunOptions::Command::Sim || OwnedBike::mayRide(prefs, state, *options.bike))
        return options.bike;
    return OwnedBike::toRide(prefs, state);
}

void RideSetup::apply(const RunOptions& options, PreferenceStore& prefs, GameState& state) {
    RideChoice::menuStart(prefs, state.race);
    if (const std::optional<int> bike = bikeToRide(options, prefs, state)) {
        if (options.command == RunOptions::Command::Sim) state.race.lentCarno = *bike;
        prefs.setInt(PreferenceKeys::carno, *bike);
    }
    if (options.density) {
        state.race.trafficdensity = *options.density;
    } else if (options.command == RunOptions::Command::Play || options.menuDensity) {
        // As a ride started from the menu would be; sim keeps the rules' 0.
        state.race.trafficdensity = menuDensityStart;
    }
    RideChoice::modeButton(RideWords::modeButton(options.mode), prefs, state.race);
    // The police button goes straight to the race on "grass".
    if (options.mode != "police") RideChoice::locationButton(RideWords::locationButton(options.location), prefs);
}

}  // namespace motolane
