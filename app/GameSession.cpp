#include "app/GameSession.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/PlatformStorage.h"
#include "engine/ads/HouseAds.h"
#include "engine/audio/NullAudioService.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/device/OfflineDeviceServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/StreamLogSink.h"
#include "game/RulesVersion.h"
#include "game/ads/AdsManager.h"
#include "game/records/DailyRide.h"
#include "game/records/MemoryRecordStore.h"
#include "game/state/GameState.h"
#include "scenes/HouseAdCards.h"
#include "scenes/SceneList.h"

namespace motolane {

namespace {

// Where the log goes: a file if asked; never standard output when that carries JSON.
std::unique_ptr<LogSink> makeLogSink(const RunOptions& options) {
    if (options.logPath) return std::make_unique<StreamLogSink>(*options.logPath);
    if (options.command != RunOptions::Command::Sim) return PlatformStorage::windowLog();
    if (options.json) return nullptr;
    return std::make_unique<StreamLogSink>(stdout);
}

}  // namespace

std::optional<std::string> GameSession::logPathProblem(const RunOptions& options) {
    if (!options.logPath) return std::nullopt;
    const std::string& path = *options.logPath;
    const std::string cannot = "cannot write the log to '" + path + "': ";
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return cannot + "it is a folder";
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) return cannot + std::strerror(errno);
    // A device such as /dev/full opens but takes nothing; a file shows a full
    // disk only later, through logWriteProblem.
    bool writes = true;
    if (std::filesystem::is_character_file(path, error))
        writes = std::fputc('\n', file) != EOF && std::fflush(file) == 0;
    const int writeError = errno;
    std::fclose(file);
    if (!writes) return cannot + std::strerror(writeError);
    return std::nullopt;
}

std::optional<std::string> GameSession::logWriteProblem() const {
    if (logFile_ == nullptr || logFile_->writeError() == 0) return std::nullopt;
    return "cannot write the log to '" + logPath_ + "': " + std::strerror(logFile_->writeError());
}

GameSession::GameSession(const RunOptions& options, std::unique_ptr<PreferenceStore> prefs)
    : state_(std::make_unique<GameState>()),
      logSink_(makeLogSink(options)),
      log_(logSink_.get()),
      random_(options.seed),
      audio_(std::make_unique<NullAudioService>()),
      ads_(std::make_unique<HouseAds>(HouseAdCards::all(), AdsManager::placementCount)),
      offline_(options.offline) {
    if (options.logPath) {
        logFile_ = static_cast<StreamLogSink*>(logSink_.get());
        logPath_ = *options.logPath;
    }
    // A store given by the caller (tests) keeps its records in memory too.
    if (prefs) {
        records_ = std::make_unique<MemoryRecordStore>(prefs.get());
        prefs_ = std::move(prefs);
    } else {
        PlatformStorage::Stores stores = PlatformStorage::open(options, log_);
        prefs_ = std::move(stores.prefs);
        records_ = std::move(stores.records);
    }
    // The preferences' and the records' own notices, read as they are now.
    state_->storage.live = [this] {
        std::string notice = prefs_->storageNotice();
        const std::string records = records_ ? records_->notice() : std::string();
        if (!records.empty()) notice += (notice.empty() ? "" : "; ") + records;
        return notice;
    };
    state_->records.store = records_.get();
    if (options.date) state_->records.today = *DailyDate::parse(*options.date);
    if (options.daily) state_->records.daily = DailyRide::of(state_->records.today, RulesVersion::current);
    useDevice(std::make_unique<HeadlessDeviceServices>());
    state_->ads.adsForRun = options.ads;
    runtime_ = std::make_unique<Runtime>();
    input_ = std::make_unique<ScriptedInput>(*runtime_);
    leaderboard_ = PlatformStorage::openLeaderboard(options, log_);
    runtime_->services().wire({.prefs = prefs_.get(),
                               .audio = audio_.get(),
                               .device = device_.get(),
                               .log = &log_,
                               .random = &random_,
                               .input = input_.get(),
                               .session = state_.get(),
                               .leaderboard = leaderboard_.get()});
    ads_->attach(*runtime_);
    // Headless runs play into a silent backend: their sounds are made only if
    // a clip's length is asked for; a window's are made beside the start-up.
    SceneList::addTo(runtime_->scenes(), options.command != RunOptions::Command::Sim);
}

GameSession::~GameSession() {
    // The scene goes first: its sources and behaviours still talk to the
    // services. The input service only keeps a reference to the runtime.
    runtime_.reset();
    input_.reset();
    records_.reset();
    prefs_.reset();
}

void GameSession::useRecords(std::unique_ptr<RecordStore> records) {
    records_ = std::move(records);
    state_->records.store = records_.get();
}

void GameSession::useAudio(std::unique_ptr<AudioService> audio) {
    audio_ = std::move(audio);
    runtime_->services().useAudio(audio_.get());
}

void GameSession::useDevice(std::unique_ptr<DeviceServices> device) {
    device->setLog(log_);
    device_ = offline_ ? std::make_unique<OfflineDeviceServices>(std::move(device)) : std::move(device);
    device_->setLog(log_);
    if (runtime_) runtime_->services().useDevice(device_.get());
}

}  // namespace motolane
