/*
 * Runs the game through the desktop window code and checks exit codes, messages, benchmark figures
 * and scripted input. The two failure tests need no display; the other two start a race in a
 * HeadlessRace, pass its runtime to DesktopApp::run and inspect the state left behind, and they
 * are skipped where there is a display problem. Tests that had an input service in place unhook it
 * at the end, before the input object goes away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include <unistd.h>

#include "app/ControlTable.h"
#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/race/GamePlayController.h"
#include "game/rider/BIKECamera.h"
#include "platform/desktop/DesktopApp.h"
#include "tests/platform/DisplayEnvironment.h"
#include "tests/render/MesaDrivers.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

TEST(DesktopApp, WithoutADisplayItFailsAndSaysWhy) {
    const motolane::testing::WithoutEnvironment noX("DISPLAY");
    const motolane::testing::WithoutEnvironment noWayland("WAYLAND_DISPLAY");
    ASSERT_TRUE(DesktopApp::displayProblem().has_value());
    Runtime runtime;
    Input input(runtime);
    // With an input wired, the run fails on the missing display and not on the missing input
    // service, which the next test covers.
    runtime.services().wire({.input = &input});
    ::testing::internal::CaptureStderr();
    const int result = DesktopApp::run(runtime, {}).exitCode;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    // The input is declared after the runtime and so destroyed before it; without this line the
    // runtime would be left with a pointer to a dead object.
    runtime.services().useInput(nullptr);
}

TEST(DesktopApp, NeedsAnInputServiceToFeed) {
    Runtime runtime;
    ::testing::internal::CaptureStderr();
    // This test is not skipped without a display, so the input has to be checked before the
    // display for this message to appear on such a machine too.
    EXPECT_EQ(DesktopApp::run(runtime, {}).exitCode, 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("input service"), std::string::npos);
}

TEST(DesktopApp, ABenchmarkRunsItsFramesAndReportsTheirTimes) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    motolane::testing::HeadlessRace headless(0);
    headless.start("single", "grass");
    Runtime& runtime = headless.runtime;
    // Past the start cover, once the race camera is on.
    for (int i = 0; i < 30; ++i) runtime.tick(1.0 / 60);
    DesktopOptions options;
    options.controls = controlTable();
    options.width = 320;
    options.height = 180;
    options.benchFrames = 6;
    int framesSeen = 0;
    options.beforeFrame = [&framesSeen](double) { ++framesSeen; };
    StartupTimes startup;
    // The session phase is marked here, while the other three names expected below are added by
    // the run to this same object, which must outlive it.
    startup.mark("session");
    options.startup = &startup;
    ::testing::internal::CaptureStdout();
    const auto outcome = DesktopApp::run(runtime, options);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(outcome.exitCode, 0);
    ASSERT_TRUE(outcome.bench.has_value());
    const auto& bench = *outcome.bench;
    EXPECT_EQ(framesSeen, 6);
    EXPECT_EQ(bench.frame.frames, 6);
    EXPECT_GE(bench.frame.worst, bench.frame.mean);
    EXPECT_GT(bench.frame.mean, 0.0);
    EXPECT_GT(bench.instances, 40);
    EXPECT_NE(printed.find("bench: 6 frames"), std::string::npos) << printed;
    // The way to the first frame, phase by phase, and the size the scene settled on.
    std::vector<std::string> phases;
    for (const auto& [phase, ms] : startup.phases()) phases.push_back(phase);
    EXPECT_EQ(phases, (std::vector<std::string>{"session", "window", "renderer", "first frame"}));
    EXPECT_NE(printed.find("bench: first frame "), std::string::npos) << printed;
    EXPECT_NE(printed.find("scene drawn at "), std::string::npos) << printed;
    EXPECT_GT(bench.sceneWidth, 0);
    // The scene may be drawn smaller than the 320 wide window, but not wider.
    EXPECT_LE(bench.sceneWidth, 320);
    // The 30 frames before the run and the 6 inside it make 36 steps of 1/60 s, or 0.6 s: a
    // benchmark frame advances the game by a fixed step, however long it takes to draw.
    EXPECT_NEAR(runtime.preciseTime(), 36.0 / 60.0, 1e-9);
    runtime.services().useInput(nullptr);
}

// The play command's path: a script's lines fed before each frame of the
// window game, with the desktop controls running as they do for a player.
TEST(DesktopApp, AScriptsTiltHoldsAndItsKeysReachTheDesktopKeys) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    motolane::testing::HeadlessRace headless(0);
    headless.start("single", "grass");
    Runtime& runtime = headless.runtime;
    ScriptedInput& input = headless.input;
    auto parsed = InputScript::parse("0.3 tilt 0.4\n0.5 key C\n1.5 key Escape\n");
    // The parse result is a variant, and std::get below would throw if it held the other
    // alternative.
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed));
    InputScript script = std::get<InputScript>(std::move(parsed));
    DesktopOptions options;
    options.controls = controlTable();
    options.width = 320;
    options.height = 180;
    options.samples = 0;
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same picture.
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("motolane-script-" + std::to_string(::getpid()) + ".png");
    options.screenshotPath = shot.string();
    // Later than the last script line at 1.5 s, so that all three lines have come due before the
    // picture is taken.
    options.screenshotSeconds = 2.0;
    options.beforeFrame = [&](double played) { ScriptPlayer::performDue(script, played, input); };
    ASSERT_EQ(DesktopApp::run(runtime, options).exitCode, 0);
    std::filesystem::remove(shot);
    GamePlayController* race = nullptr;
    for (GameObject* o : runtime.objects()) {
        if (auto* g = o->getComponent<GamePlayController>()) race = g;
    }
    ASSERT_NE(race, nullptr);
    EXPECT_FLOAT_EQ(input.accelerationX(), 0.4f) << "the tilt holds";
    // Held for most of a second and a half, the tilt took the bike well over.
    EXPECT_GT(race->playerObj->transform().position().x, 3.24f + 5.0f);
    EXPECT_EQ(race->bikeScript->camIndex, 1) << "C clicked the view button";
    EXPECT_EQ(runtime.timeScale(), 0.0f) << "Escape clicked pause";
    runtime.services().useInput(nullptr);
}
