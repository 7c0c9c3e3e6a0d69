#pragma once

#include <optional>
#include <string>

namespace motolane {

// A name shown on the leaderboard: trimmed, 3 to 16 characters of letters,
// digits, space, '-', '_' and '.', starting with a letter or digit. Nothing a
// page could read as markup, and nothing that looks like a blank.
namespace DisplayName {
inline constexpr std::size_t kShortest = 3;
inline constexpr std::size_t kLongest = 16;
// The trimmed name, or none with `why` saying what is wrong.
std::optional<std::string> accept(const std::string& raw, std::string& why);
}  // namespace DisplayName

}  // namespace motolane
