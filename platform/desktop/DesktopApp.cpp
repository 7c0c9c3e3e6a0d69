/*
 * Opens a window, starts the renderer and ties window events to the controls, then hands over to
 * one of three loops: a screenshot, a benchmark or the played game. Each loop advances the runtime
 * through FrameStep and draws it with FrameRenderer. The first two use a fixed frame time and end
 * after a set number of frames, while the played game uses measured time and runs until it is to
 * close. The window has to come before the renderer, because the OpenGL calls need its context.
 */
#include "platform/desktop/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "platform/common/FrameStep.h"
#include "platform/common/GameClock.h"
#include "platform/common/GraphicsChoice.h"
#include "platform/common/KeyboardControls.h"
#include "platform/desktop/GlfwKeys.h"
#include "platform/desktop/GlfwWindow.h"
#include "platform/desktop/WindowSettings.h"
#include "render/FrameRenderer.h"
#include "render/Gl.h"
#include "render/OffscreenTarget.h"
#include "render/PngFile.h"
#include "render/ResolutionScaler.h"

namespace motolane {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

DesktopApp::Outcome fail(const std::string& message) {
    std::cerr << "motolane: " << message << '\n';
    return {1, std::nullopt};
}

void mark(const DesktopOptions& options, const char* phase) {
    if (options.startup != nullptr) options.startup->mark(phase);
}

// After the first swap: the way there is written to the log, where a slow start shows.
void firstFrameShown(Runtime& runtime, const DesktopOptions& options) {
    if (options.startup == nullptr) return;
    mark(options, "first frame");
    runtime.log().line("desktop: " + options.startup->summary());
}

void step(Runtime& runtime, KeyboardControls& controls, const DesktopOptions& options, double seconds, double& played) {
    FrameStep::run(runtime, controls, options.beforeFrame, seconds, played);
}

// The callbacks keep references to the controls and the input, so both must still exist whenever
// the window delivers events. A GLFW key with no counterpart in the game is dropped.
void wire(GlfwWindow& window, KeyboardControls& controls, Input& input) {
    window.onKey = [&controls](int glfwKey, bool down) {
        const auto key = keyFromGlfw(glfwKey);
        if (!key) return;
        if (down) {
            controls.keyDown(*key);
        } else {
            controls.keyUp(*key);
        }
    };
    window.onMouseButton = [&input](Vec2 at, bool down) {
        if (down) {
            input.pointerDown(at);
        } else {
            input.pointerUp(at);
        }
    };
    window.onMouseMove = [&input](Vec2 at) { input.pointerMove(at); };
}

DesktopApp::Outcome screenshot(Runtime& runtime, const DesktopOptions& options, KeyboardControls& controls,
                               FrameRenderer& renderer, Input& input) {
    OffscreenTarget target(options.width, options.height, options.samples);
    if (!target.complete())
        return fail("no offscreen framebuffer of " + std::to_string(options.width) + "x" +
                    std::to_string(options.height) + " could be made");
    input.setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    // Rounded rather than cut off, so 2 seconds at a sixtieth each make 120 frames even if the
    // division lands just below. The frame time must not be zero.
    const auto frames = static_cast<long long>(std::llround(options.screenshotSeconds / options.fixedFrameTime));
    double played = 0.0;
    target.bind();
    for (long long i = 0; i < frames; ++i) {
        step(runtime, controls, options, options.fixedFrameTime, played);
        // A ride's end holds the last picture drawn before its result: draw
        // now and then while one is kept, as a window would every frame.
        if (i % 6 == 0 && FrameRenderer::keepsPicture(runtime)) renderer.render(runtime, options.width, options.height);
    }
    // Applies to the final picture only; those drawn in the loop used the scale the renderer had.
    renderer.setSceneScale(options.screenshotSceneScale);
    renderer.render(runtime, options.width, options.height);
    const auto pixels = target.readPixels();
    if (!PngFile::write(*options.screenshotPath, options.width, options.height, pixels)) {
        return fail("could not write the screenshot to " + *options.screenshotPath);
    }
    return {};
}

DesktopApp::Outcome bench(Runtime& runtime, const DesktopOptions& options, KeyboardControls& controls,
                          FrameRenderer& renderer, GlfwWindow& window, Input& input) {
    FrameTimes frame;
    FrameTimes simulation;
    FrameTimes render;
    // The last quarter of the run: what the frame rate settled on.
    FrameTimes settled;
    ResolutionScaler scaler;
    // A scale asked for holds for the whole run; without one the scene starts at full size and the
    // scaler takes over after each frame.
    renderer.setSceneScale(options.benchSceneScale.value_or(1.0f));
    double played = 0.0;
    // One frame untimed: the driver compiles its shader variants on first use.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.render(runtime, window.framebufferWidth(), window.framebufferHeight());
    glFinish();
    window.swapBuffers();
    firstFrameShown(runtime, options);
    if (options.startup != nullptr) {
        std::printf("bench: %s\n", options.startup->summary().c_str());
        std::fflush(stdout);
    }
    for (int i = 0; i < *options.benchFrames; ++i) {
        window.pollEvents();
        const int width = window.framebufferWidth();
        const int height = window.framebufferHeight();
        input.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        const auto start = Clock::now();
        step(runtime, controls, options, options.fixedFrameTime, played);
        const double simulated = secondsSince(start);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer.render(runtime, width, height);
        // The drawing is only done once the GPU (here Mesa's threads) is.
        glFinish();
        const double total = secondsSince(start);
        frame.add(total);
        simulation.add(simulated);
        // What is left after the simulation: the draw calls and the wait for the GPU, but not the
        // swap, which comes after the clock is read.
        render.add(total - simulated);
        // With 200 frames, 200 * 3 / 4 is 150, so frames 150 to 199 count. The scaler has had the
        // earlier ones to find its size.
        if (i >= *options.benchFrames * 3 / 4) settled.add(total);
        // Fed even when the scale is fixed, where value_or passes its answer over. A new scale
        // shows in the next frame.
        scaler.addFrame(total);
        renderer.setSceneScale(options.benchSceneScale.value_or(scaler.scale()));
        window.swapBuffers();
    }
    const DesktopApp::BenchResult r{frame.summary(),
                                    simulation.summary(),
                                    render.summary(),
                                    renderer.stats().instances,
                                    renderer.stats().triangles,
                                    renderer.stats().drawCalls,
                                    renderer.stats().sceneWidth,
                                    renderer.stats().sceneHeight,
                                    settled.summary()};
    std::printf(
        "bench: %d frames at %dx%d: frame (simulation + render) mean %.2f ms, worst %.2f ms; "
        "simulation mean %.2f ms, worst %.2f ms; render mean %.2f ms, worst %.2f ms; "
        "last frame %d instances, %zu triangles, %d draw calls\n",
        r.frame.frames, window.framebufferWidth(), window.framebufferHeight(), r.frame.mean * 1e3, r.frame.worst * 1e3,
        r.simulation.mean * 1e3, r.simulation.worst * 1e3, r.render.mean * 1e3, r.render.worst * 1e3, r.instances,
        r.triangles, r.drawCalls);
    // The scene size comes from the last frame drawn. A scene 960 wide in a window 1280 wide
    // prints as 75%, and a mean of 8 ms as 125 frames a second; a width or mean of zero is kept
    // out of the divisions.
    std::printf(
        "bench: scene drawn at %dx%d (%.0f%% of the window), last quarter of the frames mean %.2f ms "
        "(%.1f frames a second)\n",
        r.sceneWidth, r.sceneHeight, 100.0 * r.sceneWidth / std::max(1, window.framebufferWidth()),
        r.settled.mean * 1e3, r.settled.mean > 0.0 ? 1.0 / r.settled.mean : 0.0);
    std::fflush(stdout);
    return {0, r};
}

bool quitRequested(Runtime& runtime) { return runtime.services().device().quitRequested(); }

DesktopApp::Outcome interactive(Runtime& runtime, const DesktopOptions& options, KeyboardControls& controls,
                                FrameRenderer& renderer, GlfwWindow& window, Input& input) {
    double played = 0.0;
    bool firstFrame = true;
    ResolutionScaler scaler;
    WindowSettings windowSettings;
    GameClock clock;
    // The first refresh runs one frame, as if the display had waited one.
    auto last = Clock::now() -
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(GameClock::frameSeconds));
    // Once the window is to close, it stays open as long as beforeClose asks.
    std::optional<Clock::time_point> closeAt;
    // beforeClose is asked once, at the first call, and its seconds are fixed as a deadline; later
    // calls only compare the clock. Zero or less closes at once. With 0.5 the loop keeps playing
    // and drawing for half a second more.
    auto closesNow = [&] {
        if (!closeAt) {
            const double more = options.beforeClose ? options.beforeClose() : 0.0;
            closeAt = Clock::now() +
                      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(more, 0.0)));
        }
        return Clock::now() >= *closeAt;
    };
    while (true) {
        // The wish to close is tested before closesNow, which would otherwise start the countdown
        // on the first frame. closeAt stands in the test so that a countdown once begun runs to
        // its end even if the window or the game no longer asks.
        if ((closeAt || window.shouldClose() || quitRequested(runtime)) && closesNow()) break;
        window.pollEvents();
        windowSettings.frame(runtime.services().prefs(), window);
        controls.setGamepad(window.gamepad());
        const auto now = Clock::now();
        // Measured from the same point in the previous round, so it takes in the swap and its
        // wait. The start taken further down times only this frame's work.
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        const int width = window.framebufferWidth();
        const int height = window.framebufferHeight();
        input.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        const auto start = Clock::now();
        // A false return counts as a wish to close too, but while the countdown runs the frame is
        // still drawn.
        if (!FrameStep::refresh(runtime, controls, clock, options.beforeFrame, options.afterFrame, seconds, played) &&
            closesNow()) {
            break;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer.render(runtime, width, height, clock.drawShare());
        // Finished before the swap, so the time says what drawing costs and
        // not how long the display made us wait.
        glFinish();
        scaler.addFrame(secondsSince(start));
        // A scale chosen in the preferences wins over the scaler, which goes on measuring so that
        // its own is current when the choice is dropped.
        renderer.setSceneScale(GraphicsChoice::sceneScale(runtime.services().prefs()).value_or(scaler.scale()));
        window.swapBuffers();
        if (firstFrame) firstFrameShown(runtime, options);
        firstFrame = false;
    }
    return {};
}

}  // namespace

