#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/Key.h"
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
namespace WebApp {
// Why the game cannot run on this page (no WebGL 2), or nothing once its
// loop is running.
std::optional<std::string> start(Runtime& runtime, const WebOptions& options);
// The loop's frame, simulation and drawing times so far, as JSON.
std::string frameTimesJson();

// A replay shown as a film in place of the game, as the desktop's film
// window shows it: `runtime` (the re-ride's own) drawn with the time bar,
// stepped by the film's clock; the game holds still and the page's keys,
// clicks and touches never reach either ride.
struct Film {
    Runtime* runtime = nullptr;
    // One frame of the ride; false once there are no more.
    std::function<bool()> step;
    // How far the film has come, 0 to 1.
    std::function<double()> progress;
};
void showFilm(Film film);
// Back to the game, which goes on where it stood.
void endFilm();
// What a film key does (Space/P pause, 1 to 4 the speed); false when no
// film shows or the key has no use in it.
bool filmKey(Key key);
// {"shown":false} or the film's state: paused, speed, progress, ended.
std::string filmJson();
}  // namespace WebApp

}  // namespace motolane
