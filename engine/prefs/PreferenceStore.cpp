/*
 * Adds by reading, clamping the sum and writing it back, with an absent key counting as 0.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/prefs/PreferenceWrite.h"

namespace motolane {

int PreferenceStore::addInt(std::string_view key, int amount, int low, int high) {
    const int sum = PreferenceWrite::saturatedAdd(getInt(key), amount, low, high);
    setInt(key, sum);
    return sum;
}

}  // namespace motolane
