#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace motolane {

// The keyboard keys the game and its desktop controls read. Names (keyName,
// keyFromName) are the enumerator names: "A".."Z", "Digit0".."Digit9",
// "Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Tab",
// "Backspace", "F1".."F12"; keyFromName ignores case.
// One row per group of keys reads better than one key a line.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down,
    Space, Enter, Escape, Tab, Backspace,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::F12) + 1;

std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);

}  // namespace motolane
