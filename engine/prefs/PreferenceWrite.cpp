/*
 * Adds whole numbers within bounds.
 */
#include "engine/prefs/PreferenceWrite.h"

#include <algorithm>
#include <cstdint>

namespace motolane {

int PreferenceWrite::saturatedAdd(int base, int amount, int low, int high) {
    // Widened first: 2147483647 + 1 stays 2147483648 until clamped.
    const std::int64_t sum = static_cast<std::int64_t>(base) + amount;
    // Should high lie below low, low wins, because std::clamp needs ordered bounds.
    return static_cast<int>(std::clamp<std::int64_t>(sum, low, std::max(low, high)));
}

}  // namespace motolane
