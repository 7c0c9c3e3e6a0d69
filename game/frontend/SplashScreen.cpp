/*
 * Starts one timed routine that loads the main menu once its wait is over.
 */
#include "game/frontend/SplashScreen.h"

#include "engine/core/Runtime.h"

namespace motolane {

void SplashScreen::start() { startRoutine("LateLoad", LateLoad()); }

Routine SplashScreen::LateLoad() {
    co_await wait(waitSeconds);
    runtime().scenes().load("mainmenu");
}

}  // namespace motolane
