#pragma once

#include <string>

namespace motolane {

// Numbers as the HUD shows them: general format, at most seven significant
// digits, always a point as decimal separator whatever the locale.
namespace NumberFormat {
std::string general(float value);
std::string general(double value);
std::string whole(long long value);
// Rounds to the nearest whole number, halves to the even neighbour.
int roundToInt(double value);
}  // namespace NumberFormat

}  // namespace motolane
