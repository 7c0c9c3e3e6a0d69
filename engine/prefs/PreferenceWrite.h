#pragma once

#include <climits>
#include <string>

namespace motolane {

// One change to the preference table: set a key, or add to a whole number
// within [low, high] (read, add and write in one transaction of the file).
struct PreferenceWrite {
    enum class Kind { SetInt, SetString, AddInt };
    Kind kind = Kind::SetInt;
    std::string key;
    int number = 0;  // the value of SetInt, the amount of AddInt
    std::string text;
    int low = INT_MIN;
    int high = INT_MAX;

    // base + amount, held within [low, high] with no overflow on the way.
    static int saturatedAdd(int base, int amount, int low, int high);
};

}  // namespace motolane
