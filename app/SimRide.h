#pragma once

#include <optional>
#include <string>

#include "app/InputScript.h"
#include "app/RunOptions.h"

namespace motolane {

class GameSession;
class ScriptedInput;

// A headless ride frame by frame at the options' fixed frame time: the
// script's due inputs, the menu's density, one frame, the sound's clock.
// The sim command and the ride benchmark step the game through it alike.
class SimRide {
public:
    // Loads the options' first scene (the race unless --scene says otherwise)
    // into the session; the session must outlive the ride.
    SimRide(GameSession& session, const RunOptions& options, InputScript script);

    // A script line due in this frame that names no control stops the ride:
    // its "line N: ..." is returned and the frame is not run.
    std::optional<std::string> frame();
    long long framesDone() const { return frames_; }
    double frameTime() const { return frameTime_; }
    const InputScript& script() const { return script_; }

private:
    GameSession& session_;
    const RunOptions& options_;
    InputScript script_;
    ScriptedInput& input_;
    double frameTime_;
    long long frames_ = 0;
};

}  // namespace motolane
