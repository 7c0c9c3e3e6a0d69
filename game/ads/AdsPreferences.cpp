#include "game/ads/AdsPreferences.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/race/Currency.h"

namespace motolane {

// One atomic step of the store, like the end of a ride's, so another copy of
// the game adding at the same moment loses nothing.
int AdsPreferences::addToCurrency(PreferenceStore& prefs, int amount) { return Currency::add(prefs, amount); }

}  // namespace motolane
