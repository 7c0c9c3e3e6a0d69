#pragma once

#include <optional>

#include "engine/input/Key.h"

namespace motolane {

// The engine's key for a GLFW key code, if the game knows that key.
std::optional<Key> keyFromGlfw(int glfwKey);

}  // namespace motolane
