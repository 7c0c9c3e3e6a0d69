#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace motolane {

// The rule for addresses the game may hand to a browser: https only, a plain
// host name, and only the characters a URL needs. Addresses come from the
// game's settings, yet the rule is strict because the desktop hands them to
// xdg-open, a shell script, and a browser that opens file: or javascript:
// addresses is not something a store-page button should ever reach.
namespace WebAddressPolicy {
enum class Verdict { Accepted, Empty, TooLong, NotHttps, BadCharacter, BadHost };

inline constexpr std::size_t maxLength = 2048;

Verdict check(std::string_view address);
std::string_view reason(Verdict verdict);
// The address made safe for one log line: no control characters, bounded length.
std::string printable(std::string_view address);
}  // namespace WebAddressPolicy

}  // namespace motolane
