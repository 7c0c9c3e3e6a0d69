#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace motolane {

class KeyboardControls;
class Input;

// The page's input through emscripten's html5.h, fed to the game's input
// service: every finger is a pointer of its own (throttle and horn held
// together), the mouse is pointer 0, keys go through the desktop's controls
// (arrows tilt, Up/W throttle, ...), and the device's motion is the tilt
// whenever the keys do not steer.
//
// The first tap, click or key only starts the game (the page says "Tap to
// start"): browsers let a page go full screen, turn to landscape, ask for the
// motion sensor (iOS) and start sound only inside such a gesture.
class WebInput {
public:
    WebInput(const std::string& canvas, Input& input, KeyboardControls& controls);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Canvas pixels per CSS pixel, so pointer positions land on the drawn UI.
    void setPixelScale(float scale) { pixelScale_ = scale; }
    bool started() const { return started_; }
    // The tab was hidden or shown.
    std::function<void(bool hidden)> onVisibility;
    // While set (a film is shown), keys go to it and no key, click or touch
    // reaches the game; a key down it knows returns true.
    std::function<bool(Key key)> keysTaken;
    // Lets go of every key and lifts every finger and the mouse where they
    // were, when a film opens or closes: their releases never reach the game
    // while it shows, so nothing may stay held across it.
    void releaseHeld();

    // The html5.h callbacks, public for their C entry points.
    bool key(int type, const char* code, bool repeat, bool withModifier);
    bool mouse(int type, int button, long x, long y);
    bool touch(int type, int count, const long* ids, const long* xs, const long* ys, const int* changed);
    void motion(double x, double y);
    void visibility(bool hidden);

private:
    Vec2 toScreen(long x, long y) const;
    int pointerFor(long touchId, bool allocate);
    void release(long touchId);
    void start();

    std::string canvas_;
    Input& input_;
    KeyboardControls& controls_;
    float pixelScale_ = 1.0f;
    bool started_ = false;
    bool mouseDown_ = false;
    // Finger slots: the browser's touch identifier in each, or -1.
    static constexpr int firstTouchPointer = 1;
    std::array<long, 10> touches_{};
};

}  // namespace motolane
