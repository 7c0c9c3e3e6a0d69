#include "game/ads/AdsPreferences.h"

#include <limits>

#include "engine/prefs/PreferenceStore.h"
#include "game/race/PreferenceKeys.h"

namespace motolane {

int AdsPreferences::addToCurrency(PreferenceStore& prefs, int amount) {
    const long long sum = static_cast<long long>(prefs.getInt(PreferenceKeys::lastscore)) + amount;
    const long long capped = std::min<long long>(sum, std::numeric_limits<int>::max());
    const int value = static_cast<int>(std::max<long long>(capped, std::numeric_limits<int>::min()));
    prefs.setInt(PreferenceKeys::lastscore, value);
    return value;
}

}  // namespace motolane
