// The renderer's demo ride in a window, as a screenshot or as a benchmark:
//   motolane_render_demo [--environment city|desert|snow|autumn|rain]
//                        [--vehicles N] [--still] [--width W --height H]
//                        [--screenshot FILE --at SECONDS] [--bench-frames N]
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "engine/services/StreamLogSink.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopAudio.h"
#include "render/demo/DemoScene.h"

// Returns 2 for an argument it cannot use, otherwise the result of the window run.
int main(int argc, char** argv) {
    using namespace motolane;
    DemoScene::Options scene;
    DesktopOptions options;
    options.title = "motolane renderer demo";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last, such as a final --width, falls through to
        // the unknown-argument branch.
        const bool hasValue = i + 1 < argc;
        if (arg == "--environment" && hasValue) {
            scene.environment = argv[++i];
        } else if (arg == "--vehicles" && hasValue) {
            // Text that is not a number reads as 0 here; for the width or height, DesktopApp::run
            // then refuses the size.
            scene.vehicles = std::atoi(argv[++i]);
        } else if (arg == "--still") {
            scene.moving = false;
        } else if (arg == "--width" && hasValue) {
            options.width = std::atoi(argv[++i]);
        } else if (arg == "--height" && hasValue) {
            options.height = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshotPath = argv[++i];
        } else if (arg == "--at" && hasValue) {
            options.screenshotSeconds = std::atof(argv[++i]);
        } else if (arg == "--bench-frames" && hasValue) {
            options.benchFrames = std::atoi(argv[++i]);
        } else if (arg == "--samples" && hasValue) {
            options.samples = std::atoi(argv[++i]);
        } else {
            std::cerr << "motolane_render_demo: unknown argument " << arg << '\n';
            return 2;
        }
    }
    StreamLogSink sink(stdout);
    Log::setSink(&sink);
    // Created outside the block below, so the audio service outlives the runtime that holds a
    // plain pointer to it.
    auto audio = DesktopAudio::create();
    int result = 0;
    {
        // The inner scope destroys the runtime while the log sink is still set, so lines logged
        // during teardown still have somewhere to go.
        Runtime runtime;
        Input input(runtime);
        runtime.services().input = &input;
        runtime.services().audio = audio.get();
        DemoScene::build(runtime, scene);
        result = DesktopApp::run(runtime, options);
        // Input is declared after the runtime and destroyed before it, so the pointer is cleared
        // first to keep the runtime from holding a dangling one.
        runtime.services().input = nullptr;
    }
    Log::setSink(nullptr);
    return result;
}
