/*
 * Keeps the ride in the book, then pays the coins through the preferences; without preferences
 * kept.coins stays 0.
 */
#include "game/records/MemoryRecordStore.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"

namespace motolane {

KeptRide MemoryRecordStore::keep(const RideRecord& ride, int coins) {
    KeptRide kept = book_.keep(ride);
    if (prefs_ != nullptr) kept.coins = Currency::add(*prefs_, coins);
    return kept;
}

}  // namespace motolane
