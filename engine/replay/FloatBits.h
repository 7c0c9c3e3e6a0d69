#pragma once

#include <cstdint>
#include <cstring>

namespace motolane {

// A float's exact bits and back, through memcpy: this emscripten's library
// has no std::bit_cast.
inline std::uint32_t floatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float floatFromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace motolane
