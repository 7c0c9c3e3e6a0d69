/*
 * Steps a session through a scripted ride, one fixed slice of time per call. Building it loads the
 * first scene, and each frame then applies input before the game runs.
 */
#include "app/SimRide.h"

#include "app/GameSession.h"
#include "app/SceneStart.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/AudioService.h"
#include "engine/input/ScriptedInput.h"
#include "game/state/GameState.h"
#include "scenes/SceneList.h"

namespace motolane {

SimRide::SimRide(GameSession& session, const RunOptions& options, InputScript script)
    : session_(session),
      options_(options),
      script_(std::move(script)),
      input_(session.input()),
      frameTime_(1.0 / options.fps) {
    session.runtime().loadSceneNow(SceneStart::apply(options, session.prefs(), session.state(), "race"));
}

std::optional<std::string> SimRide::frame() {
    // Time is multiplied out from the frame count, so rounding does not pile up: at 60 fps frame
    // 90 starts at 1.5 s.
    if (auto problem = ScriptPlayer::performDue(script_, static_cast<double>(frames_) * frameTime_, input_))
        return problem;
    if (options_.density) session_.state().race.trafficdensity = *options_.density;
    session_.runtime().tick(frameTime_);
    session_.runtime().services().audio().advance(frameTime_);
    ++frames_;
    return std::nullopt;
}

}  // namespace motolane
