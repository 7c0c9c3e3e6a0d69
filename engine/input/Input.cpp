/*
 * Takes in what a platform backend feeds and keeps it for the game to read. Setters first bring a
 * value into range, then tell an attached recorder if it differs from the stored one, and store it
 * last, so the comparison still sees the old value. Key edges are kept as frame numbers, which
 * keyDown and keyUp compare with the runtime's count.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/replay/FloatBits.h"

#include "engine/core/Runtime.h"
#include "engine/replay/ReplayRecorder.h"

namespace motolane {

namespace {
// In g: phones report up to about 8.
constexpr float kStrongestAcceleration = 8.0f;
}  // namespace

void Input::setAccelerationX(float value) {
    const float held = std::isfinite(value) ? std::clamp(value, -kStrongestAcceleration, kStrongestAcceleration) : 0.0f;
    // Bit for bit: a -0 the rules might tell from 0 is a change too.
    if (recorder_ != nullptr && floatBits(held) != floatBits(accelerationX_)) {
        recorder_->tilt(comingFrame(), held);
    }
    accelerationX_ = held;
}

void Input::setScreenSize(Vec2 size) {
    if (recorder_ != nullptr && !(size == screenSize_)) recorder_->screenSize(comingFrame(), size);
    screenSize_ = size;
}

void Input::setPixelsPerPoint(float ratio) {
    // Zero, negative and NaN ratios fail this test and become 1.
    const float kept = ratio > 0.0f ? ratio : 1.0f;
    if (recorder_ != nullptr && kept != pixelsPerPoint_) recorder_->pixelsPerPoint(comingFrame(), kept);
    pixelsPerPoint_ = kept;
}

void Input::setRecorder(ReplayRecorder* recorder) {
    recorder_ = recorder;
    ui_.setRecorder(recorder);
}

void Input::setDeviceTilt(float value, bool answered) {
    deviceTilt_ = std::isfinite(value) ? std::clamp(value, -kStrongestAcceleration, kStrongestAcceleration) : 0.0f;
    // Only the first answered reading is recorded, so this must run before the flag is set below.
    if (answered && !motionSensor_ && recorder_ != nullptr) recorder_->motionSensor(comingFrame());
    if (answered) motionSensor_ = true;
}

float Input::deviceTilt() const {
    if (recorder_ != nullptr && floatBits(deviceTilt_) != floatBits(recordedDeviceTilt_)) {
        // A read inside a tick belongs to the running frame, one between ticks to the next.
        recorder_->deviceTilt(runtime_.inFrame() ? runtime_.frameCount() : comingFrame(), deviceTilt_);
        recordedDeviceTilt_ = deviceTilt_;
    }
    return deviceTilt_;
}

void Input::noteTouchScreen() {
    if (!touchScreen_ && recorder_ != nullptr) recorder_->touchScreen(comingFrame());
    touchScreen_ = true;
}

Input::Input(Runtime& runtime) : runtime_(runtime), ui_(runtime) {}

Input::~Input() = default;

// The runtime counts a frame as it begins, so between ticks the coming frame is
// one more than the count, and inside a tick an event is seen from the next one.
std::uint64_t Input::comingFrame() const { return runtime_.frameCount() + 1; }

bool Input::keyDown(Key key) const {
    // Stamps start at 0, so without the second test untouched keys would read as down before the
    // first tick. Pressed at count 41, a key is stamped 42 and reads down only in frame 42.
    return downFrame_[index(key)] == runtime_.frameCount() && runtime_.frameCount() != 0;
}

bool Input::keyUp(Key key) const { return upFrame_[index(key)] == runtime_.frameCount() && runtime_.frameCount() != 0; }

void Input::pressKey(Key key) {
    if (held_[index(key)]) return;
    held_[index(key)] = true;
    downFrame_[index(key)] = comingFrame();
    if (recorder_ != nullptr) recorder_->keyDown(comingFrame(), key);
}

void Input::releaseKeys() {
    // releaseKey skips keys that are not held, so those get no stamp and no record.
    for (std::size_t k = 0; k < keyCount; ++k) releaseKey(static_cast<Key>(k));
}

std::size_t Input::keysHeld() const { return static_cast<std::size_t>(std::count(held_.begin(), held_.end(), true)); }

void Input::releaseKey(Key key) {
    if (!held_[index(key)]) return;
    held_[index(key)] = false;
    upFrame_[index(key)] = comingFrame();
    if (recorder_ != nullptr) recorder_->keyUp(comingFrame(), key);
}

}  // namespace motolane
