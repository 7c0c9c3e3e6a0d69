#pragma once

#include <functional>

namespace motolane {

class KeyboardControls;
class Runtime;

// The one per-frame function of every windowed platform: the desktop calls
// it in its loop, the browser from its animation frame. It feeds the
// controls, runs the caller's hook, ticks the runtime with the frame's real
// seconds and advances a silent audio backend's clock.
class FrameStep {
public:
    // Called before every tick with the game seconds run so far.
    using BeforeFrame = std::function<void(double played)>;

    static void run(Runtime& runtime, KeyboardControls& controls, const BeforeFrame& beforeFrame, double seconds,
                    double& played);
};

}  // namespace motolane
