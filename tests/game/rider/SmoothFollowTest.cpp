/*
 * Checks how far the camera follower moves along world z: half of the bike's movementstatic.z per
 * physics step, and in certain rides only. The fixture's tests have no bike and write the movement
 * into the shared bike state themselves. The pace tests put the follower next to a real bike from
 * BikeScene and compare how far the two travel. A physics step is 0.02 s, so a tick of that length
 * moves the follower once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/rider/SmoothFollow.h"
#include "tests/game/rider/BikeScene.h"
#include "tests/support/SessionServices.h"

using namespace motolane;

namespace {

class SmoothFollowTest : public ::testing::Test {
protected:
    // Runs after the follower is created but before the first tick, which is when the follower
    // needs the session's state.
    void SetUp() override { session.handTo(runtime); }

    // Comes first because race and bike refer into it, and because it has to outlive the runtime
    // that is handed its services.
    motolane::testing::SessionServices session;
    RaceRecord& race = session.state.race;
    BikeStatics& bike = session.state.bike;
    Runtime runtime;
    GameObject& follower = runtime.createObject("Camera");
    SmoothFollow& follow = follower.addComponent<SmoothFollow>();
};

}  // namespace

TEST_F(SmoothFollowTest, AdvancesHalfTheBikeMovementPerPhysicsStepInTheRidesThatNeedIt) {
    struct Case {
        const char* ride;
        bool single, twoway, timetrail, timetrail100, mainmenu;
        // Ten steps of 0.5 x 6 make 30. A free ride moves the follower only when the mainmenu flag
        // is set as well.
        float expectedZ;  // after 10 physics steps with a movement of 6
    };
    const std::vector<Case> cases = {
        {"one-way", true, false, false, false, false, 30.0f},
        {"two-way", false, true, false, false, false, 30.0f},
        {"free ride", false, false, true, false, false, 0.0f},
        {"time trial", false, false, false, true, false, 0.0f},
        {"free ride after the menu", false, false, true, false, true, 30.0f},
        {"no ride flag", false, false, false, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ride);
        // The cases share one runtime and follower, so each sets every flag and the start position
        // again.
        race.single = c.single;
        race.twoway = c.twoway;
        race.timetrail = c.timetrail;
        race.timetrail100 = c.timetrail100;
        race.mainmenu = c.mainmenu;
        bike.movementstatic = {3.0f, 0.0f, 6.0f};
        follower.transform().setPosition({1, 22, -25});
        for (int i = 0; i < 10; ++i) runtime.tick(0.02);
        // Only along the world z axis, whatever the sideways movement.
        EXPECT_NEAR(follower.transform().position().z, -25.0f + c.expectedZ, 1e-4f);
        EXPECT_EQ(follower.transform().position().x, 1.0f);
        EXPECT_EQ(follower.transform().position().y, 22.0f);
    }
}

TEST_F(SmoothFollowTest, StepIsPerPhysicsStepNotPerSecond) {
    race.single = true;
    bike.movementstatic = {0.0f, 0.0f, 4.0f};
    // One frame of 0.1 s holds five physics steps; one of 0.01 s holds none yet.
    runtime.tick(0.1);
    EXPECT_NEAR(follower.transform().position().z, 10.0f, 1e-4f);
    runtime.tick(0.01);
    EXPECT_NEAR(follower.transform().position().z, 10.0f, 1e-4f);
    // Completes a step together with the 0.01 s left over from the frame before, adding 0.5 x 4 =
    // 2.
    runtime.tick(0.01);
    EXPECT_NEAR(follower.transform().position().z, 12.0f, 1e-4f);
}

TEST_F(SmoothFollowTest, WorldAxesEvenWhenTheFollowerIsTurned) {
    race.twoway = true;
    bike.movementstatic = {0.0f, 0.0f, 2.0f};
    // With a yaw of 90 degrees the follower's own forward axis points along world x, so a move
    // along it would show up in p.x.
    follower.transform().setEulerAngles({20, 90, 0});
    runtime.tick(0.02);
    const Vec3 p = follower.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
}

TEST_F(SmoothFollowTest, NothingWhilePaused) {
    race.single = true;
    bike.movementstatic = {0.0f, 0.0f, 6.0f};
    runtime.setTimeScale(0.0f);
    // At normal time scale these 20 steps would carry the follower 60 units.
    for (int i = 0; i < 20; ++i) runtime.tick(0.02);
    EXPECT_EQ(follower.transform().position().z, 0.0f);
}

// Per step the bike covers turnSpeed x 0.02 x carSpeed and the follower 0.5 x carSpeed. With
// carSpeed 6 and turnSpeed 20 that is 2.4 against 3.0, so the follower gains 0.6; at 25 both cover
// 3.0.
TEST(SmoothFollowPaceTest, KeepsPaceWithTheBikeExactlyWhenTurnSpeedTimesTheStepIsAHalf) {
    struct Case {
        float turnSpeed;
        double frame;
        // Positive when the follower gains on the bike. The gap then shrinks, hence the minus sign
        // in the check.
        float gapChangePerStep;  // (0.5 - turnSpeed x 0.02) x carSpeed
    };
    const std::vector<Case> cases = {
        {25.0f, 0.02, 0.0f},
        {25.0f, 1.0 / 60, 0.0f},  // frames of any length: both move per physics step
        {20.0f, 0.02, 0.6f},
        {30.0f, 0.02, -0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "turnSpeed " << c.turnSpeed << ", frame " << c.frame);
        motolane::testing::BikeScene scene;
        scene.state.race.single = true;
        scene.bike->turnSpeed = c.turnSpeed;
        scene.bike->limits.clear();  // no clamp: only the forward motion matters here
        GameObject& camera = scene.runtime.createObject("Camera");
        camera.transform().setPosition({0, 22, -25});
        camera.addComponent<SmoothFollow>();
        // The start gap is taken after this frame, so creation does not count. At 1/60 s the frame
        // is shorter than a step, and its remainder still leaves exactly 100 steps for the 100
        // ticks below.
        scene.frames(1, c.frame);
        const float startGap = scene.position().z - camera.transform().position().z;
        const int steps = 100;
        for (int i = 0; i < steps; ++i) scene.runtime.tick(0.02);
        const float gap = scene.position().z - camera.transform().position().z;
        EXPECT_NEAR(gap - startGap, -c.gapChangePerStep * steps, 1e-2f);
    }
}

TEST(SmoothFollowPaceTest, AfterACrashTheFollowerDriftsOnAtTheLastMovement) {
    motolane::testing::BikeScene scene;
    scene.state.race.twoway = true;
    scene.bike->turnSpeed = 25.0f;
    GameObject& camera = scene.runtime.createObject("Camera");
    camera.addComponent<SmoothFollow>();
    scene.frames(10);
    // The crash is staged by hand: dead state, no velocity and a frozen body, without a vehicle.
    scene.bike->currentState = playerstates::Playerdead;
    scene.rigidbody->velocity = {};
    scene.rigidbody->freezeAll = true;
    const float bikeZ = scene.position().z;
    const float cameraZ = camera.transform().position().z;
    scene.frames(50);
    EXPECT_EQ(scene.position().z, bikeZ);
    // The movement keeps its last z of 6, so 50 steps carry the follower 150 units past a bike
    // that stands still.
    EXPECT_NEAR(camera.transform().position().z - cameraZ, 50 * 0.5f * 6.0f, 1e-2f);
}
