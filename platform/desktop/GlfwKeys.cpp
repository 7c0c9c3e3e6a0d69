/*
 * Maps GLFW key codes to the engine's keys: letters, digits and F1 to F12 by their offset in a
 * range, the rest by name.
 */
#include "platform/desktop/GlfwKeys.h"

#include <GLFW/glfw3.h>

namespace motolane {

std::optional<Key> keyFromGlfw(int glfwKey) {
    if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) {
        // Relies on Key listing A to Z in GLFW's unbroken order: GLFW_KEY_C is 2 past GLFW_KEY_A,
        // so it becomes Key::A plus 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (glfwKey - GLFW_KEY_A));
    }
    if (glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (glfwKey - GLFW_KEY_0));
    }
    if (glfwKey >= GLFW_KEY_F1 && glfwKey <= GLFW_KEY_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (glfwKey - GLFW_KEY_F1));
    }
    switch (glfwKey) {
        case GLFW_KEY_LEFT: return Key::Left;
        case GLFW_KEY_RIGHT: return Key::Right;
        case GLFW_KEY_UP: return Key::Up;
        case GLFW_KEY_DOWN: return Key::Down;
        case GLFW_KEY_SPACE: return Key::Space;
        case GLFW_KEY_ENTER:
        // The keypad's Enter is not told apart from the main one.
        case GLFW_KEY_KP_ENTER: return Key::Enter;
        case GLFW_KEY_ESCAPE: return Key::Escape;
        case GLFW_KEY_TAB: return Key::Tab;
        case GLFW_KEY_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

}  // namespace motolane
