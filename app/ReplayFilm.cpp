/*
 * Rides a replay inside a film window: the window calls back for steps and progress, while the
 * ride owns the session being drawn.
 */
#include "app/ReplayFilm.h"

#include <cmath>
#include <iostream>

#include "app/ReplayRide.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/FilmWindow.h"

namespace motolane {

int ReplayFilm::show(const Replay& replay, const RunOptions& options) {
    if (auto problem = DesktopApp::displayProblem()) {
        std::cerr << "motolane: " << *problem << "; replay --json rides it headless\n";
        return 1;
    }
    ReplayRide ride(replay);
    FilmWindow::Options film;
    // The ride's own screen, so its HUD stands where it stood.
    film.width = static_cast<int>(std::lround(replay.start.screenWidth));
    film.height = static_cast<int>(std::lround(replay.start.screenHeight));
    film.samples = options.samples;
    // The callbacks hold the ride by reference; it lives on this stack frame until FilmWindow::run
    // returns.
    film.step = [&] { return ride.step(); };
    film.progress = [&] {
        // A replay without frames counts as complete, which avoids dividing zero by zero.
        return ride.frames() == 0 ? 1.0 : static_cast<double>(ride.frame()) / static_cast<double>(ride.frames());
    };
    film.screenshotPath = options.screenshotPath;
    // Seconds become frames at the replay's own rate: 2.5 s at 60 fps is frame 150.
    film.screenshotFrames = static_cast<int>(std::llround(options.at * replay.start.fps));
    return FilmWindow::run(ride.session().runtime(), film);
}

}  // namespace motolane
