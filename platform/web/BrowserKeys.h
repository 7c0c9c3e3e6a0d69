#pragma once

#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace motolane {

// The game's key for a browser KeyboardEvent.code ("KeyA", "ArrowLeft",
// "Digit1", "Space", ...), which names the key's place on the keyboard
// whatever the layout, as the desktop's key codes do.
std::optional<Key> keyFromBrowserCode(std::string_view code);

}  // namespace motolane
