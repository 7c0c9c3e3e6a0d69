#include "app/GameSession.h"

#include <cstdio>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/StreamLogSink.h"

namespace motolane {

namespace {

// Where the log goes: a file if asked; never standard output when that carries JSON.
std::unique_ptr<LogSink> makeLogSink(const RunOptions& options) {
    if (options.logPath) return std::make_unique<StreamLogSink>(*options.logPath);
    if (options.json) return nullptr;
    return std::make_unique<StreamLogSink>(stdout);
}

}  // namespace

GameSession::GameSession(const RunOptions& options) : logSink_(makeLogSink(options)) {
    Log::setSink(logSink_.get());
    Random::seed(options.seed);
    prefs_ = std::make_unique<SqlitePreferenceStore>(options.prefsPath.value_or(SqlitePreferenceStore::defaultPath()));
    runtime_ = std::make_unique<Runtime>();
    runtime_->services().prefs = prefs_.get();
}

GameSession::~GameSession() {
    runtime_.reset();
    prefs_.reset();
    Log::setSink(nullptr);
}

}  // namespace motolane
