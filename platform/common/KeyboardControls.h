#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "game/frontend/SteeringSettings.h"
#include "platform/common/ControlBindings.h"
#include "platform/common/GamepadState.h"
#include "platform/common/TiltFilter.h"

namespace motolane {

class Input;

// Turns the keyboard and a gamepad into what the game reads on a phone:
// - Left/Right or A/D tilt: the accelerometer reading moves towards -1 or 1
//   at tiltRate per second while held and back to 0 when let go, the way a
//   phone is tilted; the gamepad's left stick sets it directly. While neither
//   steers, a reading set by someone else (a script) holds.
// - Up/W (right trigger), Down/S (left trigger) and Space/H (gamepad A) hold
//   the bindings' throttle, brake and horn buttons, each with a pointer of
//   its own, as a finger would.
// - C (gamepad Y) clicks view; Escape (gamepad Start) clicks resume while the
//   pause panel shows it, else pause. Keys click at the next update, from
//   what the input saw, so keys a script taps into the input count too.
// - The motion sensor, where one answers and the player steers by tilt, is
//   the tilt through the player's calibration, sensitivity and smoothing.
//   The sensitivity also scales the keys' ramp.
// Every key also reaches the game as a key, so Q and T toggle the lights.
// Runs without a window, so tests drive it with a scene and ticks.
class KeyboardControls {
public:
    static constexpr float tiltRate = 3.0f;
    static constexpr float stickDeadZone = 0.15f;
    static constexpr float triggerThreshold = 0.3f;
    static constexpr int firstControlPointer = 100;

    KeyboardControls(Input& input, const ControlBindings& bindings);

    void keyDown(Key key);
    void keyUp(Key key);
    // Lets go of every key and of the controls the keys hold (GAS, BRAKE,
    // HORN), at once, as when the keyboard's releases stop reaching the game.
    void releaseAll();
    void setGamepad(const GamepadState& pad);
    // Once per frame, before the runtime's tick, with the frame's real seconds
    // and the player's steering settings.
    void update(double seconds, const SteeringSettings& steering = {});

    float tilt() const { return tilt_; }
    bool holds(std::string_view control) const;
    // The ride's own pause, when it can pause and is not paused (a page that
    // goes out of sight).
    void pauseRide();

private:
    struct HeldControl {
        std::string name;
        int pointer;
        bool pressed;
    };
    enum Control { Throttle, Brake, Horn };

    bool wants(Control control) const;
    void clickBoundKeys();
    void updateTilt(float seconds);
    void updateHeld(HeldControl& control, bool wanted);
    void click(std::string_view name);
    void togglePause();
    bool keyHeld(Key key) const;

    Input& input_;
    ControlBindings bindings_;
    SteeringSettings steering_{};
    TiltFilter sensor_;
    GamepadState pad_{};
    GamepadState previousPad_{};
    float tilt_ = 0.0f;
    // The keys or the stick have set the tilt and it has not eased back to 0 yet.
    bool keysSteer_ = false;
    std::array<HeldControl, 3> held_{{{bindings_.throttle, firstControlPointer, false},
                                      {bindings_.brake, firstControlPointer + 1, false},
                                      {bindings_.horn, firstControlPointer + 2, false}}};
    int clickPointer_ = firstControlPointer + 3;
};

}  // namespace motolane
