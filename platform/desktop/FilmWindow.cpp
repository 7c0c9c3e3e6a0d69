/*
 * Shows a film in one of two ways: a hidden window steps a set number of frames and writes one
 * PNG, or a visible loop polls keys, hands FilmClock the elapsed time and the step function, draws
 * the scene, then the bar, and swaps. The window comes first because the renderer and the
 * offscreen target need its current OpenGL context; as locals they are also destroyed before it.
 */
#include "platform/desktop/FilmWindow.h"

#include <chrono>
#include <iostream>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "platform/common/FilmBar.h"
#include "platform/common/FilmClock.h"
#include "platform/common/FilmScreen.h"
#include "platform/desktop/GlfwKeys.h"
#include "platform/desktop/GlfwWindow.h"
#include "render/FrameRenderer.h"
#include "render/Gl.h"
#include "render/OffscreenTarget.h"
#include "render/PngFile.h"

namespace motolane {

namespace {

using Clock = std::chrono::steady_clock;

int fail(const std::string& message) {
    std::cerr << "motolane: " << message << '\n';
    return 1;
}

int picture(Runtime& runtime, const FilmWindow::Options& options, FrameRenderer& renderer) {
    OffscreenTarget target(options.width, options.height, options.samples);
    if (!target.complete()) return fail("no offscreen framebuffer for the film's picture");
    // The count is tested before step() runs, so 0 draws the ride as it stands, and a film shorter
    // than asked for stops at its last frame.
    for (int i = 0; i < options.screenshotFrames && options.step(); ++i) {}
    target.bind();
    renderer.render(runtime, options.width, options.height);
    FilmBar::draw(options.width, options.height, options.progress());
    if (!PngFile::write(*options.screenshotPath, options.width, options.height, target.readPixels())) {
        return fail("could not write the picture to " + *options.screenshotPath);
    }
    return 0;
}

}  // namespace

int FilmWindow::run(Runtime& runtime, const Options& options) {
    GlfwWindow::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.title = options.title;
    settings.visible = !options.screenshotPath.has_value();
    GlfwWindow window(settings);
    if (!window.ok()) return fail(window.error());
    FrameRenderer renderer(options.fontDirectory, runtime.log());
    if (!renderer.valid()) return fail("the renderer could not start: " + renderer.error());
    if (options.screenshotPath) return picture(runtime, options, renderer);
    renderer.setSamples(options.samples > 0 && !window.softwareRenderer() ? options.samples : 0);
    FilmClock clock;
    bool ended = false;
    // Holds references to clock and ended, both declared after the window; it runs from
    // pollEvents() inside the loop, while they are alive. Releases and keys the game does not know
    // are dropped.
    window.onKey = [&](int glfwKey, bool down) {
        const auto key = keyFromGlfw(glfwKey);
        if (!down || !key) return;
        if (*key == Key::Escape) ended = true;
        clock.key(*key);
    };
    auto last = Clock::now();
    while (!window.shouldClose() && !ended) {
        window.pollEvents();
        const auto now = Clock::now();
        // Real seconds since the previous pass, about 0.017 at 60 passes a second. The steady
        // clock keeps a change of the system time from making the film jump.
        clock.refresh(std::chrono::duration<double>(now - last).count(), options.step);
        last = now;
        // Read anew on each pass, since a resize or F11 can change it between frames.
        const int width = window.framebufferWidth();
        const int height = window.framebufferHeight();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        {
            // A resized window lays the HUD out for its new size.
            Input& input = *runtime.services().input();
            const FilmScreen resized(input, {static_cast<float>(width), static_cast<float>(height)},
                                     input.pixelsPerPoint());
            renderer.render(runtime, width, height, clock.drawShare());
        }
        FilmBar::draw(width, height, options.progress());
        window.swapBuffers();
    }
    return 0;
}

}  // namespace motolane
