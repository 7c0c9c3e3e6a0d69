#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/ControlTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/PaceSource.h"
#include "game/state/SceneNames.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "render/SceneCollector.h"
#include "render/SpeedStreaks.h"
#include "scenes/SceneList.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

CameraView chaseView() {
    return SceneCollector::viewOf({0, 4, -8}, Quat::fromEuler(10, 0, 0), 60.0f, 0.3f, 1000.0f, 16.0f / 9.0f);
}

// Pixels of a picture that differ from another's by more than a trace, in a
// region given in fractions of the picture (x from the left, y from the top).
int differingPixels(const PngFile::Image& a, const PngFile::Image& b, double x0, double y0, double x1, double y1) {
    int count = 0;
    for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); ++y) {
        for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
            int diff = 0;
            for (int c = 0; c < 3; ++c) diff += std::abs(int{a.rgba[at + c]} - int{b.rgba[at + c]});
            if (diff > 12) ++count;
        }
    }
    return count;
}

// The same ride twice, frame for frame; in the second the bike's pace source
// is switched off on the last frame, so the renderer finds no bike and draws
// no streaks: the two pictures differ by the streaks alone.
class SpeedStreaksScreenshotTest : public motolane::testing::ScreenshotFixture {
protected:
    PngFile::Image ride(bool throttle, double seconds, bool hideBike) {
        motolane::testing::HeadlessRace race;
        race.choose("single", "desert");
        race.session.state.race.trafficdensity = 0;
        race.runtime.loadSceneNow(SceneList::race);
        Runtime& runtime = race.runtime;
        ScriptedInput& input = race.input;
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        options.screenshotPath = (directory / ("streaks" + std::to_string(++shots) + ".png")).string();
        options.screenshotSeconds = seconds;
        const auto frames = std::llround(seconds / options.fixedFrameTime);
        long long frame = 0;
        options.beforeFrame = [&](double played) {
            if (throttle && played >= 0.5 && played < 0.5 + options.fixedFrameTime)
                input.pressControl(ButtonName::throttle);
            if (++frame == frames && hideBike) {
                GameObject* bike = runtime.findWithTag(Tag::Player);
                if (bike != nullptr) bike->getComponent<PaceSource>()->setEnabled(false);
            }
        };
        EXPECT_EQ(DesktopApp::run(runtime, options).exitCode, 0);
        speed = race.session.state.race.speed;
        return PngFile::read(*options.screenshotPath);
    }

    int shots = 0;
    float speed = 0.0f;
};

}  // namespace

TEST(SpeedStreaksTest, NoneAtTheStartingPaceAndAllOfThemNearTheTop) {
    const CameraView view = chaseView();
    std::vector<float> points;
    // carSpeed 2.5 x turnSpeed 25: the start of every ride.
    EXPECT_EQ(SpeedStreaks::paceOf(62.5f), 0.0f);
    SpeedStreaks::build(view, SpeedStreaks::paceOf(62.5f), 3.0f, points);
    EXPECT_TRUE(points.empty());
    struct Case {
        float speed;
        std::size_t streaks;
    };
    for (const Case c :
         {Case{SpeedStreaks::fullSpeed, SpeedStreaks::maxStreaks}, Case{400.0f, SpeedStreaks::maxStreaks},
          Case{(SpeedStreaks::calmSpeed + SpeedStreaks::fullSpeed) / 2, SpeedStreaks::maxStreaks / 2}}) {
        SpeedStreaks::build(view, SpeedStreaks::paceOf(c.speed), 3.0f, points);
        EXPECT_EQ(points.size(), c.streaks * SpeedStreaks::floatsPerStreak) << c.speed;
    }
}

TEST(SpeedStreaksTest, StreaksKeepToTheEdgesAndMoveOutwardsWithTime) {
    const CameraView view = chaseView();
    std::vector<float> before;
    std::vector<float> after;
    SpeedStreaks::build(view, 1.0f, 3.0f, before);
    SpeedStreaks::build(view, 1.0f, 3.02f, after);
    ASSERT_EQ(before.size(), after.size());
    int outwards = 0;
    for (std::size_t i = 0; i < before.size(); i += 3) {
        // Clear of the middle of the picture, where the road and the bike are.
        EXPECT_GT(std::abs(before[i]), 0.3f) << "point " << i / 3;
        EXPECT_GE(before[i + 2], 0.0f);
        EXPECT_LE(before[i + 2], 1.0f);
    }
    // The head of each streak (its first point) runs outwards.
    for (std::size_t i = 0; i < before.size(); i += SpeedStreaks::floatsPerStreak) {
        if (std::abs(after[i]) > std::abs(before[i])) ++outwards;
    }
    // All but a streak or two that start over in that moment.
    EXPECT_GE(outwards, SpeedStreaks::maxStreaks - 2);
}

TEST_F(SpeedStreaksScreenshotTest, TheRoadsideStreamsPastAtSpeedAndStandsStillAtTheStart) {
    const PngFile::Image fast = ride(true, 7.0, false);
    const float fastSpeed = speed;
    const PngFile::Image fastPlain = ride(true, 7.0, true);
    EXPECT_GT(fastSpeed, 140.0f);
    // The streaks light the left and right edges, and leave the middle (the
    // road ahead and the bike) and the speed at the bottom untouched.
    EXPECT_GT(differingPixels(fast, fastPlain, 0.0, 0.1, 0.3, 0.9), 300);
    EXPECT_GT(differingPixels(fast, fastPlain, 0.7, 0.1, 1.0, 0.9), 300);
    EXPECT_EQ(differingPixels(fast, fastPlain, 0.35, 0.0, 0.65, 1.0), 0);

    const PngFile::Image start = ride(false, 3.0, false);
    EXPECT_NEAR(speed, 40.0f, 0.5f);
    const PngFile::Image startPlain = ride(false, 3.0, true);
    EXPECT_EQ(differingPixels(start, startPlain, 0.0, 0.0, 1.0, 1.0), 0);
    if (HasFailure()) std::printf("pictures kept in %s\n", directory.string().c_str());
}
