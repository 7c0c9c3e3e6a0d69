/*
 * Takes the browser's key, mouse, touch, motion and visibility events and feeds them to Input and
 * KeyboardControls, with positions turned into canvas pixels counted from the bottom. Each C
 * callback unpacks its event and calls the WebInput it was registered with; a true result tells
 * emscripten to stop the browser's default action. Two states decide what happens to an event:
 * until started_ is set, keys, clicks and touches only lead to start(), and while keysTaken is set
 * they are kept from the game. touches_ ties a finger to one pointer number from its start to its
 * end.
 */
#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

#include "engine/input/Input.h"
#include "platform/common/KeyboardControls.h"
#include "platform/web/BrowserKeys.h"
#include "platform/web/MotionTilt.h"

namespace motolane {

namespace {

// What a page may do only inside the player's first gesture: sound, the motion
// sensor's permission on iOS, full screen and landscape where allowed. None of
// it is required: each step that the browser refuses is skipped.
// clang-format off
EM_JS(void, browserFirstGesture, (), {
    try {
        if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx) AL.currentCtx.audioCtx.resume();
    } catch (e) {
    }
    try {
        if (typeof DeviceMotionEvent !== "undefined" && typeof DeviceMotionEvent.requestPermission === "function") {
            // A refusal arrives later as a rejected promise, which the try block cannot catch.
            DeviceMotionEvent.requestPermission().catch(function() {});
        }
    } catch (e) {
    }
    try {
        const root = document.documentElement;
        const full = root.requestFullscreen || root.webkitRequestFullscreen;
        // Browsers commonly let a page lock the orientation only in full screen, so the lock waits
        // until full screen is granted.
        const lock = function() {
            if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function() {});
        };
        if (full && !document.fullscreenElement) {
            const asked = full.call(root);
            if (asked && asked.then) asked.then(lock, function() {});
        } else {
            lock();
        }
    } catch (e) {
    }
    if (typeof Module["onStarted"] === "function") Module["onStarted"]();
});
// clang-format on

// clang-format off
EM_JS(int, browserScreenAngle, (), {
    if (typeof screen !== "undefined" && screen.orientation && typeof screen.orientation.angle === "number") {
        return screen.orientation.angle;
    }
    return typeof window.orientation === "number" ? window.orientation : 0;
});
// clang-format on

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebInput*>(self)->key(type, e->code, e->repeat != 0, e->ctrlKey || e->altKey || e->metaKey);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    return static_cast<WebInput*>(self)->mouse(type, e->button, e->targetX, e->targetY);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    // Copied into plain arrays so that WebInput's header needs no emscripten types; touches past
    // the 32nd are dropped.
    constexpr int most = 32;
    long ids[most];
    long xs[most];
    long ys[most];
    int changed[most];
    const int count = e->numTouches < most ? e->numTouches : most;
    for (int i = 0; i < count; ++i) {
        ids[i] = e->touches[i].identifier;
        xs[i] = e->touches[i].targetX;
        ys[i] = e->touches[i].targetY;
        changed[i] = e->touches[i].isChanged;
    }
    return static_cast<WebInput*>(self)->touch(type, count, ids, xs, ys, changed);
}

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
    // This emscripten never stores supportedFields (it reads 0 always); a
    // browser without the reading gives zeros, which is no tilt.
    static_cast<WebInput*>(self)->motion(e->accelerationIncludingGravityX, e->accelerationIncludingGravityY);
    return 0;
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebInput*>(self)->visibility(e->hidden != 0);
    return 0;
}

}  // namespace

WebInput::WebInput(const std::string& canvas, Input& input, KeyboardControls& controls)
    : canvas_(canvas), input_(input), controls_(controls) {
    // 0 is a valid touch identifier, so the zeroed array must be filled with -1 before it means
    // ten free slots.
    touches_.fill(-1);
    const char* target = canvas_.c_str();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onKey);
    emscripten_set_mousedown_callback(target, this, 1, onMouse);
    // Up and move on the window, so a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onMouse);
    emscripten_set_touchstart_callback(target, this, 1, onTouch);
    emscripten_set_touchmove_callback(target, this, 1, onTouch);
    emscripten_set_touchend_callback(target, this, 1, onTouch);
    emscripten_set_touchcancel_callback(target, this, 1, onTouch);
    emscripten_set_devicemotion_callback(this, 1, onMotion);
    emscripten_set_visibilitychange_callback(this, 1, onVisibilityChange);
}

// Removes every html5.h listener of the program, not only the ones set here.
WebInput::~WebInput() { emscripten_html5_remove_all_event_listeners(); }

void WebInput::start() {
    if (started_) return;
    started_ = true;
    browserFirstGesture();
}

