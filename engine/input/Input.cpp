#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace motolane {

namespace {
// In g: phones report up to about 8.
constexpr float kStrongestAcceleration = 8.0f;
}  // namespace

void Input::setAccelerationX(float value) {
    accelerationX_ = std::isfinite(value) ? std::clamp(value, -kStrongestAcceleration, kStrongestAcceleration) : 0.0f;
}

void Input::setDeviceTilt(float value, bool answered) {
    deviceTilt_ = std::isfinite(value) ? std::clamp(value, -kStrongestAcceleration, kStrongestAcceleration) : 0.0f;
    if (answered) motionSensor_ = true;
}

Input::Input(Runtime& runtime) : runtime_(runtime), ui_(runtime) {}

Input::~Input() = default;

// The runtime counts a frame as it begins, so between ticks the coming frame is
// one more than the count, and inside a tick an event is seen from the next one.
std::uint64_t Input::eventFrame() const { return runtime_.frameCount() + 1; }

bool Input::keyDown(Key key) const {
    return downFrame_[index(key)] == runtime_.frameCount() && runtime_.frameCount() != 0;
}

bool Input::keyUp(Key key) const { return upFrame_[index(key)] == runtime_.frameCount() && runtime_.frameCount() != 0; }

void Input::pressKey(Key key) {
    if (held_[index(key)]) return;
    held_[index(key)] = true;
    downFrame_[index(key)] = eventFrame();
}

void Input::releaseKey(Key key) {
    if (!held_[index(key)]) return;
    held_[index(key)] = false;
    upFrame_[index(key)] = eventFrame();
}

}  // namespace motolane
