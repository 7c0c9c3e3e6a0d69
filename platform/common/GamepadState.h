#pragma once

namespace motolane {

// A gamepad as the controls read it each frame: the left stick across, the
// triggers from 0 (released) to 1 (pulled), and the buttons the game uses.
struct GamepadState {
    bool connected = false;
    float leftX = 0.0f;
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
    bool south = false;  // A / cross: horn
    bool north = false;  // Y / triangle: view
    bool start = false;  // pause and resume
};

}  // namespace motolane