bool WebInput::key(int type, const char* code, bool repeat, bool withModifier) {
    const auto key = keyFromBrowserCode(code);
    // Returning false leaves shortcuts such as Ctrl+R and unknown keys to the browser.
    if (!key || withModifier) return false;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (!started_) {
        if (down && !repeat) start();
        return true;
    }
    if (keysTaken) return down && !repeat && keysTaken(*key);
    if (down) {
        controls_.keyDown(*key);
    } else {
        controls_.keyUp(*key);
    }
    // The page must not scroll on arrows and space; F keys stay the browser's.
    return *key < Key::F1;
}

void WebInput::releaseHeld() {
    controls_.releaseAll();
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i] == -1) continue;
        // Slot and pointer differ by one, as pointer 0 is the mouse: slot 2 is pointer 3. Once the
        // slot is free, the finger's later moves and end find no pointer and are ignored.
        input_.ui().lift(firstTouchPointer + static_cast<int>(i));
        touches_[i] = -1;
    }
    if (mouseDown_) input_.ui().lift(0);
    mouseDown_ = false;
}

Vec2 WebInput::toScreen(long x, long y) const {
    // The browser counts y down from the top, the game up from the bottom. With a height of 800
    // and a scale of 2, y = 100 becomes 800 - 200 = 600.
    const float height = input_.screenSize().y;
    return {static_cast<float>(x) * pixelScale_, height - static_cast<float>(y) * pixelScale_};
}

bool WebInput::mouse(int type, int button, long x, long y) {
    if (keysTaken) return false;
    const Vec2 at = toScreen(x, y);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (mouseDown_) input_.pointerMove(at);
        return false;
    }
    if (button != 0) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        // The click that starts the game does so on its release; mouseDown_ stays false, so the
        // game never sees the press.
        if (!started_) return true;
        mouseDown_ = true;
        input_.pointerDown(at);
        return true;
    }
    if (!started_) {
        start();
        return true;
    }
    // The press began outside the canvas or was lifted by releaseHeld(), so there is nothing to
    // end.
    if (!mouseDown_) return false;
    mouseDown_ = false;
    input_.pointerUp(at);
    return true;
}

// Gives the finger's pointer number, or -1. The lowest free slot is reused: fingers 7 and 9 are
// pointers 1 and 2, and when 7 lifts, a new finger 12 becomes pointer 1 while 9 stays 2.
int WebInput::pointerFor(long touchId, bool allocate) {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i] == touchId) return firstTouchPointer + static_cast<int>(i);
    }
    if (!allocate) return -1;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i] == -1) {
            touches_[i] = touchId;
            return firstTouchPointer + static_cast<int>(i);
        }
    }
    // An eleventh finger gets no slot, and its whole touch is ignored.
    return -1;
}

void WebInput::release(long touchId) {
    for (long& slot : touches_) {
        if (slot == touchId) slot = -1;
    }
}

bool WebInput::touch(int type, int count, const long* ids, const long* xs, const long* ys, const int* changed) {
    // Even with a film showing, the first tap must still get through to start().
    if (keysTaken && started_) return false;
    input_.noteTouchScreen();
    if (!started_) {
        // Browsers count the end of a touch as the player's gesture, not its beginning, which may
        // turn into a scroll.
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) start();
        return true;
    }
    for (int i = 0; i < count; ++i) {
        if (changed[i] == 0) continue;
        const Vec2 at = toScreen(xs[i], ys[i]);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            const int pointer = pointerFor(ids[i], true);
            if (pointer >= 0) input_.pointerDown(at, pointer);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            const int pointer = pointerFor(ids[i], false);
            if (pointer >= 0) input_.pointerMove(at, pointer);
        } else {
            // End and cancel alike. The slot is freed after pointerUp, because the pointer number
            // comes from it.
            const int pointer = pointerFor(ids[i], false);
            if (pointer >= 0) input_.pointerUp(at, pointer);
            release(ids[i]);
        }
    }
    // No scrolling, zooming or mouse events made up from the touches.
    return true;
}

// The reading holds until the next one; the desktop controls make the tilt of
// it each frame (unless touch steers), and keys that steer write over it.
void WebInput::motion(double x, double y) {
    // With the screen at 90 degrees, y = -4.903 gives 4.903 along the screen and a tilt of -0.5,
    // left edge down. Two exact zeros are what a browser without the reading gives, and the second
    // argument is then false.
    input_.setDeviceTilt(MotionTilt::fromMotion(static_cast<float>(x), static_cast<float>(y), browserScreenAngle()),
                         x != 0.0 || y != 0.0);
}

void WebInput::visibility(bool hidden) {
    if (onVisibility) onVisibility(hidden);
}

}  // namespace motolane
