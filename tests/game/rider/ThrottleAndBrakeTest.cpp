#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/race/GamePlayController.h"
#include "tests/game/rider/RiderControlScene.h"

using namespace motolane;
using motolane::testing::RiderControlScene;

namespace {

constexpr const char* throttleButton = "throttle";
constexpr const char* brakeButton = "brake";

// Which buttons are held from the first frame on, and whether a coast-down
// from an earlier throttle release is still running.
enum class Held { Nothing, Throttle, Brake };

struct SpeedCase {
    const char* situation;
    float startSpeed;
    Held held;
    bool coastDownRunning;
    int frames;
    float expectedLow;
    float expectedHigh;
};

void holdAndRun(RiderControlScene& scene, const SpeedCase& c) {
    scene.frames(1);  // creation
    if (c.coastDownRunning) {
        scene.press(throttleButton);
        scene.release(throttleButton);
    }
    if (c.held == Held::Throttle) scene.press(throttleButton);
    if (c.held == Held::Brake) scene.press(brakeButton);
    scene.bike->carSpeed = c.startSpeed;
    scene.frames(c.frames);
}

}  // namespace

// The per-frame steps of throttle, brake and idle recovery together, with the
// starting carmaxspeed of 6.
TEST(ThrottleAndBrakeTest, CarSpeedFollowsTheSituationTable) {
    const std::vector<SpeedCase> cases = {
        {"throttle below 2.5 gains 0.06", 1.0f, Held::Throttle, false, 10, 1.599f, 1.601f},
        {"throttle above 2.5 gains 0.05", 3.0f, Held::Throttle, false, 10, 3.499f, 3.501f},
        {"throttle from standstill settles at 6", 0.0f, Held::Throttle, false, 400, 6.0f, 6.05f},
        {"throttle at the top with a coast-down running", 6.02f, Held::Throttle, true, 100, 5.989f, 6.05f},
        {"released above 2.5 loses 0.01", 4.0f, Held::Nothing, true, 10, 3.899f, 3.901f},
        // Which side of 2.5 it stops on depends on whether the throttle's coast-down
        // or the brake's idle recovery runs first in the frame.
        {"released from 6 settles by 2.5", 6.0f, Held::Nothing, true, 600, 2.489f, 2.51f},
        {"released between 2 and 2.5 with a coast-down stays", 2.3f, Held::Nothing, true, 50, 2.299f, 2.301f},
        {"released without a coast-down recovers 0.01", 1.0f, Held::Nothing, false, 10, 1.099f, 1.101f},
        {"released without a coast-down settles at 2.5", 1.0f, Held::Nothing, false, 400, 2.5f, 2.511f},
        {"brake below 2.5 loses 0.08", 2.0f, Held::Brake, false, 5, 1.599f, 1.601f},
        {"brake above 2.5 loses 0.09", 5.0f, Held::Brake, false, 10, 4.099f, 4.101f},
        {"brake with a coast-down above 2 loses 0.1", 5.0f, Held::Brake, true, 10, 3.999f, 4.001f},
        {"brake never stops the bike", 5.0f, Held::Brake, false, 600, 0.619f, 0.711f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.situation);
        RiderControlScene scene;
        holdAndRun(scene, c);
        EXPECT_GE(scene.bike->carSpeed, c.expectedLow);
        EXPECT_LE(scene.bike->carSpeed, c.expectedHigh);
    }
}

