#include "engine/services/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace motolane {

namespace {
std::string generalFormat(double value) {
    char buffer[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // std::to_chars ignores the locale, unlike printf and streams.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
#else
    // The browser build's library has no floating-point to_chars. Its
    // definition is "%.7g" in the "C" locale, the only one that C library has.
    const int length = std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
#endif
}
}  // namespace

std::string NumberFormat::general(float value) { return generalFormat(static_cast<double>(value)); }

std::string NumberFormat::general(double value) { return generalFormat(value); }

std::string NumberFormat::whole(long long value) { return std::to_string(value); }

int NumberFormat::roundToInt(double value) {
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace motolane
