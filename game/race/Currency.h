#pragma once

#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace motolane {

// The currency, preference "lastscore": every finished ride adds its score and
// every unlock takes its price. Both are one step in the store, so another copy
// of the game writing in between loses nothing, and the sum stops at the
// largest whole number instead of wrapping round to a debt.
namespace Currency {
// Returns the new currency.
int add(PreferenceStore& prefs, int amount);
// A price never takes the currency below 0; returns the new currency.
int pay(PreferenceStore& prefs, int price);
// Unlocks `item` for `price` if it is not yet unlocked and the currency
// holds more than the price, in one step of the store.
Purchase buy(PreferenceStore& prefs, std::string_view item, int price);
}  // namespace Currency

}  // namespace motolane
