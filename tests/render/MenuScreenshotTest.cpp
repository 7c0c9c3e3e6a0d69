/*
 * Takes pictures of the menu through the desktop's screenshot path and judges them by colour
 * statistics and by counts of changed pixels. For each picture the fixture builds a new session,
 * plays the timed taps and reads the PNG back. Regions are fractions of the picture in the order
 * left, top, right, bottom, so moving a part of the menu means moving its region here. Where a
 * test compares two pictures, they differ in their seeds or taps alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/ControlTable.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "scenes/SceneList.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"
#include "tests/support/SessionServices.h"

using namespace motolane;
using motolane::testing::changedPixels;
using motolane::testing::statsOf;

namespace {

using Taps = std::vector<std::pair<double, std::string>>;

// Pictures of the menu scene through the game's --screenshot path, after a
// few taps like a player's.
class MenuScreenshotTest : public motolane::testing::ScreenshotFixture {
protected:
    PngFile::Image menu(const Taps& taps, double seconds, const std::vector<std::pair<std::string, int>>& seeds = {}) {
        motolane::testing::SessionServices session{1};
        // Declared before the runtime, which is handed pointers to it and to the audio service, so
        // both outlive it. The input is built from the runtime and has to come after.
        MemoryPreferenceStore prefs;
        prefs.setInt("lastscore", 12840);
        // Written after the default score, so a seed with the same key replaces it, and before the
        // scene loads, so the menu finds the values from its start.
        for (const auto& [key, value] : seeds) prefs.setInt(key, value);
        NullAudioService audio;
        Runtime runtime;
        ScriptedInput input(runtime);
        session.handTo(runtime, {.prefs = &prefs, .audio = &audio, .input = &input});
        SceneList::addTo(runtime.scenes());
        runtime.loadSceneNow(SceneList::mainmenu);
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        // The counter gives each picture of a test its own file.
        const std::string path = (directory / ("menu" + std::to_string(++shots) + ".png")).string();
        options.screenshotPath = path;
        options.screenshotSeconds = seconds;
        std::size_t next = 0;
        options.beforeFrame = [&](double at) {
            // Sends each tap once, on the first frame at or after its time. Taps must be in time
            // order, since the loop stops at the first one not yet due. The small margin absorbs
            // rounding: at 1.2999999999 a tap set for 1.3 is sent.
            for (; next < taps.size() && taps[next].first <= at + 1e-9; ++next) {
                EXPECT_TRUE(input.tapControl(taps[next].second)) << taps[next].second;
            }
        };
        EXPECT_EQ(DesktopApp::run(runtime, options).exitCode, 0);
        PngFile::Image image = PngFile::read(path);
        EXPECT_EQ(image.width, options.width);
        return image;
    }

    int shots = 0;
};

// Red must be strong and well above blue: red 0.9 with blue 0.3 passes, while white, with both at
// 1, does not. Green is not looked at.
bool gold(const motolane::testing::RegionStats& s) { return s.red > 0.5 && s.red > s.blue + 0.3; }

}  // namespace

TEST_F(MenuScreenshotTest, TheHomeScreenShowsTheTitlePlayAndTheCoins) {
    const PngFile::Image home = menu({}, 1.5);
    ASSERT_FALSE(home.rgba.empty());
    const auto title = statsOf(home, 0.3, 0.17, 0.7, 0.3);
    EXPECT_GT(title.red, title.blue + 0.15) << "a gold title";
    const auto play = statsOf(home, 0.4, 0.5, 0.6, 0.6);
    EXPECT_GT(play.green, play.red + 0.2) << "a green play button";
    EXPECT_TRUE(gold(statsOf(home, 0.8, 0.05, 0.815, 0.085))) << "the coin of the total, top right";
    // Compares the strip with the one just below it, so the figures are told from their background
    // without a fixed brightness.
    EXPECT_GT(statsOf(home, 0.84, 0.05, 0.9, 0.085).red, statsOf(home, 0.84, 0.12, 0.9, 0.16).red + 0.1)
        << "its figures";
}

TEST_F(MenuScreenshotTest, TheGarageShowsALockedBikeUnderItsPadlockWithItsPrice) {
    const PngFile::Image locked = menu({{0.1, "garage"}, {1.3, "next"}, {1.4, "next"}}, 2.5);
    ASSERT_FALSE(locked.rgba.empty());
    // The padlock above the bike, and the price with its unlock button in the bottom bar.
    EXPECT_TRUE(gold(statsOf(locked, 0.48, 0.1, 0.52, 0.17)));
    EXPECT_TRUE(gold(statsOf(locked, 0.48, 0.87, 0.49, 0.91))) << "the coin of the price";
    EXPECT_TRUE(gold(statsOf(locked, 0.64, 0.86, 0.74, 0.93))) << "the unlock button";
    // The bike on its turntable: many colours in the middle of the stage.
    EXPECT_GT(motolane::testing::distinctColours(locked), 2000u);
    const auto stage = statsOf(locked, 0.3, 0.25, 0.7, 0.75);
    EXPECT_GT(stage.saturation, 0.05);
}

TEST_F(MenuScreenshotTest, TheLocationsShowPadlocksUntilBought) {
    const Taps toLocations{{0.1, "garage"}, {1.3, "mode"}, {2.5, "single"}};
    const PngFile::Image locked = menu(toLocations, 4.0);
    const PngFile::Image bought = menu(toLocations, 4.0, {{"loc1", 1}, {"loc2", 1}, {"loc3", 1}, {"loc4", 1}});
    ASSERT_FALSE(locked.rgba.empty());
    // The city's card is the same either way; the desert's padlock goes once bought.
    EXPECT_EQ(changedPixels(locked, bought, 0.07, 0.3, 0.26, 0.68), 0u);
    EXPECT_TRUE(gold(statsOf(locked, 0.38, 0.33, 0.42, 0.42)));
    EXPECT_GT(changedPixels(locked, bought, 0.3, 0.27, 0.5, 0.7), 10000u);
}

TEST_F(MenuScreenshotTest, TheSettingsFrameTheSwitchesInForce) {
    const PngFile::Image on = menu({{0.1, "setting"}}, 1.0);
    // Both pictures are taken at 1.0 s, after the last tap, so they differ by the two switches and
    // not by the moment.
    const PngFile::Image off = menu({{0.1, "setting"}, {0.3, "musicoff"}, {0.4, "soundoff"}}, 1.0);
    ASSERT_FALSE(on.rgba.empty());
    // The gold frame moves from ON to OFF in both rows; the rest of the panel stays.
    EXPECT_GT(changedPixels(on, off, 0.49, 0.35, 0.74, 0.6), 2000u);
    EXPECT_EQ(changedPixels(on, off, 0.26, 0.15, 0.45, 0.3), 0u);
}
