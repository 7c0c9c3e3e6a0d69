#pragma once

#include <optional>
#include <string>

#include "platform/web/WebOptions.h"

namespace motolane {

class Runtime;

// The browser game loop: a WebGL 2 context on the page's canvas, the page's
// input, and the one per-frame function run from the browser's animation
// frame with the real frame time, drawing after each tick. While the tab is
// hidden nothing ticks and the ride is paused, as a phone game pauses when
// it leaves the screen.
//
// The runtime and its services belong to the caller and must live as long
// as the page (the loop keeps running after start() returns).
class WebApp {
public:
    // Why the game cannot run on this page (no WebGL 2), or nothing once its
    // loop is running.
    static std::optional<std::string> start(Runtime& runtime, const WebOptions& options);
    // The loop's frame, simulation and drawing times so far, as JSON.
    static std::string frameTimesJson();
};

}  // namespace motolane
