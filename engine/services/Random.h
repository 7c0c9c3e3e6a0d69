#pragma once

#include <cstdint>
#include <random>

namespace motolane {

// The one global generator the game draws from; seedable so a headless run with
// the same seed and input repeats frame for frame.
class Random {
public:
    static void seed(std::uint64_t value);
    // A whole number in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();

private:
    static std::mt19937_64& engine();
};

}  // namespace motolane
