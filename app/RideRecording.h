#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/RunOptions.h"
#include "engine/replay/Replay.h"
#include "engine/replay/ReplayRecorder.h"

namespace motolane {

class GameSession;

// The recording of one run of the command line: what it starts from, taken
// just before its first scene is built, and its inputs from there on. The
// other way round, the options that start a re-ride of a replay.
class RideRecording {
public:
    // Seeds the options' preferences (so the start holds them) and attaches a
    // recorder to the session's input; call it before the first scene loads.
    RideRecording(const RunOptions& options, GameSession& session, const char* defaultScene);
    ~RideRecording();
    RideRecording(const RideRecording&) = delete;
    RideRecording& operator=(const RideRecording&) = delete;

    // The ride so far, as many frames as the runtime has run.
    Replay replay() const;
    // Writes replay() to the path; the reason when it cannot.
    std::optional<std::string> write(const std::string& path) const;

    static ReplayStart startOf(const RunOptions& options, GameSession& session, const char* defaultScene);
    // Headless options that start the replay's ride the way it started.
    static RunOptions optionsOf(const ReplayStart& start);

private:
    GameSession& session_;
    ReplayRecorder recorder_;
};

}  // namespace motolane
