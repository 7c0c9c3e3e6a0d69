#include "app/SimCommand.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/RideSetup.h"
#include "app/RunSummary.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/NullAudioService.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "game/state/GameState.h"
#include "scenes/SceneList.h"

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
    const nlohmann::json summary = ride(options, std::move(script), &std::cout);
    std::cout << (options.json ? summary.dump() : summary.dump(2)) << std::endl;
    return 0;
}

nlohmann::json SimCommand::ride(const RunOptions& options, InputScript script, std::ostream* every,
                                std::unique_ptr<PreferenceStore> prefs) {
    GameSession session(options, std::move(prefs));
    Runtime& runtime = session.runtime();
    auto& input = static_cast<ScriptedInput&>(session.input());
    auto* audio = static_cast<NullAudioService*>(runtime.services().audio);
    RideSetup::apply(options, session.prefs(), session.state());
    runtime.loadSceneNow(SceneList::race);

    const double frameTime = 1.0 / options.fps;
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    const auto everyFrames = options.every ? std::max(1LL, std::llround(*options.every * options.fps)) : 0LL;
    for (long long i = 0; i < frames; ++i) {
        ScriptPlayer::performDue(script, static_cast<double>(i) * frameTime, input);
        if (options.density) session.state().race.trafficdensity = *options.density;
        runtime.tick(frameTime);
        audio->advance(frameTime);
        if (every != nullptr && everyFrames > 0 && (i + 1) % everyFrames == 0 && i + 1 < frames) {
            *every << RunSummary::of(runtime).dump() << '\n';
        }
    }
    return RunSummary::of(runtime);
}

}  // namespace motolane
