/*
 * Rides a race to its pause panel, opens the ride settings there and checks that a choice takes
 * hold in the same ride. PausedRide does the common steps; each test then clicks controls through
 * the scripted input and looks at the stored preference or at the elements on screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIElement.h"
#include "game/frontend/SettingKeys.h"
#include "game/state/SceneNames.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

struct PausedRide {
    // A constructor cannot use the ASSERT_ macros, so a failed click here is recorded and the test
    // body still runs.
    PausedRide() {
        race.input.setScreenSize({844, 390});
        race.start("single", "grass");
        tick(30);
        EXPECT_TRUE(race.input.clickControl(ButtonName::pause));
        tick(1);
        EXPECT_TRUE(race.input.clickControl("ridesettings")) << "the pause panel reaches the settings";
        tick(1);
    }
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) race.runtime.tick(1.0 / 60.0);
    }
    // The element must be on screen, as a missing one would be a null pointer here.
    Rect rectOf(const char* name) { return race.input.ui().findElement(name)->screenRect(); }

    motolane::testing::HeadlessRace race;
};

}  // namespace

TEST(RideSettings, LeftHandedFromThePauseMovesTheThumbsAtOnce) {
    PausedRide ride;
    const Rect before = ride.rectOf("throttle");
    ASSERT_TRUE(ride.race.input.clickControl("lefthandedon"));
    const Rect after = ride.rectOf("throttle");
    // Mirrored across the 844-wide screen: a right edge at 800 becomes a left edge at 44.
    EXPECT_NEAR(after.min.x, 844.0f - before.max.x, 0.01f);
    EXPECT_EQ(ride.race.prefs.getString(SettingKeys::leftHanded), "on");
    ASSERT_TRUE(ride.race.input.clickControl("lefthandedoff"));
    EXPECT_EQ(ride.rectOf("throttle"), before);
}

TEST(RideSettings, ChoosingTouchMidRideBringsThePadAndTiltPutsItAway) {
    PausedRide ride;
    EXPECT_EQ(ride.race.input.ui().findElement("steerleft"), nullptr);
    ASSERT_TRUE(ride.race.input.clickControl("steertouch"));
    ASSERT_TRUE(ride.race.input.clickControl("controlsdone"));
    ASSERT_TRUE(ride.race.input.clickControl(ButtonName::resume));
    ride.tick(2);
    ASSERT_NE(ride.race.input.ui().findElement("steerleft"), nullptr);
    ASSERT_TRUE(ride.race.input.pressControl(ButtonName::steerright));
    // Thirty frames hold the button for half a second, which gives the steering value time to pass
    // 0.9.
    ride.tick(30);
    EXPECT_GT(ride.race.input.accelerationX(), 0.9f) << "the pad steers";
    ASSERT_TRUE(ride.race.input.releaseControl(ButtonName::steerright));
    ASSERT_TRUE(ride.race.input.clickControl(ButtonName::pause));
    ASSERT_TRUE(ride.race.input.clickControl("ridesettings"));
    ASSERT_TRUE(ride.race.input.clickControl("steertilt"));
    EXPECT_EQ(ride.race.input.ui().findElement("steerleft"), nullptr);
}
