#pragma once

#include <cstdint>
#include <random>

namespace motolane {

// The one generator the game draws from, owned by the session and reached
// through the services; seedable so a headless run with the same seed and
// input repeats frame for frame.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }
    // A whole number in [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace motolane
