/*
 * Ties a session's run to a replay: startOf() captures the options, the session's state and its
 * preferences, the recorder then collects the input, and replay() closes it with the runtime's
 * frame count. optionsOf() maps a captured start back to options. The screen and the preferences
 * are not among those, so ReplayRide restores them from the start itself.
 */
#include "app/RideRecording.h"

#include "app/GameSession.h"
#include "app/RideSetup.h"
#include "app/SceneStart.h"
#include "engine/input/Input.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "game/state/GameState.h"

namespace motolane {

ReplayStart RideRecording::startOf(const RunOptions& options, GameSession& session, const char* defaultScene) {
    // First, because the bike and the entries read below must include the preferences the options
    // set.
    SceneStart::seedPrefs(options, session.prefs());
    ReplayStart start;
    start.rulesVersion = RulesVersion::current;
    start.seed = options.seed;
    start.fps = options.fps;
    start.scene = options.scene.value_or(defaultScene);
    start.mode = options.mode;
    start.location = options.location;
    // The bike ridden, which for a player's start on a bike not bought is not the one named.
    start.bike = RideSetup::bikeToRide(options, session.prefs(), session.state());
    start.density = options.density;
    start.ads = options.ads;
    start.offline = options.offline;
    // A re-ride runs as Sim, which would leave the traffic density at the rules' 0. So Play
    // without a density records true here, and RideSetup then gives the re-ride the menu's
    // starting density.
    start.menuDensity = options.menuDensity || (options.command == RunOptions::Command::Play && !options.density);
    start.date = session.state().records.today.text();
    start.daily = options.daily;
    const Vec2 screen = session.input().screenSize();
    start.screenWidth = screen.x;
    start.screenHeight = screen.y;
    start.pixelsPerPoint = session.input().pixelsPerPoint();
    start.prefs = session.prefs().entries();
    return start;
}

RunOptions RideRecording::optionsOf(const ReplayStart& start) {
    RunOptions options;
    // Sim makes RideSetup lend the named bike whether or not the preferences say it is owned.
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.seed = start.seed;
    options.seedGiven = true;
    options.fps = start.fps;
    options.scene = start.scene;
    options.mode = start.mode;
    options.location = start.location;
    options.bike = start.bike;
    options.density = start.density;
    options.ads = start.ads;
    options.offline = start.offline;
    options.menuDensity = start.menuDensity;
    if (!start.date.empty()) options.date = start.date;
    options.daily = start.daily;
    return options;
}

RideRecording::RideRecording(const RunOptions& options, GameSession& session, const char* defaultScene)
    : session_(session), recorder_(startOf(options, session, defaultScene)) {
    session.input().setRecorder(&recorder_);
}

RideRecording::~RideRecording() {
    // The input must not keep a pointer to a dead recorder, but one attached since by another
    // recording stays.
    if (session_.input().recorder() == &recorder_) session_.input().setRecorder(nullptr);
}

Replay RideRecording::replay() const { return recorder_.finish(session_.runtime().frameCount()); }

std::optional<std::string> RideRecording::write(const std::string& path) const {
    return ReplayFile::write(path, replay());
}

}  // namespace motolane
