#include "app/GameSession.h"

#include <cstdio>

#include "app/PlatformStorage.h"
#include "engine/ads/HouseAds.h"
#include "engine/audio/NullAudioService.h"
#include "engine/device/OfflineDeviceServices.h"
#include "engine/device/TestDeviceServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/StreamLogSink.h"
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

GameSession::GameSession(const RunOptions& options, std::unique_ptr<PreferenceStore> prefs)
    : state_(std::make_unique<GameState>()),
      logSink_(makeLogSink(options)),
      log_(logSink_.get()),
      random_(options.seed),
      audio_(std::make_unique<NullAudioService>()),
      ads_(std::make_unique<HouseAds>(HouseAdCards::all())),
      offline_(options.offline) {
    prefs_ = prefs ? std::move(prefs) : PlatformStorage::openPreferences(options, log_);
    useDevice(std::make_unique<TestDeviceServices>());
    state_->ads.adsForRun = options.ads;
    runtime_ = std::make_unique<Runtime>();
    input_ = std::make_unique<ScriptedInput>(*runtime_);
    Services& services = runtime_->services();
    services.prefs = prefs_.get();
    services.audio = audio_.get();
    services.device = device_.get();
    services.input = input_.get();
    services.session = state_.get();
    services.log = &log_;
    services.random = &random_;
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
    prefs_.reset();
}

void GameSession::useAudio(std::unique_ptr<AudioService> audio) {
    audio_ = std::move(audio);
    runtime_->services().audio = audio_.get();
}

void GameSession::useInput(std::unique_ptr<Input> input) {
    input_ = std::move(input);
    runtime_->services().input = input_.get();
}

void GameSession::useDevice(std::unique_ptr<DeviceServices> device) {
    device->setLog(log_);
    device_ = offline_ ? std::make_unique<OfflineDeviceServices>(std::move(device)) : std::move(device);
    device_->setLog(log_);
    if (runtime_) runtime_->services().device = device_.get();
}

}  // namespace motolane