TEST(ThrottleAndBrakeTest, BrakeComparesInDoublePrecision) {
    struct Case {
        float start;
        float expected;  // after one braking frame
    };
    // 0.7f is 0.699999988 and is not braked further; the next float up is.
    const std::vector<Case> cases = {
        {0.7f, 0.71f},
        {std::nextafter(0.7f, 1.0f), 0.62f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        RiderControlScene scene;
        holdAndRun(scene, {"brake at 0.7", c.start, Held::Brake, false, 1, 0, 0});
        EXPECT_NEAR(scene.bike->carSpeed, c.expected, 1e-5f);
    }
}

TEST(ThrottleAndBrakeTest, WheelSpinRisesWithAccelerationAndFallsWithCoastDownOnly) {
    RiderControlScene scene;
    scene.bike->wheelSpeed = 100.0f;
    holdAndRun(scene, {"throttle", 3.0f, Held::Throttle, false, 10, 0, 0});
    EXPECT_NEAR(scene.bike->wheelSpeed, 100.9f, 1e-3f);
    scene.release(throttleButton);
    scene.frames(10);
    EXPECT_NEAR(scene.bike->wheelSpeed, 100.8f, 1e-3f);
    scene.press(brakeButton);
    scene.frames(10);
    // Braking takes no spin off, but the coast-down still running does.
    EXPECT_NEAR(scene.bike->wheelSpeed, 100.7f, 1e-3f);
}

TEST(ThrottleAndBrakeTest, ShownSpeedRisesWithTheThrottleAndFallsBackToAbout40) {
    RiderControlScene scene;
    holdAndRun(scene, {"throttle", 6.0f, Held::Throttle, false, 0, 0, 0});
    scene.frames(1);
    // A tenth of carSpeed per frame, with carSpeed at the top of its range.
    EXPECT_NEAR(scene.state.race.speed, 40.6f, 0.02f);
    scene.frames(300);
    // Stops rising once past carmaxsp, by less than one step.
    EXPECT_GE(scene.state.race.speed, 150.0f);
    EXPECT_LT(scene.state.race.speed, 150.7f);
    scene.release(throttleButton);
    scene.frames(1000);
    EXPECT_LE(scene.state.race.speed, 40.0f);
    EXPECT_GT(scene.state.race.speed, 39.7f);
}

TEST(ThrottleAndBrakeTest, PassesOver100CountOnlyAfterFallingTo80) {
    struct Case {
        const char* trace;
        std::vector<float> shownSpeeds;
        int expectedPasses;
    };
    const std::vector<Case> cases = {
        {"three passes with falls to 80", {95, 100, 120, 80, 101, 60, 150, 79}, 3},
        {"a fall to 90 does not re-arm", {100, 90, 100, 81, 130}, 1},
        {"never reaching 100", {99.99f, 40, 99}, 0},
        {"80 itself re-arms", {100, 80, 100}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        RiderControlScene scene;
        scene.bike->carSpeed = 0.0f;  // the shown speed barely moves on its own
        scene.frames(1);
        for (float shown : c.shownSpeeds) {
            scene.state.race.speed = shown;
            scene.frames(1);
        }
        EXPECT_EQ(scene.state.race.above100, c.expectedPasses);
        EXPECT_EQ(scene.log.count("hahaha to seppedu"), c.expectedPasses);
    }
}

TEST(ThrottleAndBrakeTest, EngineSoundFollowsTheLastStepThatSetIt) {
    RiderControlScene scene;
    holdAndRun(scene, {"throttle", 3.0f, Held::Throttle, false, 1, 0, 0});
    EXPECT_FLOAT_EQ(scene.engine->pitch(), 1.3f);
    scene.release(throttleButton);
    // At 60 frames a second the release goes five sixths of the way to 1.1.
    EXPECT_NEAR(scene.engine->pitch(), 1.3f + (1.1f - 1.3f) * (50.0f / 60.0f), 1e-4f);
    scene.press(brakeButton);
    scene.frames(1);
    EXPECT_FLOAT_EQ(scene.engine->pitch(), 0.95f);
    EXPECT_FLOAT_EQ(scene.engine->volume(), 0.18f);
    EXPECT_TRUE(scene.log.contains("sound on"));
}

TEST(ThrottleAndBrakeTest, ReleasePitchStepIsCompleteAt50FramesASecondOrFewer) {
    for (double frame : {1.0 / 50, 1.0 / 30}) {
        SCOPED_TRACE(frame);
        RiderControlScene scene;
        scene.frames(1);
        scene.press(throttleButton);
        scene.bike->carSpeed = 3.0f;
        scene.runtime.tick(frame);
        scene.release(throttleButton);
        EXPECT_NEAR(scene.engine->pitch(), 1.1f, 1e-5f);
    }
}

TEST(ThrottleAndBrakeTest, TwoBrakePressesWithinHalfASecondPlayTheSoundOnce) {
    RiderControlScene scene;
    scene.frames(1);
    scene.press(brakeButton);
    EXPECT_TRUE(scene.brakeLamps->activeSelf());
    scene.frames(6);
    scene.release(brakeButton);
    EXPECT_FALSE(scene.brakeLamps->activeSelf());
    EXPECT_TRUE(scene.log.contains("Point Up"));
    scene.frames(6);
    scene.press(brakeButton);  // 0.2 s after the first press
    scene.frames(6);
    scene.release(brakeButton);
    EXPECT_EQ(scene.plays("brake"), 1);

    // Every sequence started while the animator played has run out by now.
    scene.frames(90);
    EXPECT_FALSE(scene.brakeSound->isPlaying());
    EXPECT_FALSE(scene.brakeAnimator->enabled());
    scene.press(brakeButton);
    EXPECT_EQ(scene.plays("brake"), 2);
}

TEST(ThrottleAndBrakeTest, BodyAnimatorsRunHalfASecondAfterAPress) {
    RiderControlScene scene;
    scene.frames(1);
    scene.press(throttleButton);
    scene.press(brakeButton);  // a second finger
    EXPECT_TRUE(scene.throttleAnimator->enabled());
    EXPECT_TRUE(scene.brakeAnimator->enabled());
    scene.frames(29);  // just under 0.5 s
    EXPECT_TRUE(scene.throttleAnimator->enabled());
    EXPECT_TRUE(scene.brakeAnimator->enabled());
    EXPECT_TRUE(scene.brakeSound->isPlaying());
    scene.frames(3);
    // Held or not, the first sequence to end switches them off.
    EXPECT_FALSE(scene.throttleAnimator->enabled());
    EXPECT_FALSE(scene.brakeAnimator->enabled());
    scene.frames(1);
    EXPECT_FALSE(scene.brakeSound->isPlaying());
}

TEST(ThrottleAndBrakeTest, WithoutABikeTheButtonsOnlyCountPasses) {
    RiderControlScene scene(false);
    scene.frames(1);
    scene.press(throttleButton);
    scene.state.race.speed = 120.0f;
    scene.frames(5);
    EXPECT_EQ(scene.state.race.speed, 120.0f);
    EXPECT_EQ(scene.state.race.above100, 1);
    EXPECT_EQ(scene.bike->carSpeed, 0.0f);
}
