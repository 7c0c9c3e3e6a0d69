/*
 * Decides whether a bike may be ridden, checking a loan and the day's ride before ownership, and
 * falls back to 0 without changing the stored choice.
 */
#include "game/race/OwnedBike.h"

#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/state/GameState.h"

namespace motolane {

bool OwnedBike::owns(PreferenceStore& prefs, int carno) {
    const int bike = GamePlayController::bikeFor(carno);
    if (bike == 0 || bike == RiderBike::police) return true;
    if (bike < 0) return false;
    // Bikes count from 0 and their keys run one higher: bike 3 is owned when "Car4" holds 1.
    return prefs.getInt(PreferenceKeys::bike(bike + 1)) == 1;
}

bool OwnedBike::mayRide(PreferenceStore& prefs, const GameState& state, int carno) {
    if (state.race.lentCarno && *state.race.lentCarno == carno) return true;
    if (state.records.daily && state.records.daily->bike == carno) return true;
    return owns(prefs, carno);
}

int OwnedBike::toRide(PreferenceStore& prefs, const GameState& state) {
    const int carno = prefs.getInt(PreferenceKeys::carno);
    return mayRide(prefs, state, carno) ? carno : 0;
}

}  // namespace motolane
