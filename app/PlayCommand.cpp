#include "app/PlayCommand.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/ControlTable.h"
#include "app/FilmLauncher.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/InstalledData.h"
#include "app/LateralSteps.h"
#include "app/PlatformStorage.h"
#include "app/RecordsWiring.h"
#include "app/RideRecording.h"
#include "app/RunSummary.h"
#include "app/SceneStart.h"
#include "app/ScriptPlayer.h"
#include "app/SimCommand.h"
#include "engine/input/ScriptedInput.h"
#include "game/state/GameState.h"
#include "platform/common/DesktopAudio.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/native/device/DesktopDeviceServices.h"
#include "platform/native/device/PosixProcessLauncher.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "scenes/SceneList.h"

namespace motolane {

namespace {

// How long the window stays open to say which changes could not be saved.
constexpr double unsavedNoticeSeconds = 4.0;

DesktopOptions desktopOptions(const RunOptions& options) {
    DesktopOptions desktop;
    desktop.controls = controlTable();
    desktop.fontDirectory = InstalledData::fontDirectory();
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.samples = options.samples;
    desktop.screenshotPath = options.screenshotPath;
    desktop.screenshotSeconds = options.at;
    desktop.benchFrames = options.benchFrames;
    desktop.benchSceneScale = options.sceneScale;
    desktop.screenshotSceneScale = options.sceneScale.value_or(1.0f);
    desktop.fixedFrameTime = 1.0 / options.fps;
    return desktop;
}

}  // namespace

int PlayCommand::run(const RunOptions& options) {
    StartupTimes startup;
    const bool fixedRun = options.screenshotPath || options.benchFrames;
    if (auto problem = DesktopApp::displayProblem()) {
        if (fixedRun) {
            std::cerr << "motolane: " << *problem << '\n';
            return 1;
        }
        std::cerr << "motolane: " << *problem << "; running headless for 10 s instead\n";
        RunOptions headless = options;
        headless.seconds = headless.seconds > 0 ? headless.seconds : 10.0;
        if (options.command == RunOptions::Command::Window && !headless.scene) headless.scene = "splash";
        return SimCommand::run(headless);
    }
    InputScript script;
    if (auto problem = SimCommand::loadScript(options, script)) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    if (auto problem = GameSession::logPathProblem(options)) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    GameSession session(options);
    session.useAudio(DesktopAudio::create(session.runtime().log()));
    session.useDevice(std::make_unique<DesktopDeviceServices>());
    startup.mark("session");
    Runtime& runtime = session.runtime();
    // The game opens on its splash; play starts a ride straight away.
    const bool window = options.command == RunOptions::Command::Window;
    const char* firstScene = window ? "splash" : "race";
    // Every ride is recorded: the records keep a ride with its replay, for its ghost and WATCH.
    auto recording = std::make_unique<RideRecording>(options, session, firstScene);
    // Beside the preferences, the last and the best replay of each mode and location.
    std::optional<ReplayFolder> folder;
    if (auto path = PlatformStorage::replaysFolder(options); path && !options.screenshotPath && !options.benchFrames) {
        folder.emplace(*path);
    }
    RecordsWiring::attach(session, *recording, std::move(folder));
    // WATCH on the records screen opens the kept ride as a film in a window of its own.
    PosixProcessLauncher films;
    FilmLauncher film(
        films,
        std::filesystem::path(options.prefsPath.value_or(SqlitePreferenceStore::defaultPath())).parent_path().string(),
        runtime.log(), &session.input());
    session.state().records.watch = [&film](const RideRecord& ride) { film.watch(ride); };
    runtime.loadSceneNow(SceneStart::apply(options, session.prefs(), session.state(), firstScene));
    startup.mark("scene");
    DesktopOptions desktop = desktopOptions(options);
    desktop.startup = &startup;
    ScriptedInput& input = session.input();
    desktop.beforeFrame = [&](double seconds) {
        if (auto problem = ScriptPlayer::performDue(script, seconds, input)) {
            std::cerr << "motolane: script " << *options.scriptPath << ": " << *problem << '\n';
        }
        if (options.density) session.state().race.trafficdensity = *options.density;
    };
    // --seconds ends the window after that much game time, as a sim ride ends.
    const auto lastFrame = static_cast<std::uint64_t>(std::llround(options.seconds * 60.0));
    LateralSteps steps;
    desktop.afterFrame = [&] {
        steps.observe(runtime);
        return lastFrame == 0 || runtime.frameCount() < lastFrame;
    };
    // What could not be saved is said in the window's last seconds as well as on stderr.
    std::optional<std::string> unsaved;
    desktop.beforeClose = [&] {
        unsaved = session.prefs().saveBeforeExit();
        if (unsaved->empty()) return 0.0;
        session.state().storage.notice = *unsaved;
        runtime.log().line("window: stays open to say: " + *unsaved);
        return unsavedNoticeSeconds;
    };
    const int exitCode = DesktopApp::run(runtime, desktop).exitCode;
    if (options.recordPath && exitCode == 0) {
        if (auto problem = recording->write(*options.recordPath)) {
            std::cerr << "motolane: " << *problem << '\n';
            return 2;
        }
    }
    if (options.json && exitCode == 0 && !fixedRun) std::cout << RunSummary::of(session, &steps).dump() << std::endl;
    if (!unsaved) unsaved = session.prefs().saveBeforeExit();
    if (!unsaved->empty()) std::cerr << "motolane: " << *unsaved << '\n';
    if (auto problem = session.logWriteProblem()) {
        std::cerr << "motolane: " << *problem << '\n';
        return 2;
    }
    return exitCode;
}

}  // namespace motolane
