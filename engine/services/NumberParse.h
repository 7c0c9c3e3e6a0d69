#pragma once

#include <string_view>

namespace motolane {

// Reads a decimal number that is the whole text, as std::from_chars does: no
// spaces, no plus sign, a point as decimal separator whatever the locale.
// False (and the output untouched) when the text is not such a number or it
// is out of range.
namespace NumberParse {
bool toDouble(std::string_view text, double& out);
bool toFloat(std::string_view text, float& out);
}  // namespace NumberParse

}  // namespace motolane
