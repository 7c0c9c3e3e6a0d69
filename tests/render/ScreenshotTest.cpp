#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "render/demo/DemoScene.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotProbe.h"

using namespace motolane;
using motolane::testing::statsOf;

namespace {

// Screenshots of the demo ride through the desktop app's --screenshot path.
// They need a display: run them under xvfb-run (Mesa's llvmpipe draws); with
// no display they are skipped.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
        motolane::testing::keepMesaDriversLoaded();
        directory = std::filesystem::temp_directory_path() /
                    ("motolane-shots-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        if (!HasFailure() && !directory.empty()) std::filesystem::remove_all(directory);
    }

    PngFile::Image shoot(const std::string& environment, const std::function<void(Runtime&)>& change = {}) {
        Runtime runtime;
        Input input(runtime);
        runtime.services().input = &input;
        DemoScene::build(runtime, {.environment = environment});
        if (change) change(runtime);
        DesktopOptions options;
        const std::string path = (directory / (environment + std::to_string(++shots) + ".png")).string();
        options.screenshotPath = path;
        options.screenshotSeconds = 0.5;
        EXPECT_EQ(DesktopApp::run(runtime, options), 0);
        runtime.services().input = nullptr;
        PngFile::Image image = PngFile::read(path);
        EXPECT_EQ(image.width, options.width) << path;
        EXPECT_EQ(image.height, options.height) << path;
        return image;
    }

    std::filesystem::path directory;
    int shots = 0;
};

}  // namespace

TEST_F(ScreenshotTest, TheRoadRunsUpTheLowerMiddleWithItsLaneMarkings) {
    const PngFile::Image image = shoot("city");
    ASSERT_FALSE(image.rgba.empty());
    // Between the on-screen buttons, below the horizon: grey asphalt...
    const auto road = statsOf(image, 0.3, 0.55, 0.7, 0.78);
    EXPECT_LT(road.saturation, 0.12) << "not grey";
    EXPECT_GT(road.brightness(), 0.15);
    EXPECT_LT(road.brightness(), 0.65);
    // ...with white paint on it.
    EXPECT_GT(road.white, 0.01);
    // The sides of the picture are not road.
    const auto side = statsOf(image, 0.0, 0.3, 0.08, 0.6);
    EXPECT_GT(std::abs(side.brightness() - road.brightness()) + side.saturation, 0.08);
    EXPECT_GT(motolane::testing::distinctColours(image), 2000u);
}

TEST_F(ScreenshotTest, TheHudTextIsDrawn) {
    const PngFile::Image with = shoot("city");
    const PngFile::Image without = shoot("city", [](Runtime& runtime) {
        runtime.find("speed")->getComponent<Text>()->text.clear();
    });
    ASSERT_FALSE(with.rgba.empty());
    ASSERT_FALSE(without.rgba.empty());
    // The speed reads in the lower right, above the throttle button.
    EXPECT_GT(motolane::testing::changedPixels(with, without, 0.7, 0.6, 1.0, 0.8), 1500u);
    // Nothing else changes.
    EXPECT_EQ(motolane::testing::changedPixels(with, without, 0.0, 0.0, 0.6, 1.0), 0u);
}

TEST_F(ScreenshotTest, TwoEnvironmentsLookDifferent) {
    const PngFile::Image city = shoot("city");
    const PngFile::Image desert = shoot("desert");
    ASSERT_FALSE(city.rgba.empty());
    ASSERT_FALSE(desert.rgba.empty());
    // Beside the road: grass and towers in the city, sand in the desert.
    const auto cityVerge = statsOf(city, 0.0, 0.3, 0.2, 0.7);
    const auto desertVerge = statsOf(desert, 0.0, 0.3, 0.2, 0.7);
    EXPECT_GT(desertVerge.red - desertVerge.blue, cityVerge.red - cityVerge.blue + 0.1);
    EXPECT_GT(motolane::testing::changedPixels(city, desert, 0.0, 0.0, 1.0, 1.0),
              static_cast<std::size_t>(city.width * city.height / 4));
}
