#include "engine/services/Random.h"

namespace motolane {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 generator(0);
    return generator;
}

void Random::seed(std::uint64_t value) { engine().seed(value); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with std::uniform_int_distribution, whose
    // algorithm differs between standard libraries: a seed must replay anywhere.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = engine()();
    while (draw >= limit) draw = engine()();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both ends can be drawn.
    const auto bits = static_cast<std::uint32_t>(engine()() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace motolane
