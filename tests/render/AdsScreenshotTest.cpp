/*
 * Renders a race with house ads attached and judges the pictures by the average colour of chosen
 * rectangles, given as fractions of the width and height. A first ride leaves the ads alone and
 * shows the banner; a second asks for a rewarded video and shows the card over the dimmed road.
 * Both go through one helper, which builds a new race each time and reads back the picture the run
 * saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

#include "app/ControlTable.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Runtime.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "game/ads/AdsManager.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "scenes/HouseAdCards.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;
using motolane::testing::statsOf;

namespace {

// Pictures of a ride with its house ads, 3 s in, through the game's --screenshot path.
class AdsScreenshotTest : public motolane::testing::ScreenshotFixture {
protected:
    // The optional change is called before every frame, so it must check for itself whether there
    // is anything to do. Device and ads are declared ahead of the race and so outlive the runtime
    // that uses them.
    PngFile::Image ride(const std::function<void(HouseAds&)>& change = {}) {
        HeadlessDeviceServices device;
        HouseAds ads{HouseAdCards::all(), AdsManager::placementCount};
        motolane::testing::HeadlessRace race;
        Runtime& runtime = race.runtime;
        runtime.services().wire({.device = &device});
        ads.attach(runtime);
        race.start("single", "grass");
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        // The counter gives each ride of a test its own file, so the second picture does not
        // overwrite the first.
        const std::string path = (directory / ("ads" + std::to_string(++shots) + ".png")).string();
        options.screenshotPath = path;
        options.screenshotSeconds = 3.0;
        options.beforeFrame = [&](double) {
            if (change) change(ads);
        };
        EXPECT_EQ(DesktopApp::run(runtime, options).exitCode, 0);
        return PngFile::read(path);
    }

    int shots = 0;
};

}  // namespace

TEST_F(AdsScreenshotTest, TheRaceBannerSitsTopLeftAndARewardedPanelCoversTheRide) {
    const PngFile::Image riding = ride();
    // The strip's dark blue in the top-left corner, above the road and clear of the score bar.
    const auto banner = statsOf(riding, 0.01, 0.015, 0.18, 0.055);
    // Its gold headline, large enough to read on a phone, takes a share of the strip.
    EXPECT_GT(banner.blue + 0.03, banner.red);
    EXPECT_LT(banner.brightness(), 0.3);

    const PngFile::Image rewarded = ride([](HouseAds& ads) {
        // Runs every frame; the busy check keeps it from asking for another video while the card
        // is up.
        if (!ads.screen().fullScreenBusy() && ads.video().isReady("rewardedVideo")) ads.video().show("rewardedVideo");
    });
    const auto backdrop = statsOf(rewarded, 0.0, 0.3, 0.15, 0.7);
    EXPECT_LT(backdrop.brightness(), 0.12) << "the ride is dimmed behind the card";
    const auto title = statsOf(rewarded, 0.35, 0.32, 0.65, 0.40);
    EXPECT_GT(title.red, title.blue) << "the card's headline is drawn in gold";
    // Only a narrow piece at the bar's left end is sampled, because little of it is filled so
    // early.
    const auto progress = statsOf(rewarded, 0.24, 0.68, 0.27, 0.70);
    EXPECT_GT(progress.red, 0.5) << "the countdown bar has started to fill";
}