std::optional<std::string> DesktopApp::displayProblem() { return GlfwWindow::displayProblem(); }

DesktopApp::Outcome DesktopApp::run(Runtime& runtime, const DesktopOptions& options) {
    Input* input = runtime.services().input();
    if (input == nullptr) return fail("the desktop game needs an input service in the runtime");
    if (options.width <= 0 || options.height <= 0) return fail("the window size must be positive");
    GlfwWindow::Settings settings;
    const bool player = !options.screenshotPath && !options.benchFrames;
    // Only a played window opens at the size WindowSettings works out from the preferences;
    // screenshots and benchmarks keep exactly the size asked for, so their results do not depend
    // on what a player stored.
    const auto [width, height] =
        player ? WindowSettings::openingSize(runtime.services().prefs(), options.width, options.height)
               : std::pair{options.width, options.height};
    settings.width = width;
    settings.height = height;
    settings.title = options.title;
    // A screenshot needs the window only for its OpenGL context, so it stays hidden.
    settings.visible = !options.screenshotPath.has_value();
    // A benchmark runs without vsync, or the display's rate would hold its loop back.
    settings.vsync = options.vsync && !options.benchFrames.has_value();
    GlfwWindow window(settings);
    if (!window.ok()) return fail(window.error());
    mark(options, "window");
    // Made after the window and, being a later local, destroyed before it, so the OpenGL context
    // is there for its whole life.
    FrameRenderer renderer(options.fontDirectory, runtime.log());
    if (!renderer.valid()) return fail("the renderer could not start: " + renderer.error());
    mark(options, "renderer");
    // A screenshot's own target is multisampled; a window's scene is smoothed
    // by the renderer, except on a CPU rasteriser where it costs more than it shows.
    if (!options.screenshotPath) {
        const bool smooth = options.samples > 0 && !window.softwareRenderer();
        if (options.samples > 0 && !smooth) runtime.log().line("desktop: software renderer, multisampling off");
        renderer.setSamples(smooth ? options.samples : 0);
    }
    KeyboardControls controls(*input, options.controls);
    wire(window, controls, *input);
    // With both asked for, the screenshot wins and no benchmark runs.
    if (options.screenshotPath) return screenshot(runtime, options, controls, renderer, *input);
    if (options.benchFrames) return bench(runtime, options, controls, renderer, window, *input);
    return interactive(runtime, options, controls, renderer, window, *input);
}

}  // namespace motolane
