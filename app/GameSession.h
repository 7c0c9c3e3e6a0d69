#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/RunOptions.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/LeaderboardService.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/services/LogSink.h"
#include "engine/services/Random.h"

namespace motolane {

class AudioService;
class DeviceServices;
class GameState;
class HouseAds;
class RecordStore;
class StreamLogSink;

// The runtime with its services wired up for one run of the program: the log
// sink, the preference file, the seed, the scene list, and the backends of
// input, sound, device and ads. Headless backends unless the caller swaps in
// others before the first frame.
class GameSession {
public:
    // Without a store of its own the session opens the platform's saved progress.
    explicit GameSession(const RunOptions& options, std::unique_ptr<PreferenceStore> prefs = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Why the file given by --log cannot take the log, checked before a run.
    static std::optional<std::string> logPathProblem(const RunOptions& options);
    // Set once a line could not be written to that file (a full disk).
    std::optional<std::string> logWriteProblem() const;

    Runtime& runtime() { return *runtime_; }
    PreferenceStore& prefs() { return *prefs_; }
    // The session's input is scripted: --script and replays press its controls
    // by name, and a window's controls feed it as any input.
    ScriptedInput& input() { return *input_; }
    GameState& state() { return *state_; }
    HouseAds& ads() { return *ads_; }
    RecordStore& records() { return *records_; }
    // The --server client; none without one.
    LeaderboardService* leaderboard() { return leaderboard_.get(); }
    void useRecords(std::unique_ptr<RecordStore> records);
    // Replaces a headless backend with a platform one; the session keeps it alive.
    void useAudio(std::unique_ptr<AudioService> audio);
    void useDevice(std::unique_ptr<DeviceServices> device);

private:
    // Declared first: it outlives the scene whose behaviours read it.
    std::unique_ptr<GameState> state_;
    std::unique_ptr<LogSink> logSink_;
    StreamLogSink* logFile_ = nullptr;  // the sink above when --log names a file
    std::string logPath_;
    Log log_;
    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    // After the preferences: it may pay coins into them.
    std::unique_ptr<RecordStore> records_;
    std::unique_ptr<AudioService> audio_;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<HouseAds> ads_;
    std::unique_ptr<LeaderboardService> leaderboard_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<ScriptedInput> input_;
    bool offline_ = false;
};

}  // namespace motolane
