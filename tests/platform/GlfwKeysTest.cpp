/*
 * Pins the translation from GLFW key codes to the game's own keys, through a table of pairs that
 * must map and a list of codes that must give an empty result.
 */
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "platform/desktop/GlfwKeys.h"

using namespace motolane;

TEST(GlfwKeys, MapsTheKeysTheGameReads) {
    const std::pair<int, Key> cases[] = {
        {GLFW_KEY_A, Key::A},         {GLFW_KEY_Z, Key::Z},
        {GLFW_KEY_Q, Key::Q},         {GLFW_KEY_T, Key::T},
        {GLFW_KEY_0, Key::Digit0},    {GLFW_KEY_9, Key::Digit9},
        {GLFW_KEY_F1, Key::F1},       {GLFW_KEY_F11, Key::F11},
        {GLFW_KEY_LEFT, Key::Left},   {GLFW_KEY_RIGHT, Key::Right},
        {GLFW_KEY_UP, Key::Up},       {GLFW_KEY_DOWN, Key::Down},
        {GLFW_KEY_SPACE, Key::Space}, {GLFW_KEY_ESCAPE, Key::Escape},
        {GLFW_KEY_ENTER, Key::Enter}, {GLFW_KEY_KP_ENTER, Key::Enter},
        {GLFW_KEY_TAB, Key::Tab},     {GLFW_KEY_BACKSPACE, Key::Backspace},
    };
    for (const auto& [glfw, key] : cases) {
        const auto mapped = keyFromGlfw(glfw);
        // A failed assertion leaves the test here, before an empty optional would be dereferenced.
        ASSERT_TRUE(mapped.has_value()) << glfw;
        EXPECT_EQ(*mapped, key) << glfw;
    }
}

TEST(GlfwKeys, IgnoresKeysTheGameDoesNotKnow) {
    // Keypad 1 is not taken as Digit1, though keypad Enter does count as Enter.
    for (int glfw : {GLFW_KEY_LEFT_SHIFT, GLFW_KEY_F13, GLFW_KEY_KP_1, GLFW_KEY_UNKNOWN, GLFW_KEY_MENU}) {
        EXPECT_FALSE(keyFromGlfw(glfw).has_value()) << glfw;
    }
}
