#include "app/RideSetup.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RideChoice.h"
#include "game/records/RideWords.h"
#include "game/state/GameState.h"

namespace motolane {

void RideSetup::apply(const RunOptions& options, PreferenceStore& prefs, GameState& state) {
    RideChoice::menuStart(prefs, state.race);
    if (options.bike) {
        prefs.setInt(PreferenceKeys::carno, *options.bike);
        // A headless run rides the bike it names; a player's start rides it only if bought.
        if (options.command == RunOptions::Command::Sim) state.race.lentCarno = *options.bike;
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
