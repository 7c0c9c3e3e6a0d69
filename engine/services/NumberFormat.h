#pragma once

#include <string>

namespace motolane {

// Numbers as the HUD shows them: general format, at most seven significant
// digits, always a point as decimal separator whatever the locale.
class NumberFormat {
public:
    static std::string general(float value);
    static std::string general(double value);
    static std::string whole(long long value);
    // Rounds to the nearest whole number, halves to the even neighbour.
    static int roundToInt(double value);
};

}  // namespace motolane
