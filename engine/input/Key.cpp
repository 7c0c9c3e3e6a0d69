/*
 * Turns keys into their names and back through one table indexed by the enumerator's value.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace motolane {

namespace {

// The order must match the Key enumerators, since both lookups cast between index and Key.
constexpr std::array<std::string_view, keyCount> names{
    "A",      "B",      "C",      "D",      "E",         "F",      "G",      "H",      "I",      "J",
    "K",      "L",      "M",      "N",      "O",         "P",      "Q",      "R",      "S",      "T",
    "U",      "V",      "W",      "X",      "Y",         "Z",      "Digit0", "Digit1", "Digit2", "Digit3",
    "Digit4", "Digit5", "Digit6", "Digit7", "Digit8",    "Digit9", "Left",   "Right",  "Up",     "Down",
    "Space",  "Enter",  "Escape", "Tab",    "Backspace", "F1",     "F2",     "F3",     "F4",     "F5",
    "F6",     "F7",     "F8",     "F9",     "F10",       "F11",    "F12",
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b as far as a reaches. The casts
    // matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view keyName(Key key) { return names[static_cast<std::size_t>(key)]; }

// "escape" matches entry 42 and gives Key::Escape; an empty or unknown name gives nullopt.
std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < keyCount; ++i) {
        if (sameIgnoringCase(names[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace motolane
