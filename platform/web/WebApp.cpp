/*
 * Runs the game in a browser page: start() makes the WebGL 2 context, builds the one WebLoop and
 * hands it to the browser's animation frame, which calls frame() with the page's time in
 * milliseconds. frame() sizes the canvas first, then either steps and draws the film or runs the
 * game's ticks for the elapsed time and draws the game. last_ and clock_ carry time from one frame
 * to the next, so coming back from a hidden tab or a film clears both. Until start() has
 * succeeded, the film and JSON functions do nothing or answer an empty state.
 */
#include "platform/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "platform/common/FilmBar.h"
#include "platform/common/FilmClock.h"
#include "platform/common/FilmScreen.h"
#include "platform/common/FrameStep.h"
#include "platform/common/FrameTimes.h"
#include "platform/common/GameClock.h"
#include "platform/common/GraphicsChoice.h"
#include "platform/common/Haptics.h"
#include "platform/common/KeyboardControls.h"
#include "platform/web/WebInput.h"
#include "render/FrameRenderer.h"
#include "render/Gl.h"

namespace motolane {

namespace {

// clang-format off
EM_JS(void, browserPauseSound, (int paused), {
    try {
        if (typeof AL === "undefined" || !AL.currentCtx || !AL.currentCtx.audioCtx) return;
        if (paused) {
            AL.currentCtx.audioCtx.suspend();
        } else {
            AL.currentCtx.audioCtx.resume();
        }
    } catch (e) {
    }
});
// clang-format on

class WebLoop {
public:
    // Members are built in declaration order, so controls_ exists before input_ takes a reference
    // to it. Building input_ also registers the browser's callbacks with its address, so the loop
    // must stay where it was made.
    WebLoop(Runtime& runtime, const WebOptions& options, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
        : runtime_(runtime),
          options_(options),
          context_(context),
          renderer_(options.fontDirectory),
          controls_(*runtime.services().input(), options.controls),
          input_(options.canvas, *runtime.services().input(), controls_) {
        input_.onVisibility = [this](bool hidden) { setHidden(hidden); };
    }

    void showFilm(WebApp::Film film) {
        input_.releaseHeld();
        film_ = std::move(film);
        filmClock_ = FilmClock{};
        input_.keysTaken = [this](Key key) { return filmKey(key); };
    }

    void endFilm() {
        // Without a film this must change nothing: clearing last_ and clock_ in the middle of play
        // would drop time the game is owed.
        if (!film_) return;
        film_.reset();
        input_.keysTaken = nullptr;
        input_.releaseHeld();
        // The game's clock must not owe it the time the film took.
        last_ = 0.0;
        clock_.reset();
    }

    bool filmKey(Key key) { return film_.has_value() && filmClock_.key(key); }

    std::string filmJson() const {
        if (!film_) return "{\"shown\":false}";
        char text[160];
        std::snprintf(text, sizeof text, "{\"shown\":true,\"paused\":%s,\"speed\":%g,\"progress\":%.6f,\"ended\":%s}",
                      filmClock_.paused() ? "true" : "false", filmClock_.speed(), film_->progress(),
                      filmClock_.over() ? "true" : "false");
        return text;
    }

    bool rendererReady() const { return renderer_.valid(); }
    std::string rendererError() const { return renderer_.error(); }

    bool frame(double now) {
        if (firstFrameAt_ < 0.0) firstFrameAt_ = now;
        if (hidden_) return true;
        // With no earlier frame to measure from (last_ is 0), one 60 Hz frame is assumed.
        // Otherwise milliseconds become seconds: now 5016 after last_ 5000 gives 0.016.
        const double seconds = last_ > 0.0 ? (now - last_) / 1000.0 : 1.0 / 60.0;
        last_ = now;
        const auto [width, height] = fitCanvas();
        // The film branch leaves before the game's tick, haptics and time records, so the game
        // stands still under it.
        if (film_) {
            filmFrame(seconds, width, height);
            return true;
        }
        Input& input = *runtime_.services().input();
        input.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        const auto start = Clock::now();
        // Haptics follow each game frame, so none is missed when a slow display runs several.
        FrameStep::refresh(
            runtime_, controls_, clock_, options_.beforeFrame,
            [this] {
                haptics_.afterFrame(runtime_);
                return true;
            },
            seconds, played_);
        const double simulated = secondsSince(start);
        emscripten_webgl_make_context_current(context_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The page never had the adaptive scaler: auto draws at full size.
        renderer_.setSceneScale(GraphicsChoice::sceneScale(runtime_.services().prefs()).value_or(1.0f));
        renderer_.render(runtime_, width, height, clock_.drawShare());
        const double total = secondsSince(start);
        // A gap of a second or more would swamp the mean and the worst frame time, so it is left
        // out; that frame's simulation and drawing times still count.
        if (seconds < 1.0) frames_.add(seconds);
        simulation_.add(simulated);
        drawing_.add(total - simulated);
        // False ends the browser's animation loop, once the game has asked to quit.
        return !runtime_.services().device().quitRequested();
    }

    std::string timesJson() const {
        const auto f = frames_.summary();
        const auto s = simulation_.summary();
        const auto d = drawing_.summary();
        char text[360];
        std::snprintf(
            text, sizeof text,
            "{\"firstFrameMs\":%.1f,\"frames\":%d,\"frameMs\":%.3f,\"frameWorstMs\":%.3f,\"simulationMs\":%.3f,"
            "\"simulationWorstMs\":%.3f,\"drawingMs\":%.3f,\"drawingWorstMs\":%.3f,\"width\":%d,\"height\":%d}",
            firstFrameAt_, f.frames, f.mean * 1e3, f.worst * 1e3, s.mean * 1e3, s.worst * 1e3, d.mean * 1e3,
            d.worst * 1e3, width_, height_);
        return text;
    }

private:
    using Clock = std::chrono::steady_clock;

    // The film's frames owed since the last refresh, then its picture; the
    // last frame stays on screen once the ride is over.
    void filmFrame(double seconds, int width, int height) {
        filmClock_.refresh(seconds, film_->step);
        emscripten_webgl_make_context_current(context_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer_.setSceneScale(1.0f);
        {
            // The HUD laid out for the canvas, not for the screen it was ridden on.
            const FilmScreen canvas(*film_->runtime->services().input(),
                                    {static_cast<float>(width), static_cast<float>(height)}, pixelsPerPoint_);
            renderer_.render(*film_->runtime, width, height, filmClock_.drawShare());
        }
        FilmBar::draw(width, height, film_->progress());
    }

    static double secondsSince(Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // The canvas fills its CSS box at the screen's pixel density (capped).
    std::pair<int, int> fitCanvas() {
        double cssWidth = 0.0;
        double cssHeight = 0.0;
        emscripten_get_element_css_size(options_.canvas.c_str(), &cssWidth, &cssHeight);
        // std::clamp needs maxPixelRatio to be at least 1. With a cap of 2, a screen of density 3
        // and a box 400 CSS pixels wide give a canvas 800 pixels wide, not 1200.
        const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, options_.maxPixelRatio);
        const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
        const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
        // Setting a canvas's size clears it even when the numbers are the same, so it is done only
        // on a change.
        if (width != width_ || height != height_) {
            emscripten_set_canvas_element_size(options_.canvas.c_str(), width, height);
            width_ = width;
            height_ = height;
        }
        // Taken from the rounded width rather than from ratio, so pointer positions match the real
        // canvas: a 333.3 pixel box at 1.5 gives 500 pixels and a scale of 1.50015. A box without
        // width gives 1 instead of dividing by zero.
        const float pixelsPerPoint = cssWidth > 0.0 ? static_cast<float>(width / cssWidth) : 1.0f;
        pixelsPerPoint_ = pixelsPerPoint;
        input_.setPixelScale(pixelsPerPoint);
        runtime_.services().input()->setPixelsPerPoint(pixelsPerPoint);
        return {width, height};
    }

    void setHidden(bool hidden) {
        if (hidden == hidden_) return;
        hidden_ = hidden;
        // The next frame after coming back must not count the hidden time.
        last_ = 0.0;
        clock_.reset();
        // Only leaving pauses the ride; coming back resumes the sound and restarts the timing, but
        // does not end the pause here.
        if (hidden) controls_.pauseRide();
        browserPauseSound(hidden ? 1 : 0);
    }

    Runtime& runtime_;
    WebOptions options_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    FrameRenderer renderer_;
    KeyboardControls controls_;
    WebInput input_;
    Haptics haptics_;
    GameClock clock_;
    std::optional<WebApp::Film> film_;
    FilmClock filmClock_;
    float pixelsPerPoint_ = 1.0f;
    bool hidden_ = false;
    // The page's clock (ms since it started loading) at the first animation frame.
    double firstFrameAt_ = -1.0;
    // Page time of the previous frame in ms; 0 means there is none to measure from.
    double last_ = 0.0;
    double played_ = 0.0;
    int width_ = 0;
    int height_ = 0;
    FrameTimes frames_;
    FrameTimes simulation_;
    FrameTimes drawing_;
};

// The page has one game and one loop, alive as long as the page.
std::unique_ptr<WebLoop>& theLoop() {
    static std::unique_ptr<WebLoop> loop;
    return loop;
}

EM_BOOL animationFrame(double now, void* loop) { return static_cast<WebLoop*>(loop)->frame(now) ? 1 : 0; }

}  // namespace

std::optional<std::string> WebApp::start(Runtime& runtime, const WebOptions& options) {
    // frame() uses the input service without checking it, so its absence is refused here.
    if (runtime.services().input() == nullptr) return "the browser game needs an input service in the runtime";
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: with an alpha channel the page would show through wherever the drawing
    // leaves alpha below 1.
    attributes.alpha = 0;
    attributes.antialias = 1;
    attributes.depth = 1;
    attributes.stencil = 0;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(options.canvas.c_str(), &attributes);
    if (context <= 0) return "This browser cannot draw the game: it has no WebGL 2.";
    // Current before WebLoop is built, because the renderer is made in its constructor and asked
    // right after whether it is ready.
    emscripten_webgl_make_context_current(context);
    auto loop = std::make_unique<WebLoop>(runtime, options, context);
    // On this return the loop is destroyed, and its WebInput takes the browser's listeners off
    // with it, so no event reaches a dead object.
    if (!loop->rendererReady()) return "The game's drawing could not start: " + loop->rendererError();
    // Stored first: the browser is given a bare pointer, and theLoop() is what keeps the object
    // alive behind it.
    theLoop() = std::move(loop);
    emscripten_request_animation_frame_loop(animationFrame, theLoop().get());
    return std::nullopt;
}

std::string WebApp::frameTimesJson() { return theLoop() ? theLoop()->timesJson() : std::string("{}"); }

void WebApp::showFilm(Film film) {
    if (theLoop()) theLoop()->showFilm(std::move(film));
}

void WebApp::endFilm() {
    if (theLoop()) theLoop()->endFilm();
}

bool WebApp::filmKey(Key key) { return theLoop() && theLoop()->filmKey(key); }

std::string WebApp::filmJson() { return theLoop() ? theLoop()->filmJson() : std::string("{\"shown\":false}"); }

}  // namespace motolane
