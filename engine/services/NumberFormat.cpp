#include "engine/services/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace motolane {

namespace {
std::string generalFormat(double value) {
    // std::to_chars ignores the locale, unlike printf and streams.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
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
