#pragma once

#include <array>
#include <cstdint>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"
#include "engine/ui/ReferenceCanvas.h"
#include "engine/ui/UiEventSystem.h"

namespace motolane {

class ReplayRecorder;
class Runtime;

// The input service: what the game reads (the accelerometer, keys, the screen
// size) and what a platform backend feeds in between frames (key and pointer
// events from a window, a browser or a script). Pointer events are routed at
// once to the runtime's UI through ui().
//
// Nobody has to clear anything per frame: a key's "went down" and "went up"
// are stamped with the frame they belong to — the next runtime tick for an
// event fed between ticks — and read false once that frame is over.
//
// Screen positions are pixels with the origin at the lower-left corner, y up;
// a backend whose window counts from the top flips y before feeding.
class Input {
public:
    static constexpr Vec2 defaultScreenSize = referenceCanvasSize;

    explicit Input(Runtime& runtime);
    virtual ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The device's sideways tilt, as the platform reports it (about -1 to 1).
    float accelerationX() const { return accelerationX_; }
    // The motion sensor's own reading, before the player's calibration and
    // sensitivity make the tilt of it; 0 where no sensor has answered. The
    // rules read it seldom (to calibrate), so it is recorded where they read
    // it, not at every reading the sensor gives.
    float deviceTilt() const;
    // The same for the platform's own controls, which turn it into the tilt
    // (recorded as such) every frame.
    float sensorReading() const { return deviceTilt_; }
    // A motion sensor has given a reading (a device without one, or a player
    // who refused it, gives none), and a finger has touched the screen.
    bool motionSensor() const { return motionSensor_; }
    bool touchScreen() const { return touchScreen_; }
    // The key went down (up) in this frame.
    bool keyDown(Key key) const;
    bool keyUp(Key key) const;
    bool keyHeld(Key key) const { return held_[index(key)]; }
    Vec2 screenSize() const { return screenSize_; }
    // Screen pixels per point (a CSS pixel on a page, a window pixel on a
    // desktop at normal scaling), so sizes can be kept in physical units.
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    UiEventSystem& ui() { return ui_; }
    const UiEventSystem& ui() const { return ui_; }

    void setScreenSize(Vec2 size);
    // A reading of exactly 0 on both axes is what a browser without the sensor sends, so it answers nothing.
    void setDeviceTilt(float value, bool answered);
    void noteTouchScreen();
    void setPixelsPerPoint(float ratio);
    // Held to what a device can report, so no input can push the bike's motion
    // past what a float holds; a reading that is not a number reads as level.
    void setAccelerationX(float value);
    // A press of a key already held is a repeat and does not go down again.
    void pressKey(Key key);
    void releaseKey(Key key);
    // Lets go of every key held, as when the keyboard's releases can no
    // longer reach the game (a film takes them): no key stays down after.
    void releaseKeys();
    std::size_t keysHeld() const;
    void pointerDown(Vec2 screenPoint, int pointerId = 0) { ui_.pointerDown(pointerId, screenPoint); }
    void pointerMove(Vec2 screenPoint, int pointerId = 0) { ui_.pointerMove(pointerId, screenPoint); }
    void pointerUp(Vec2 screenPoint, int pointerId = 0) { ui_.pointerUp(pointerId, screenPoint); }

    // While attached (nullptr detaches), every input that changes what the
    // game reads goes to the recorder too, with the frame it belongs to.
    void setRecorder(ReplayRecorder* recorder);
    ReplayRecorder* recorder() const { return recorder_; }
    // The frame an event fed now belongs to.
    std::uint64_t comingFrame() const;

protected:
    Runtime& runtime() const { return runtime_; }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    Runtime& runtime_;
    UiEventSystem ui_;
    ReplayRecorder* recorder_ = nullptr;
    // The sensor's reading as the recorder last heard it read.
    mutable float recordedDeviceTilt_ = 0.0f;
    float accelerationX_ = 0.0f;
    Vec2 screenSize_ = defaultScreenSize;
    float pixelsPerPoint_ = 1.0f;
    float deviceTilt_ = 0.0f;
    bool motionSensor_ = false;
    bool touchScreen_ = false;
    std::array<bool, keyCount> held_{};
    std::array<std::uint64_t, keyCount> downFrame_{};
    std::array<std::uint64_t, keyCount> upFrame_{};
};

}  // namespace motolane
