#include "app/SimCommand.h"

#include <cmath>
#include <iostream>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/LateralSteps.h"
#include "app/RunSummary.h"
#include "app/SimRide.h"
#include "engine/input/Key.h"

namespace motolane {

namespace {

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
    if (auto* error = std::get_if<InputScript::Error>(&loaded)) return "script " + *options.scriptPath + ": " + error->message;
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
    GameSession session(options);
    Runtime& runtime = session.runtime();
    SimRide ride(session, options, std::move(script));
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    const auto everyFrames = options.every ? std::max(1LL, std::llround(*options.every * options.fps)) : 0LL;
    LateralSteps steps;
    for (long long i = 0; i < frames; ++i) {
        if (auto problem = ride.frame()) {
            std::cerr << "motolane: script " << *options.scriptPath << ": " << *problem << '\n';
            return 2;
        }
        steps.observe(runtime);
        if (auto problem = session.logWriteProblem()) {
            std::cerr << "motolane: " << *problem << '\n';
            return 2;
        }
        if (everyFrames > 0 && (i + 1) % everyFrames == 0 && i + 1 < frames) {
            std::cout << RunSummary::of(runtime, &steps).dump() << '\n';
        }
    }
    if (auto problem = session.logWriteProblem()) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    const nlohmann::json summary = RunSummary::of(runtime, &steps);
    std::cout << (options.json ? summary.dump() : summary.dump(2)) << std::endl;
    return 0;
}

}  // namespace motolane
