/*
 * Checks how saved preferences and the desktop window keep each other in step. The first two tests
 * need no display: they read the opening size and the scene scale straight from a store in memory.
 * The last opens a real window and calls the same WindowSettings object once per simulated frame,
 * changing now the store, now the window, to see the change carried to the other side.
 */
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/frontend/SettingKeys.h"
#include "platform/common/GraphicsChoice.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/GlfwWindow.h"
#include "platform/desktop/WindowSettings.h"
#include "tests/render/MesaDrivers.h"

using namespace motolane;

TEST(WindowSettings, TheSavedSizeOpensTheWindowUnlessTheRunAskedForOne) {
    MemoryPreferenceStore prefs;
    EXPECT_EQ(WindowSettings::openingSize(prefs, 1280, 720), (std::pair{1280, 720})) << "nothing saved";
    prefs.setInt(SettingKeys::windowWidth, 1600);
    prefs.setInt(SettingKeys::windowHeight, 900);
    EXPECT_EQ(WindowSettings::openingSize(prefs, 1280, 720), (std::pair{1600, 900}));
    // The saved 1600 by 900 is still in the store here; a request other than 1280 by 720 passes it
    // over.
    EXPECT_EQ(WindowSettings::openingSize(prefs, 844, 390), (std::pair{844, 390})) << "--width and --height win";
    // The height stays at a usable 900, so one bad number is enough to drop the pair: the result
    // is 1280 by 720, not 1280 by 900.
    prefs.setInt(SettingKeys::windowWidth, 12);
    EXPECT_EQ(WindowSettings::openingSize(prefs, 1280, 720), (std::pair{1280, 720})) << "a damaged size is not used";
}

TEST(WindowSettings, GraphicsLowAndHighFixTheSceneScaleAndAutoLeavesItToTheScaler) {
    MemoryPreferenceStore prefs;
    EXPECT_FALSE(GraphicsChoice::sceneScale(prefs).has_value());
    for (const auto& [choice, scale] : {std::pair{"low", GraphicsChoice::lowSceneScale}, {"high", 1.0f}}) {
        prefs.setString(SettingKeys::graphics, choice);
        EXPECT_EQ(GraphicsChoice::sceneScale(prefs), scale) << choice;
    }
    prefs.setString(SettingKeys::graphics, "auto");
    EXPECT_FALSE(GraphicsChoice::sceneScale(prefs).has_value());
}

TEST(WindowSettings, FullScreenFollowsTheSwitchF11IsSavedAndAResizeIsRemembered) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    MemoryPreferenceStore prefs;
    GlfwWindow::Settings settings;
    settings.width = 800;
    settings.height = 450;
    GlfwWindow window(settings);
    ASSERT_TRUE(window.ok()) << window.error();
    WindowSettings follow;
    follow.frame(prefs, window);
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(prefs.getInt(SettingKeys::windowWidth), 0) << "the opening size is not a choice";

    prefs.setString(SettingKeys::fullScreen, "on");
    follow.frame(prefs, window);
    window.pollEvents();
    EXPECT_TRUE(window.fullscreen()) << "the settings' switch";
    // The store still says "on" at this point. The next frame must see that the window changed and
    // not the setting, and write "off" rather than go back to full screen.
    window.toggleFullscreen();  // what F11 does
    window.pollEvents();
    follow.frame(prefs, window);
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(prefs.getString(SettingKeys::fullScreen), "off") << "F11 is saved";

    glfwSetWindowSize(glfwGetCurrentContext(), 1000, 600);
    // A window system may apply a resize some time after the call, so events are polled until the
    // new width shows, at most 20 times.
    for (int i = 0; i < 20 && window.windowSize().first != 1000; ++i) window.pollEvents();
    follow.frame(prefs, window);
    EXPECT_EQ(prefs.getInt(SettingKeys::windowWidth), 1000);
    EXPECT_EQ(prefs.getInt(SettingKeys::windowHeight), 600);
}
