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
    return prefs.getInt(PreferenceKeys::bike(bike + 1)) == 1;
}

int OwnedBike::toRide(PreferenceStore& prefs, const GameState& state) {
    const int carno = prefs.getInt(PreferenceKeys::carno);
    if (state.race.lentCarno && *state.race.lentCarno == carno) return carno;
    if (state.records.daily && state.records.daily->bike == carno) return carno;
    return owns(prefs, carno) ? carno : 0;
}

}  // namespace motolane
