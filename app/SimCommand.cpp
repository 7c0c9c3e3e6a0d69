/*
 * Runs a ride without a window and turns its outcome into a JSON summary and an exit status. run
 * checks the script and the log path first, then ride builds the session, attaches the recording,
 * steps SimRide through a fixed number of frames and gathers the results. Failures travel back as
 * optional messages, which run prints to standard error so that standard output carries only
 * summaries.
 */
#include "app/SimCommand.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/LateralSteps.h"
#include "app/LeaderboardSummary.h"
#include "app/RecordsWiring.h"
#include "app/RideRecording.h"
#include "app/RunSummary.h"
#include "app/ScriptPlayer.h"
#include "app/SimRide.h"
#include "engine/input/Key.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

// Checks all key names up front, because ScriptPlayer skips an unknown one silently in the middle
// of a ride.
std::optional<std::string> checkKeys(const InputScript& script) {
    for (const InputScript::Event& event : script.events()) {
        if (event.action == InputScript::Action::Key && !keyFromName(event.argument)) {
            return "line " + std::to_string(event.line) + ": unknown key '" + event.argument + "'";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SimCommand::loadScript(const RunOptions& options, InputScript& script) {
    if (!options.scriptPath) return std::nullopt;
    auto loaded = InputScript::load(*options.scriptPath);
    if (auto* error = std::get_if<InputScript::Error>(&loaded))
        return "script " + *options.scriptPath + ": " + error->message;
    // The caller's script is replaced only once the file has loaded; without a script path it
    // stays as it was passed in.
    script = std::get<InputScript>(std::move(loaded));
    if (auto problem = checkKeys(script)) return "script " + *options.scriptPath + ": " + *problem;
    return std::nullopt;
}

int SimCommand::run(const RunOptions& options) {
    InputScript script;
    if (auto problem = loadScript(options, script)) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    if (auto problem = GameSession::logPathProblem(options)) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    std::optional<std::string> problem;
    std::string unsaved;
    const nlohmann::json summary = ride(options, std::move(script), &std::cout, nullptr, &problem, &unsaved);
    if (problem) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    std::cout << RunSummary::text(summary, options.json ? -1 : 2) << std::endl;
    // The ride is done, but a busy file kept some of its progress from the disk.
    if (!unsaved.empty()) {
        std::cerr << "motolane: " << unsaved << '\n';
        // Status 3 sets a finished ride with unsaved progress apart from status 2, where no
        // summary was printed.
        return 3;
    }
    return 0;
}

nlohmann::json SimCommand::ride(const RunOptions& options, InputScript script, std::ostream* every,
                                std::unique_ptr<PreferenceStore> prefs, std::optional<std::string>* problem,
                                std::string* unsaved, Replay* recorded) {
    GameSession session(options, std::move(prefs));
    Runtime& runtime = session.runtime();
    // Every ride is recorded: the records keep a ride with its replay, for its ghost and WATCH.
    auto recording = std::make_unique<RideRecording>(options, session, "race");
    RecordsWiring::attach(session, *recording);
    // The recording is attached before this, since the constructor of SimRide already loads the
    // first scene.
    SimRide ride(session, options, std::move(script));
    // Rounded to the nearest frame, halves upwards: 0.5 s at 25 fps is 12.5 and gives 13 frames.
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    // An interval shorter than a frame still counts as one: 0.001 s at 60 fps rounds to 0 and is
    // raised to 1. Zero is kept for no interval at all, and the loop tests for it before dividing.
    const auto everyFrames = options.every ? std::max(1LL, std::llround(*options.every * options.fps)) : 0LL;
    LateralSteps steps;
    // A script line that cannot be played, or a log file that stops taking
    // lines (its lines are the point), ends the ride.
    auto stop = [&](std::optional<std::string> why) {
        if (why && problem != nullptr) *problem = std::move(why);
        // True as long as `problem` holds any reason, so it must come in empty. Without `problem`
        // the answer is false and the loop carries on.
        return problem != nullptr && problem->has_value();
    };
    for (long long i = 0; i < frames; ++i) {
        if (auto line = ride.frame()) {
            if (stop("script " + options.scriptPath.value_or("") + ": " + *line)) return {};
        }
        steps.observe(runtime);
        if (stop(session.logWriteProblem())) return {};
        // Frames count from 1 here, and the last is left out because the final summary covers it:
        // 600 frames with a line every 60 give nine lines, after frames 60 to 540.
        if (every != nullptr && everyFrames > 0 && (i + 1) % everyFrames == 0 && i + 1 < frames) {
            // Out at once, so whatever watches the ride can follow it.
            *every << RunSummary::text(RunSummary::of(session, &steps)) << '\n' << std::flush;
        }
    }
    // A ride of zero frames never enters the loop, so the log is checked here as well.
    if (stop(session.logWriteProblem())) return {};
    if (auto line = ScriptPlayer::stillWaiting(ride.script())) {
        if (stop("script " + options.scriptPath.value_or("") + ": " + *line)) return {};
    }
    if (options.recordPath && stop(recording->write(*options.recordPath))) return {};
    if (recorded != nullptr) *recorded = recording->replay();
    nlohmann::json summary = RunSummary::of(session, &steps);
    if (LeaderboardService* board = session.leaderboard()) {
        summary["leaderboard"] = LeaderboardSummary::afterRide(*board, session.state().records.submittedToLeaderboard);
    }
    // Reached only by a ride that ended without a reported problem; the early returns above leave
    // before this save.
    const std::string lost = session.prefs().saveBeforeExit();
    if (unsaved != nullptr) *unsaved = lost;
    return summary;
}

}  // namespace motolane
