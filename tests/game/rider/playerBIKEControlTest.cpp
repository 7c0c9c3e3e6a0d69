/*
 * Steps a bike through a small scene and checks what its frame update makes of the tilt reading:
 * shaped tilt, then movement and rigidbody velocity, then road limits, yaw, body lean and wheel
 * spin. A test sets the bike's fields, the input or the shared scene.state, calls frames(), and
 * reads the result from the transforms, the rigidbody or that state. Crashes and nitrous pass
 * through the same shared state, which the bike both reads and writes. A frame lasts 0.02 s unless
 * a test passes another time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/race/GamePlayController.h"
#include "tests/game/rider/BikeScene.h"

using namespace motolane;
using motolane::testing::BikeScene;

// A strong reading closes part of its gap to full deflection, 1 or -1, in a frame: frame time / 6
// of the gap, with the frame time capped at 1/3 s. The readings up to 0.5 pass unchanged.
TEST(playerBIKEControlTest, StrongTiltsArePushedTowardsFullDeflection) {
    struct Case {
        float reading;
        double frame;
        float shaped;
    };
    // At 0.06 s the share is 0.06 / 6 = 0.01, so 0.9 gains 0.1 x 0.01 and becomes 0.901, while 1.5
    // has a gap of -0.5 and drops by 0.005 to 1.495. At 0.5 s the cap makes the share (1/3) / 6 =
    // 1/18.
    const std::vector<Case> cases = {
        {0.5f, 0.06, 0.5f},
        {-0.5f, 0.06, -0.5f},
        {0.3f, 0.06, 0.3f},
        {0.0f, 0.06, 0.0f},
        {0.9f, 0.06, 0.901f},  // 0.9 + 0.1 x 0.06 / 6
        {-0.9f, 0.06, -0.901f},
        {0.9f, 0.02, 0.9f + 0.1f * 0.02f / 6.0f},
        {1.5f, 0.06, 1.495f},              // beyond full deflection it is pulled back
        {0.9f, 0.5, 0.9f + 0.1f / 18.0f},  // a long frame counts as 1/3 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reading << " at " << c.frame << " s");
        BikeScene scene;
        scene.bike->turnSpeed = 2.0f;
        scene.input.setAccelerationX(c.reading);
        scene.frames(1, c.frame);
        // movementstatic leaves turnSpeed out and the velocity includes it: 0.901 gives 3.604 here
        // and, at turnSpeed 2, 7.208 below.
        EXPECT_NEAR(scene.state.bike.movementstatic.x, 4.0f * c.shaped, 1e-5f);
        EXPECT_NEAR(scene.rigidbody->velocity.x, 8.0f * c.shaped, 1e-5f);
    }
}

TEST(playerBIKEControlTest, VelocityIsTiltAndSpeedScaledByTurnSpeed) {
    struct Case {
        const char* trace;
        float turnSpeed, carSpeed, reading;
        float expectedDx, expectedDz;  // over 49 moving physics steps of 0.02 s
    };
    // Sideways speed is 4 x reading x turnSpeed and forward speed is carSpeed x turnSpeed, both
    // over 49 x 0.02 = 0.98 s. At turnSpeed 2 that is 6 x 2 x 0.98 = 11.76 ahead; a reading of
    // 0.25 at turnSpeed 1 gives 1 x 0.98 sideways.
    const std::vector<Case> cases = {
        {"device level: straight ahead", 2.0f, 6.0f, 0.0f, 0.0f, 11.76f},
        {"tilted right", 1.0f, 6.0f, 0.25f, 0.98f, 5.88f},
        {"tilted left", 1.0f, 6.0f, -0.25f, -0.98f, 5.88f},
        {"turnSpeed 0 stands still", 0.0f, 6.0f, 0.4f, 0.0f, 0.0f},
        {"carSpeed 0 still steers", 1.0f, 0.0f, 0.25f, 0.98f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        BikeScene scene;
        scene.bike->turnSpeed = c.turnSpeed;
        scene.bike->carSpeed = c.carSpeed;
        scene.input.setAccelerationX(c.reading);
        // The first frame's step runs before the bike has set any velocity.
        scene.frames(50);
        EXPECT_NEAR(scene.position().x, c.expectedDx, 1e-3f);
        EXPECT_NEAR(scene.position().z, c.expectedDz, 1e-3f);
        EXPECT_EQ(scene.position().y, 0.0f);
        EXPECT_EQ(scene.rigidbody->velocity.y, 0.0f);
        EXPECT_NEAR(scene.state.bike.thisPosition.z, c.expectedDz, c.turnSpeed * c.carSpeed * 0.02f + 1e-3f)
            << "taken at the start of the frame's motion step";
    }
}

TEST(playerBIKEControlTest, YawAndLeanFollowTheSidewaysVelocity) {
    BikeScene scene;
    scene.frames(1);
    EXPECT_NEAR(scene.yaw(), 0.0f, 1e-4f);
    EXPECT_NEAR(scene.lean(), 0.0f, 1e-4f);
    scene.input.setAccelerationX(0.25f);  // sideways velocity 1, tilt 2 degrees per unit
    scene.frames(1);
    EXPECT_NEAR(scene.yaw(), 2.0f, 1e-3f);
    // The body leans against the turn, in world axes, with no yaw of its own.
    EXPECT_NEAR(scene.lean(), -2.0f, 1e-3f);
    EXPECT_NEAR(BikeScene::signedDegrees(scene.bodyObject->transform().eulerAngles().y), 0.0f, 1e-3f);
    // Any other rotation of the bike is discarded every frame.
    scene.bikeObject->transform().setEulerAngles({30, 50, 10});
    // Yaw is set anew from the velocity and not added to what is there, so the 50 degrees become
    // 2.
    scene.frames(1);
    const Vec3 angles = scene.bikeObject->transform().eulerAngles();
    EXPECT_NEAR(BikeScene::signedDegrees(angles.x), 0.0f, 1e-3f);
    EXPECT_NEAR(BikeScene::signedDegrees(angles.z), 0.0f, 1e-3f);
    EXPECT_NEAR(scene.yaw(), 2.0f, 1e-3f);
}

// The clamp acts on the position alone. The velocity keeps pushing against the limit, so yaw and
// lean still follow the tilt: a reading of 0.5 is a sideways velocity of 2 and, at 2 degrees per
// unit, a yaw of 4.
TEST(playerBIKEControlTest, LateralLimitsHoldThePositionButNotTheYaw) {
    struct Case {
        float startX;
        float reading;
        float heldAt;
    };
    const std::vector<Case> cases = {
        {BikeScene::rightLimit, 0.5f, BikeScene::rightLimit},
        {BikeScene::leftLimit, -0.5f, BikeScene::leftLimit},
        {30.0f, 0.0f, BikeScene::rightLimit},  // placed outside: put back at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        BikeScene scene({c.startX, 0, 0});
        scene.input.setAccelerationX(c.reading);
        scene.frames(30);
        EXPECT_EQ(scene.position().x, c.heldAt);
        EXPECT_NEAR(scene.yaw(), 4.0f * c.reading * 2.0f, 1e-3f);
        EXPECT_NEAR(scene.lean(), -4.0f * c.reading * 2.0f, 1e-3f);
    }
}

TEST(playerBIKEControlTest, BikeOffTheRoadIsPutAtHeightZeroOnItsFirstFrame) {
    for (float height : {3.0f, -2.0f}) {
        SCOPED_TRACE(height);
        BikeScene scene({1, height, 5});
        scene.frames(1);
        EXPECT_EQ(scene.position().y, 0.0f);
        EXPECT_EQ(scene.position().x, 1.0f);
    }
}

TEST(playerBIKEControlTest, WheelsSpinBackwardsByWheelSpeedPerSecond) {
    BikeScene scene;
    scene.bike->wheelSpeed = 90.0f;
    scene.frames(30, 1.0 / 60);  // half a second
    for (GameObject* wheel : {scene.frontWheel, scene.rearWheel}) {
        // 90 degrees a second for half a second is 45, which backwards reads as 360 - 45 = 315.
        EXPECT_NEAR(wheel->transform().localEulerAngles().x, 315.0f, 1e-2f);
    }
}

// The live frames come first so that there are published values to keep. The stronger, opposite
// tilt afterwards would change the movement and velocity if a dead bike still acted on it.
TEST(playerBIKEControlTest, DeadBikeNoLongerMovesNorPublishes) {
    BikeScene scene;
    scene.input.setAccelerationX(0.25f);
    scene.frames(20);
    const Vec3 lastPublished = scene.state.bike.thisPosition;
    const Vec3 lastMovement = scene.state.bike.movementstatic;
    // What a crash leaves behind: a dead, frozen bike without velocity.
    scene.bike->currentState = playerstates::Playerdead;
    scene.rigidbody->velocity = {};
    scene.rigidbody->freezeAll = true;
    const Vec3 stoppedAt = scene.position();
    scene.input.setAccelerationX(-0.9f);
    scene.frames(50);
    EXPECT_EQ(scene.position(), stoppedAt);
    EXPECT_EQ(scene.state.bike.thisPosition, lastPublished);
    EXPECT_EQ(scene.state.bike.movementstatic, lastMovement);
    EXPECT_EQ(scene.rigidbody->velocity, Vec3{});
}

// Hits reach the bike as one flag and not as a counter, so two in the same step make one sound.
// The bike has to lower the flag when it plays the sound, or the next frames would play it again.
TEST(playerBIKEControlTest, CrashSoundPlaysOnceForAllHitsSinceTheLastFrameInEitherState) {
    for (playerstates state : {playerstates::playerLive, playerstates::Playerdead}) {
        SCOPED_TRACE(static_cast<int>(state));
        BikeScene scene;
        scene.bike->currentState = state;
        scene.frames(1);
        scene.state.bike.carcrashtime = true;
        scene.state.bike.carcrashtime = true;  // a second vehicle in the same step
        scene.frames(3);
        EXPECT_EQ(scene.audio.count(NullAudioService::Event::Kind::OneShot, "crash"), 1);
        EXPECT_FALSE(scene.state.bike.carcrashtime);
    }
}

TEST(playerBIKEControlTest, FreeRidesAndTimeTrialsPlaceTheCameraBehindTheBike) {
    // The pointer to member raises one flag per pass, so each of the two ride types has to place
    // the camera by itself.
    for (bool RaceRecord::*flag : {&RaceRecord::timetrail, &RaceRecord::timetrail100}) {
        BikeScene scene({-7, 0, 100});
        GameObject& camera = scene.runtime.createObject("Camera");
        scene.state.race.*flag = true;
        scene.input.setAccelerationX(0.25f);
        scene.frames(10);
        const Vec3 bike = scene.position();
        // x stays 0 whatever the bike's lane; z is where the bike stood when it was placed.
        EXPECT_EQ(camera.transform().position().x, 0.0f);
        EXPECT_EQ(camera.transform().position().y, 22.0f);
        EXPECT_NEAR(camera.transform().position().z, bike.z - 25.0f, 6.0f * 0.02f + 1e-3f);
    }
}

TEST(playerBIKEControlTest, OneWayRidesLeaveTheCameraAlone) {
    BikeScene scene;
    scene.state.race.single = true;
    GameObject& camera = scene.runtime.createObject("Camera");
    camera.transform().setPosition({3, 4, 5});
    scene.frames(10);
    EXPECT_EQ(camera.transform().position(), Vec3(3, 4, 5));
}

TEST(playerBIKEControlTest, MissingCameraInAFreeRideLeavesTheRestOfTheStepUndone) {
    BikeScene scene({30, 2, 0});
    scene.state.race.timetrail = true;
    scene.input.setAccelerationX(0.25f);
    scene.frames(5);
    // Velocity and movement are set before the camera is needed; the clamp and the yaw after it.
    EXPECT_NEAR(scene.rigidbody->velocity.x, 1.0f, 1e-5f);
    EXPECT_NEAR(scene.state.bike.movementstatic.z, 6.0f, 1e-5f);
    EXPECT_GT(scene.position().x, BikeScene::rightLimit);
    EXPECT_NEAR(scene.yaw(), 0.0f, 1e-4f);
    scene.runtime.createObject("Camera");
    // The camera is looked for again after a failed step, so creating it lets the next frame run
    // on to the clamp.
    scene.frames(1);
    EXPECT_EQ(scene.position().x, BikeScene::rightLimit);
    EXPECT_EQ(scene.position().y, 0.0f);
}

TEST(playerBIKEControlTest, MissingLimitsOrBodyStopTheStepQuietly) {
    BikeScene scene({1, 2, 0});
    // The clamp needs both a left and a right limit; with one entry it is skipped, height
    // included.
    scene.bike->limits = {5.0f};
    scene.bike->carBody = nullptr;
    scene.frames(5);
    EXPECT_EQ(scene.position().y, 2.0f) << "no clamp with a single limit";
    // The body is still null here, so the height is corrected as soon as there are two limits,
    // whether or not a body is set.
    scene.bike->limits = {-20.0f, 14.0f};
    scene.frames(1);
    EXPECT_EQ(scene.position().y, 0.0f);
}

class NitrousTest : public ::testing::Test {
protected:
    // Sets up the choice the effect search has to make: a direct child, a nested one created after
    // it, and an inactive one created last. The anchor starts unrotated, with its target 40
    // degrees about the x axis. The search runs when the bike is enabled, so the toggle must come
    // after the children exist.
    NitrousTest() {
        GameObject& bike = *scene.bikeObject;
        first = &scene.runtime.createObject("NitroEffect", &bike);
        GameObject& trail = scene.runtime.createObject("trail", &bike);
        last = &scene.runtime.createObject("SmokeEffect", &trail);
        hidden = &scene.runtime.createObject("OldEffect", &bike);
        hidden->setActive(false);
        anchor = &scene.runtime.createObject("back anchor");
        scene.bike->backAnchor = &anchor->transform();
        scene.bike->Back_RotationTarget = Quat::angleAxis(40.0f, Vec3::right());
        // Enabled again, as a bike is when its ride starts, to see the new children.
        scene.bike->setEnabled(false);
        scene.bike->setEnabled(true);
    }

    float anchorPitch() const { return BikeScene::signedDegrees(anchor->transform().eulerAngles().x); }

    BikeScene scene;
    GameObject* first = nullptr;
    GameObject* last = nullptr;
    GameObject* hidden = nullptr;
    GameObject* anchor = nullptr;
};

TEST_F(NitrousTest, TheLastActiveEffectDescendantIsTheEffect) {
    EXPECT_EQ(scene.bike->particleParent, last);
    scene.frames(1);
    EXPECT_FALSE(last->activeSelf()) << "hidden while the speed is not multiplied";
    EXPECT_TRUE(first->activeSelf());
    // Hidden now, so a later enabling passes it over for the other one.
    scene.bike->setEnabled(false);
    scene.bike->setEnabled(true);
    EXPECT_EQ(scene.bike->particleParent, first);
}

TEST_F(NitrousTest, AMultiplierShowsTheEffectDoublesTheSpeedAndEasesTheAnchor) {
    scene.frames(1);
    scene.state.bike.isDoubleSpeed = 2.0f;
    scene.frames(1);
    EXPECT_TRUE(last->activeSelf());
    EXPECT_TRUE(scene.bike->usingNitrous());
    EXPECT_NEAR(scene.rigidbody->velocity.z, 12.0f, 1e-5f);
    // The first frame only picks the target; each further frame goes a tenth of the way.
    scene.frames(1);
    // A tenth of 40 degrees is 4, midway between the bounds. After 100 more frames 36 x 0.9^100,
    // about 0.001 degrees, is left, within the 0.01 allowed.
    const float afterOne = anchorPitch();
    EXPECT_GT(afterOne, 3.0f);
    EXPECT_LT(afterOne, 5.0f);
    scene.frames(100);
    EXPECT_NEAR(anchorPitch(), 40.0f, 0.01f);

    scene.state.bike.isDoubleSpeed = 1.0f;
    scene.frames(100);
    EXPECT_FALSE(last->activeSelf());
    EXPECT_FALSE(scene.bike->usingNitrous());
    EXPECT_NEAR(anchorPitch(), 0.0f, 0.01f);
}

// The multiplier lives in the shared state and not in the bike, so one left from an earlier ride
// would carry over if enabling did not reset it.
TEST_F(NitrousTest, EnablingTheBikeResetsTheMultiplier) {
    scene.state.bike.isDoubleSpeed = 3.0f;
    scene.bike->setEnabled(false);
    scene.bike->setEnabled(true);
    EXPECT_EQ(scene.state.bike.isDoubleSpeed, 1.0f);
}

TEST_F(NitrousTest, ADeadBikeDropsTheEffectFlagAfterAThirdOfASecond) {
    scene.state.bike.isDoubleSpeed = 2.0f;
    scene.frames(1);
    ASSERT_TRUE(scene.bike->usingNitrous());
    scene.bike->currentState = playerstates::Playerdead;
    // The two checks sit on either side of the delay: 14 frames are 0.28 s, and three more make 17
    // x 0.02 = 0.34 s.
    scene.frames(14);  // 0.28 s
    EXPECT_TRUE(scene.bike->usingNitrous());
    scene.frames(3);
    EXPECT_FALSE(scene.bike->usingNitrous());
    // Once grounded, further dead frames schedule nothing and change nothing.
    scene.frames(50);
    EXPECT_FALSE(scene.bike->usingNitrous());
    EXPECT_TRUE(last->activeSelf()) << "the effect object itself is left as the last live frame set it";
}

// A tilt reading of any size, even past a float's range, must leave the bike's
// motion finite.
TEST(playerBIKEControlTest, NoTiltReadingTakesThePositionPastAFiniteNumber) {
    for (float reading : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(), -1e30f}) {
        SCOPED_TRACE(reading);
        BikeScene scene;
        scene.bike->limits.clear();  // no walls to hold the bike
        scene.input.setAccelerationX(reading);
        // The input bounds the reading to 8 before the bike uses it, which keeps 4 x reading
        // within 32. A NaN would fail this comparison too, so it must have been replaced by a
        // number.
        EXPECT_LE(std::abs(scene.input.accelerationX()), 8.0f);
        scene.frames(120);
        EXPECT_TRUE(std::isfinite(scene.position().x));
        EXPECT_TRUE(std::isfinite(scene.rigidbody->velocity.x));
        EXPECT_TRUE(std::isfinite(scene.state.bike.thisPosition.x));
    }
}
