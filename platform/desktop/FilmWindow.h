#pragma once

#include <functional>
#include <optional>
#include <string>

#include "render/FontSet.h"

namespace motolane {

class Runtime;

// A replay shown in a window as a film: the ride's runtime drawn as it was
// ridden (its views, its HUD), stepped by the film's clock, with a bar along
// the bottom that shows how far the film has come. The window's keys and
// pointer never reach the ride: Space or P pauses, 1 to 4 pick the speed,
// Escape or closing the window ends it. The last frame stays on screen.
namespace FilmWindow {
struct Options {
    int width = 1280;
    int height = 720;
    int samples = 4;
    std::string title = "motolane replay";
    // One frame of the ride; false once there are no more.
    std::function<bool()> step;
    // How far the film has come, 0 to 1.
    std::function<double()> progress;
    // A picture of the film after this many frames instead of a window
    // (for tests); the PNG goes to screenshotPath.
    std::optional<std::string> screenshotPath;
    int screenshotFrames = 0;
    std::string fontDirectory = FontSet::defaultDirectory;
};

// 0 when the film ran (or the picture was written); 1 with a message on
// standard error when no window could be had.
int run(Runtime& runtime, const Options& options);
}  // namespace FilmWindow

}  // namespace motolane
