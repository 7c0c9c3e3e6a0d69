#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/common/ControlBindings.h"
#include "platform/desktop/StartupTimes.h"
#include "render/FontSet.h"

namespace motolane {

// How the desktop app runs a game session.
struct DesktopOptions {
    // Window size at start, and the size of screenshots and benchmark frames.
    int width = 1280;
    int height = 720;
    std::string title = "motolane";
    // Multisampling of the window and of screenshots (0 for none).
    int samples = 4;
    bool vsync = true;

    // Screenshot: runs `screenshotSeconds` of the game at fixedFrameTime,
    // draws the last frame into `screenshotPath` as PNG and returns.
    std::optional<std::string> screenshotPath;
    double screenshotSeconds = 0.0;
    // Share of the picture's size the screenshot's scene is drawn at (the
    // window and the benchmark choose theirs from the frame times).
    float screenshotSceneScale = 1.0f;
    // Benchmark: runs this many frames at fixedFrameTime, drawing each one,
    // and prints the mean and worst time of simulation plus drawing.
    std::optional<int> benchFrames;
    // A benchmark's scene at this share of the size throughout, to compare
    // the cost of drawing alone; without it, chosen from the frame times.
    std::optional<float> benchSceneScale;
    double fixedFrameTime = 1.0 / 60.0;

    // Called before every tick with the game seconds run so far; the app
    // feeds scripted inputs here.
    std::function<void(double)> beforeFrame;
    // The game's buttons the keys and a gamepad press.
    ControlBindings controls;
    // Called after every game frame of the window; false closes it.
    std::function<bool()> afterFrame;
    // Called once when a player's window is about to close (closed, quit, or
    // afterFrame said so): the real seconds it stays open to show a last
    // message, 0 to close at once.
    std::function<double()> beforeClose;
    // Where the way to the first frame is timed, if the caller keeps count;
    // a benchmark prints it.
    StartupTimes* startup = nullptr;
    std::string fontDirectory = FontSet::defaultDirectory;
};

}  // namespace motolane
