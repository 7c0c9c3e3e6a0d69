#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "app/ControlTable.h"
#include "app/GameSession.h"
#include "app/SimRide.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"

using namespace motolane;

namespace {

// The same moment of a ride drawn with its scene at full size and at half
// size: the picture keeps the window's size, the UI stays as sharp as before.
class SceneScaleScreenshotTest : public motolane::testing::ScreenshotFixture {
protected:
    PngFile::Image shoot(float sceneScale) {
        RunOptions ride;
        ride.command = RunOptions::Command::Sim;
        ride.json = true;
        ride.seed = 3;
        ride.prefsPath = (directory / ("prefs" + std::to_string(++shots) + ".sqlite")).string();
        GameSession session(ride);
        SimRide sim(session, ride, InputScript{});
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        options.screenshotPath = (directory / ("scale" + std::to_string(shots) + ".png")).string();
        options.screenshotSeconds = 2.0;
        options.screenshotSceneScale = sceneScale;
        EXPECT_EQ(DesktopApp::run(session.runtime(), options).exitCode, 0);
        PngFile::Image image = PngFile::read(*options.screenshotPath);
        EXPECT_EQ(image.width, options.width);
        EXPECT_EQ(image.height, options.height);
        return image;
    }

    int shots = 0;
};

}  // namespace

TEST_F(SceneScaleScreenshotTest, AHalfSizeSceneFillsThePictureAndLeavesTheUiSharp) {
    const PngFile::Image full = shoot(1.0f);
    const PngFile::Image half = shoot(0.5f);
    ASSERT_FALSE(full.rgba.empty());
    ASSERT_FALSE(half.rgba.empty());
    // The road is still there, scaled up over the whole picture.
    const auto road = motolane::testing::statsOf(half, 0.3, 0.55, 0.7, 0.75);
    EXPECT_LT(road.saturation, 0.12);
    EXPECT_GT(road.white, 0.005);
    const auto fullRoad = motolane::testing::statsOf(full, 0.3, 0.55, 0.7, 0.75);
    EXPECT_NEAR(road.brightness(), fullRoad.brightness(), 0.05);
    // Softer: fewer distinct colours than the full-size scene, not a blank.
    EXPECT_GT(motolane::testing::distinctColours(half), 500u);
    // The UI is drawn at full size on top: its opaque buttons (lower corners) match.
    for (double x0 : {0.0, 0.8}) {
        const std::size_t region = static_cast<std::size_t>(0.2 * full.width * 0.15 * full.height);
        EXPECT_LT(motolane::testing::changedPixels(full, half, x0, 0.85, x0 + 0.2, 1.0), region / 10) << x0;
    }
}
