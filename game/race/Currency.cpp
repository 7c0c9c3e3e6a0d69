#include "game/race/Currency.h"

#include <climits>

#include "engine/prefs/PreferenceStore.h"
#include "game/race/PreferenceKeys.h"

namespace motolane {

int Currency::add(PreferenceStore& prefs, int amount) {
    return prefs.addInt(PreferenceKeys::lastscore, amount, INT_MIN, INT_MAX);
}

int Currency::pay(PreferenceStore& prefs, int price) {
    // Negating INT_MIN would overflow; no price is that large, but the value is the caller's.
    const int taken = price == INT_MIN ? INT_MAX : -price;
    return prefs.addInt(PreferenceKeys::lastscore, taken, 0, INT_MAX);
}

Purchase Currency::buy(PreferenceStore& prefs, std::string_view item, int price) {
    return prefs.buy(item, PreferenceKeys::lastscore, price);
}

}  // namespace motolane
