/*
 * Builds both operations from separate getInt and setInt calls, with an absent key counting as 0.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/prefs/PreferenceWrite.h"

namespace motolane {

int PreferenceStore::addInt(std::string_view key, int amount, int low, int high) {
    const int sum = PreferenceWrite::saturatedAdd(getInt(key), amount, low, high);
    setInt(key, sum);
    return sum;
}

Purchase PreferenceStore::buy(std::string_view item, std::string_view coins, int price) {
    if (getInt(item) == 1) return Purchase::AlreadyOwned;
    const int balance = getInt(coins);
    // A balance equal to the price is refused: at a price of 100, 100 coins fail and 101 leave 1.
    if (balance <= price) return Purchase::TooFewCoins;
    setInt(item, 1);
    setInt(coins, balance - price);
    return Purchase::Bought;
}

}  // namespace motolane
