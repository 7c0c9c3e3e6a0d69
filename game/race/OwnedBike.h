#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace motolane {

class GameState;

// Which bike a ride starts on. "carno" is one key shared by every copy of the
// game on the file, so another copy browsing its garage may have left a bike
// there that this player never bought: a ride (RETRY too) starts on the
// choice only when it is owned, else on bike 0.
namespace OwnedBike {
// Bike 0 and the police mode's bike always; garage bike b when its key
// "Car<b+1>" is 1.
bool owns(PreferenceStore& prefs, int carno);
// Owned, or lent (by `sim --bike`, or the day's ride).
bool mayRide(PreferenceStore& prefs, const GameState& state, int carno);
// The "carno" to ride: the stored choice when owned or lent (by `sim
// --bike`, or the day's ride), else 0.
int toRide(PreferenceStore& prefs, const GameState& state);
}  // namespace OwnedBike

}  // namespace motolane
