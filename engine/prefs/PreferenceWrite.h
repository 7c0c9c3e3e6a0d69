#pragma once

#include <climits>
#include <string>

namespace motolane {

// One change to the preference table: set a key, add to a whole number within
// [low, high], or buy (see PreferenceStore::buy); an add and a purchase read
// and write in one transaction of the file.
struct PreferenceWrite {
    enum class Kind { SetInt, SetString, AddInt, Buy };
    Kind kind = Kind::SetInt;
    std::string key;   // the item, for a purchase
    int number = 0;    // the value of SetInt, the amount of AddInt, the price of Buy
    std::string text;  // the value of SetString, the key of the coins for Buy
    int low = INT_MIN;
    int high = INT_MAX;

    // base + amount, held within [low, high] with no overflow on the way.
    static int saturatedAdd(int base, int amount, int low, int high);
};

}  // namespace motolane
