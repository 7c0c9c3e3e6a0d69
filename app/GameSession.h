#pragma once

#include <memory>

#include "app/RunOptions.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/LogSink.h"

namespace motolane {

// The runtime with its services wired up for one run of the program: the log
// sink, the preference file, the seed and the scene list.
class GameSession {
public:
    explicit GameSession(const RunOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Runtime& runtime() { return *runtime_; }
    PreferenceStore& prefs() { return *prefs_; }

private:
    std::unique_ptr<LogSink> logSink_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace motolane
