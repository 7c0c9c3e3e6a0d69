/*
 * Rides the race scene headless and checks what the player would see and hear: coins, boost,
 * magnet, crash, camera and the close-call label. A test calls ride() before it touches the race,
 * because race() finds its controller in the loaded scene. It then places copies of scene
 * templates near the bike or sets state by hand, steps time with tick() or runFor(), and reads the
 * session state, the recorded sounds and the components. Where the bike has to reach an object,
 * the distance ahead and the wait after it belong together: change one and the other may need
 * changing too.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/ui/Text3D.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/BikeCrashFall.h"
#include "game/rider/PickupEffects.h"
#include "game/traffic/trafficCar.h"
#include "scenes/RaceTuning.h"
#include "tests/scenes/RideFixture.h"

namespace motolane {

namespace {

class RideFeelTest : public testing::RideFixture {
protected:
    // A copy of a scene template placed relative to the bike.
    GameObject& placeAhead(const Template& from, Vec3 offset) {
        // The offset counts from where the bike is at the moment of the call, so the same offset
        // lands further down the road later in a ride.
        const Vec3 bike = bikeObject().transform().position();
        return runtime->instantiate(from, bike + offset, Quat::identity());
    }

    // Where the picture is taken from. This is separate from the Camera object's own transform,
    // which stays at x = 0 while the shot follows the bike sideways.
    const Camera::Shot& shot() const {
        const auto* lens = runtime->find("Camera")->getComponent<Camera>();
        EXPECT_TRUE(lens->shot.has_value());
        return *lens->shot;
    }

    // Counts from the start of the launch, so a sound from earlier in the ride is included.
    int chimes(const char* clip) const { return audio.count(NullAudioService::Event::Kind::OneShot, clip); }

    // One enabled renderer on the object or below it is enough. The active flag is not consulted,
    // so a collected coin can be active and still not shown.
    static bool shown(const GameObject& object) {
        for (const Renderer* r : object.getComponentsInChildren<Renderer>(true)) {
            if (r->enabled()) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(RideFeelTest, ATouchedCoinVanishesWithAChimeAndScoresOnePoint) {
    // Two rides from the same seed, one with five coins laid on the bike's line.
    int score[2] = {};
    int chimesHeard[2] = {};
    // The first pass measures what the ride scores and chimes by itself, and the second adds the
    // coins. Subtracting leaves the coins' share: 2 points without and 7 with them would give 5.
    for (int withCoins = 0; withCoins < 2; ++withCoins) {
        if (withCoins == 1) relaunch();
        ride("single");
        runFor(0.5);
        // Both passes run 0.5 s and then 1.5 s, 120 frames in all, so the coins are the one
        // difference between them.
        GameObject* line = withCoins == 1 ? &placeAhead(race().coinsParent[0], {0.0f, 3.0f, 20.0f}) : nullptr;
        runFor(1.5);
        score[withCoins] = race().score;
        chimesHeard[withCoins] = chimes("coin");
        if (line == nullptr) continue;
        for (GameObject* coin : line->children()) {
            EXPECT_FALSE(shown(*coin));
            EXPECT_EQ(coin->tag(), "coin");
            EXPECT_TRUE(coin->activeSelf()) << "the coin's object stays in the scene";
        }
    }
    EXPECT_EQ(score[1] - score[0], 5);
    EXPECT_EQ(chimesHeard[1] - chimesHeard[0], 5);
}

TEST_F(RideFeelTest, ABoostDoublesTheForwardSpeedForThreeSeconds) {
    ride("single");
    runFor(0.5);
    placeAhead(race().powerPickups[1], {0.0f, 5.0f, 15.0f});
    // Negative means not boosted yet. The loop stops at the first boosted frame or gives up after
    // 60 frames, one second.
    double boostedAt = -1.0;
    for (int frame = 0; frame < 60 && boostedAt < 0.0; ++frame) {
        tick();
        if (state().bike.isDoubleSpeed == 2.0f) boostedAt = runtime->preciseTime();
    }
    ASSERT_GE(boostedAt, 0.0) << "the bike never touched the boost";
    runFor(0.1);
    EXPECT_EQ(state().bike.movementstatic.z, bike().carSpeed * 2.0f);
    EXPECT_TRUE(bike().usingNitrous());
    EXPECT_EQ(chimes("boost"), 1);
    while (runtime->preciseTime() < boostedAt + PickupEffects::boostSeconds - 0.05) tick();
    // At most 0.05 s of the boost is left here. The next 6 frames take 0.1 s and so cross its end.
    EXPECT_EQ(state().bike.isDoubleSpeed, 2.0f);
    runFor(0.1);
    EXPECT_EQ(state().bike.isDoubleSpeed, 1.0f);
    // The nitrous flag gets 3 more frames to drop after the speed is back to normal.
    runFor(0.05);
    EXPECT_FALSE(bike().usingNitrous());
}

TEST_F(RideFeelTest, TheMagnetPullsCoinsWithinReachForItsTime) {
    ride("single");
    runFor(0.5);
    placeAhead(race().powerPickups[0], {0.0f, 5.0f, 15.0f});
    // Off the bike's line: only the magnet brings these to it.
    GameObject& line = placeAhead(race().coinsParent[0], {12.0f, 3.0f, 60.0f});
    runFor(0.4);
    auto* effects = bikeObject().getComponent<PickupEffects>();
    // Without a running magnet the coin checks below would prove nothing, so the test stops here.
    ASSERT_EQ(effects->magnetsRunning(), 1);
    runFor(1.5);
    for (GameObject* coin : line.children()) EXPECT_FALSE(shown(*coin));
    // By the next check 0.4 + 1.5 + 2.0 = 3.9 s have passed since the magnet was placed.
    runFor(2.0);
    EXPECT_EQ(effects->magnetsRunning(), 0) << "the magnet ends after its time";
    // Coins beside the bike stay where they are once the magnet is off.
    GameObject& late = placeAhead(race().coinsParent[0], {12.0f, 3.0f, 30.0f});
    // Compared exactly later on, since even a slight pull would be wrong.
    const float x = late.children().front()->transform().position().x;
    runFor(0.3);
    EXPECT_EQ(late.children().front()->transform().position().x, x);
}

TEST_F(RideFeelTest, ACrashFellsTheBikeThrowsSparksAndTheCameraStaysOnIt) {
    ride("single");
    runFor(0.5);
    GameObject& car = placeAhead(race().trafficCars[1], {0.0f, 0.0f, 25.0f});
    // A standing car leaves the gap of 25 to be closed by the bike alone, within the 0.8 s that
    // follow.
    car.getComponent<trafficCar>()->speed = 0.0f;
    runFor(0.8);
    ASSERT_TRUE(bike().gameover);
    auto* fall = bikeObject().getComponent<BikeCrashFall>();
    runFor(0.3);
    const Transform& body = *bike().carBody;
    // The absolute value accepts a fall to either side.
    EXPECT_GT(std::fabs(body.localEulerAngles().z), 45.0f) << "the bike lies on its side";
    int sparksFlying = 0;
    for (Renderer* spark : fall->sparks) sparksFlying += spark->enabled() ? 1 : 0;
    EXPECT_GT(sparksFlying, 0);
    runFor(1.2);
    // The slide is read in local coordinates, as the body's movement relative to its parent.
    EXPECT_GT(body.localPosition().z, 1.0f) << "it slid on";
    for (Renderer* spark : fall->sparks) EXPECT_FALSE(spark->enabled());
    // Long after, behind the result panel, the picture still looks at the crash
    // while the follower carrying the rules' camera has drifted on.
    runFor(5.0);
    const Vec3 crash = bikeObject().transform().position();
    EXPECT_NEAR(shot().position.z - crash.z, RaceTuning::viewOffsets[0].z, 1.0f);
    EXPECT_GT(runtime->find("resetcar")->transform().position().z - crash.z, 100.0f);
}

TEST_F(RideFeelTest, ThePictureFollowsTheBikeSidewaysInEveryView) {
    ride("timetrail");
    runFor(0.5);
    auto* views = race().bikeScript;
    ASSERT_NE(views, nullptr);
    for (int view = 0; view < 3; ++view) {
        // Each tilt is held for 1.5 s, 90 frames, so the camera has time to catch up before it is
        // compared. Sideways it may still be off by 1, in height by just 0.1.
        for (float tilt : {-1.0f, 0.0f, 1.0f}) {
            input->setAccelerationX(tilt);
            runFor(1.5);
            // Where the bike is drawn at this frame's moment.
            const Vec3 bike = runtime->drawnPosition(bikeObject());
            const Vec3 offset = RaceTuning::viewOffsets[static_cast<std::size_t>(view)];
            EXPECT_NEAR(shot().position.x, bike.x + offset.x, 1.0f) << "view " << view << " tilt " << tilt;
            EXPECT_NEAR(shot().position.y, bike.y + offset.y, 0.1f) << "view " << view;
            EXPECT_NEAR(shot().position.z, bike.z + offset.z, 0.5f) << "view " << view;
        }
        // The expected offset comes from the loop's index, so each call has to move on exactly one
        // view, in the order of viewOffsets.
        views->ChangeCamera();
    }
    // The camera that decides what counts as seen stays where the rules put it.
    EXPECT_EQ(runtime->find("Camera")->transform().position().x, 0.0f);
}

TEST_F(RideFeelTest, BothPowerUpsCanBeDrawn) {
    ride("single");
    runFor(0.1);
    const auto& list = race().powerPickups;
    // With the last entry left out of the draw, two power-ups need a list of at least three.
    ASSERT_GE(list.size(), 3u);
    // The spawner draws from every entry but the last.
    EXPECT_EQ(list[0].name, "Magnet");
    EXPECT_EQ(list[1].name, "InstantNitrous");
}

}  // namespace motolane

namespace motolane {

TEST_F(RideFeelTest, ACloseCallPopsUpLargeOverTheBikeForASecond) {
    ride("single");
    runFor(0.5);
    // The amount has to be in place before the call that shows the label, which turns 50 into
    // "+50".
    state().race.closecal = 50;
    race().btnnamemenu("closecall");
    runFor(0.2);
    GameObject* label = race().closeCalltext;
    ASSERT_TRUE(label->activeSelf());
    EXPECT_EQ(label->getComponent<Text3D>()->text, "+50");
    EXPECT_GT(label->transform().localScale().y, 1.0f) << "it springs up past full size";
    const Vec3 bike = runtime->drawnPosition(bikeObject());
    EXPECT_NEAR(label->transform().position().x, bike.x, 0.01f);
    EXPECT_GT(label->transform().position().y, bike.y + 5.0f);
    // That makes 0.2 + 0.9 = 1.1 s since the label was asked for.
    runFor(0.9);
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(RideFeelTest, ThePictureWidensWithSpeedAndShakesAtACrash) {
    ride("single");
    runFor(0.5);
    const float idle = shot().fieldOfView;
    EXPECT_NEAR(idle, 60.0f, 0.5f);
    ASSERT_TRUE(input->pressControl("throttle"));
    runFor(2.0);
    EXPECT_GT(shot().fieldOfView, idle + 2.0f);
    GameObject& car = placeAhead(race().trafficCars[1], {0.0f, 0.0f, 30.0f});
    car.getComponent<trafficCar>()->speed = 0.0f;
    float widestShake = 0.0f;
    // The shake swings about the resting viewpoint, and one frame could catch it close to the
    // middle. The largest distance over the frames after the crash is kept instead.
    for (int frame = 0; frame < 90; ++frame) {
        tick();
        if (!bike().gameover) continue;
        const Vec3 still = runtime->drawnPosition(bikeObject()) + RaceTuning::viewOffsets[0];
        widestShake = std::max(widestShake, distance(shot().position, still));
    }
    ASSERT_TRUE(bike().gameover);
    EXPECT_GT(widestShake, 0.3f);
    // Once the shake is over the shot must sit on the plain offset again, and the field of view
    // must be back from its widening.
    runFor(1.0);
    const Vec3 still = runtime->drawnPosition(bikeObject()) + RaceTuning::viewOffsets[0];
    EXPECT_LT(distance(shot().position, still), 0.01f) << "the shake has died away";
    EXPECT_NEAR(shot().fieldOfView, 60.0f, 0.5f);
}

}  // namespace motolane
