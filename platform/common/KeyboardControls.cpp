#include "platform/common/KeyboardControls.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace motolane {

KeyboardControls::KeyboardControls(Input& input, const ControlBindings& bindings)
    : input_(input), bindings_(bindings) {}

bool KeyboardControls::keyHeld(Key key) const { return input_.keyHeld(key); }

void KeyboardControls::keyDown(Key key) { input_.pressKey(key); }

void KeyboardControls::keyUp(Key key) { input_.releaseKey(key); }

void KeyboardControls::setGamepad(const GamepadState& pad) {
    previousPad_ = pad_;
    pad_ = pad;
    if (pad_.north && !previousPad_.north) click(bindings_.view);
    if (pad_.start && !previousPad_.start) togglePause();
}

bool KeyboardControls::wants(Control control) const {
    switch (control) {
        case Throttle: return keyHeld(Key::Up) || keyHeld(Key::W) || pad_.rightTrigger > triggerThreshold;
        case Brake: return keyHeld(Key::Down) || keyHeld(Key::S) || pad_.leftTrigger > triggerThreshold;
        case Horn: return keyHeld(Key::Space) || keyHeld(Key::H) || pad_.south;
    }
    return false;
}

void KeyboardControls::update(double seconds, const SteeringSettings& steering) {
    steering_ = steering;
    clickBoundKeys();
    // The steering pad writes the tilt itself while touch steers.
    if (!steering.touch && input_.motionSensor()) {
        input_.setAccelerationX(sensor_.apply(input_.sensorReading(), steering, std::max(0.0, seconds)));
    }
    updateTilt(static_cast<float>(std::max(0.0, seconds)));
    for (int c = Throttle; c <= Horn; ++c)
        updateHeld(held_[static_cast<std::size_t>(c)], wants(static_cast<Control>(c)));
}

// The bound keys act on what the input saw in the frame just played, so a
// key from a script reaches the buttons the same way as one from the keyboard.
void KeyboardControls::clickBoundKeys() {
    if (input_.keyDown(Key::C)) click(bindings_.view);
    if (input_.keyDown(Key::Escape)) togglePause();
}

// The tilt is written only while the keys or the stick steer (and while it
// eases back after them); otherwise the reading someone else set, such as a
// script's, holds like a phone kept tilted.
void KeyboardControls::updateTilt(float seconds) {
    if (pad_.connected && std::fabs(pad_.leftX) > stickDeadZone) {
        tilt_ = std::clamp(pad_.leftX, -1.0f, 1.0f);
        keysSteer_ = true;
    } else {
        const bool left = keyHeld(Key::Left) || keyHeld(Key::A);
        const bool right = keyHeld(Key::Right) || keyHeld(Key::D);
        if (!keysSteer_ && !left && !right) {
            tilt_ = input_.accelerationX();
            return;
        }
        const float target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
        const float step = tiltRate * steering_.gain * seconds;
        tilt_ += std::clamp(target - tilt_, -step, step);
        keysSteer_ = left || right || tilt_ != 0.0f;
    }
    input_.setAccelerationX(tilt_);
}

// A held key presses its control as soon as the control is on screen, and a
// control that went away (a new scene) is let go, so holding a key across
// the start of a ride still works.
void KeyboardControls::releaseAll() {
    input_.releaseKeys();
    for (HeldControl& control : held_) updateHeld(control, false);
}

void KeyboardControls::updateHeld(HeldControl& control, bool wanted) {
    UiEventSystem& ui = input_.ui();
    if (control.pressed && ui.pressedElement(control.pointer) == nullptr) {
        ui.releaseOnPressed(control.pointer);
        control.pressed = false;
    }
    if (wanted && !control.pressed) {
        control.pressed = ui.pressElement(control.pointer, control.name);
    } else if (!wanted && control.pressed) {
        ui.releaseOnPressed(control.pointer);
        control.pressed = false;
    }
}

void KeyboardControls::click(std::string_view name) {
    UiEventSystem& ui = input_.ui();
    if (ui.pressElement(clickPointer_, name)) ui.releaseOnPressed(clickPointer_);
}

void KeyboardControls::togglePause() {
    if (input_.ui().findElement(bindings_.resume) != nullptr) {
        click(bindings_.resume);
    } else {
        click(bindings_.pause);
    }
}

void KeyboardControls::pauseRide() {
    if (input_.ui().findElement(bindings_.resume) == nullptr) click(bindings_.pause);
}

bool KeyboardControls::holds(std::string_view control) const {
    for (const HeldControl& c : held_) {
        if (control == c.name) return c.pressed;
    }
    return false;
}

}  // namespace motolane
