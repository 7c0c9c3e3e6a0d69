/*
 * Builds a ride's record from the race state and preferences, then hands it to the store with the
 * coins, which also serve as its score. The replay and the outcome are left in the records state
 * for later readers.
 */
#include "game/records/RideKeeping.h"

#include <cmath>

#include "engine/prefs/PreferenceStore.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/RecordStore.h"
#include "game/records/RideWords.h"
#include "game/state/GameState.h"

namespace motolane {

RideRecord RideKeeping::recordOf(const GameState& state, PreferenceStore& prefs, int score) {
    RideRecord ride;
    ride.mode = RideWords::modeOf(state.race, prefs.getInt(PreferenceKeys::carno));
    // A police ride is filed under city whatever location the preference holds.
    ride.location = ride.mode == "police" ? "city" : RideWords::locationOf(prefs.getString(PreferenceKeys::mode));
    ride.score = score;
    ride.distance = static_cast<int>(std::lround(state.race.distanceTravelled));
    ride.closeCalls = state.race.numCloseCALL;
    ride.over100 = state.race.above100;
    ride.day = state.records.today.text();
    ride.daily = state.records.daily.has_value();
    ride.replayFrom = state.records.rideStartFrame;
    // Asked for last, since the callback is given the record with its other fields filled in.
    if (state.records.replayOfRide) ride.replay = state.records.replayOfRide(ride);
    return ride;
}

int RideKeeping::payAndKeep(GameState& state, PreferenceStore& prefs, int coins) {
    // Cleared before the early return, so a ride without a store doesn't show the previous ride's
    // result.
    state.records.lastKept.reset();
    state.records.lastReplay.clear();
    if (state.records.store == nullptr) return Currency::add(prefs, coins);
    const RideRecord ride = recordOf(state, prefs, coins);
    state.records.lastReplay = ride.replay;
    const KeptRide kept = state.records.store->keep(ride, coins);
    state.records.lastKept = kept;
    return kept.coins;
}

}  // namespace motolane
