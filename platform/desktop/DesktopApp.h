#pragma once

#include <optional>
#include <string>

#include "platform/common/FrameTimes.h"
#include "platform/desktop/DesktopOptions.h"

namespace motolane {

class Runtime;

// The desktop game loop: a window, then every displayed frame poll events,
// feed the controls, tick the runtime with the real frame time, draw, swap,
// until the window closes or the game asks to quit. With a screenshot or a
// benchmark asked for, it runs fixed frames instead and returns when done.
//
// The runtime's services must be set up by the caller (input above all: the
// controls feed runtime.services().input()). The audio backend is the caller's
// too; a silent one is advanced with the real frame time here.
namespace DesktopApp {
// The figures of a benchmark run.
struct BenchResult {
    FrameTimes::Summary frame;
    FrameTimes::Summary simulation;
    FrameTimes::Summary render;
    int instances = 0;
    std::size_t triangles = 0;
    int drawCalls = 0;
    // The size the scene was drawn at in the last frame.
    int sceneWidth = 0;
    int sceneHeight = 0;
    FrameTimes::Summary settled;
};
struct Outcome {
    // 0 when the run went as asked; 1 with a message on standard error when
    // no window could be had (no display, no OpenGL ES 3) or a file not written.
    int exitCode = 0;
    // Set when a benchmark was asked for and ran.
    std::optional<BenchResult> bench;
};
Outcome run(Runtime& runtime, const DesktopOptions& options);
// Why run() cannot open a window here, if it cannot.
std::optional<std::string> displayProblem();
}  // namespace DesktopApp

}  // namespace motolane
