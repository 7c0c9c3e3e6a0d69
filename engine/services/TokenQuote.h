#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace motolane {

// A token from outside (a script line, a flag's value) as an error message
// shows it: at most 80 characters, then "...", with control bytes written as
// \xNN so nothing a file holds can reach the terminal as an escape sequence.
namespace TokenQuote {
inline constexpr std::size_t longest = 80;
std::string of(std::string_view token);
// A whole message with its control bytes escaped and cut to `limit` bytes.
std::string message(std::string_view text, std::size_t limit = 400);
}  // namespace TokenQuote

}  // namespace motolane
