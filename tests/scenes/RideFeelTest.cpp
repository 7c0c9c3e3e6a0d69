#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Key.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/race/CloseCallBanner.h"
#include "game/race/PowerTimers.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/BikeCrashFall.h"
#include "game/rider/EngineVoice.h"
#include "game/rider/PickupEffects.h"
#include "game/rider/PoliceSiren.h"
#include "game/state/SceneNames.h"
#include "game/traffic/raycasttrest.h"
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

    const Camera::Shot& shot() const {
        const auto* lens = runtime->find(ObjectName::Camera)->getComponent<Camera>();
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
    for (int withCoins = 0; withCoins < 2; ++withCoins) {
        if (withCoins == 1) relaunch();
        ride(ButtonName::single);
        runFor(0.5);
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
    ride(ButtonName::single);
    runFor(0.5);
    placeAhead(race().powerPickups[1], {0.0f, 5.0f, 15.0f});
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
    EXPECT_EQ(state().bike.isDoubleSpeed, 2.0f);
    runFor(0.1);
    EXPECT_EQ(state().bike.isDoubleSpeed, 1.0f);
    runFor(0.05);
    EXPECT_FALSE(bike().usingNitrous());
}

TEST_F(RideFeelTest, TheMagnetPullsCoinsWithinReachForItsTime) {
    ride(ButtonName::single);
    runFor(0.5);
    placeAhead(race().powerPickups[0], {0.0f, 5.0f, 15.0f});
    // Off the bike's line: only the magnet brings these to it.
    GameObject& line = placeAhead(race().coinsParent[0], {12.0f, 3.0f, 60.0f});
    runFor(0.4);
    auto* effects = bikeObject().getComponent<PickupEffects>();
    ASSERT_EQ(effects->magnetsRunning(), 1);
    runFor(1.5);
    for (GameObject* coin : line.children()) EXPECT_FALSE(shown(*coin));
    runFor(2.0);
    EXPECT_EQ(effects->magnetsRunning(), 0) << "the magnet ends after its time";
    // Coins beside the bike stay where they are once the magnet is off.
    GameObject& late = placeAhead(race().coinsParent[0], {12.0f, 3.0f, 30.0f});
    const float x = late.children().front()->transform().position().x;
    runFor(0.3);
    EXPECT_EQ(late.children().front()->transform().position().x, x);
}

TEST_F(RideFeelTest, ACrashFellsTheBikeThrowsSparksAndTheCameraStaysOnIt) {
    ride(ButtonName::single);
    runFor(0.5);
    GameObject& car = placeAhead(race().trafficCars[1], {0.0f, 0.0f, 25.0f});
    car.getComponent<trafficCar>()->speed = 0.0f;
    runFor(0.8);
    ASSERT_TRUE(bike().gameover);
    auto* fall = bikeObject().getComponent<BikeCrashFall>();
    runFor(0.3);
    const Transform& body = *bike().carBody;
    EXPECT_GT(std::fabs(body.localEulerAngles().z), 45.0f) << "the bike lies on its side";
    int sparksFlying = 0;
    for (Renderer* spark : fall->sparks) sparksFlying += spark->enabled() ? 1 : 0;
    EXPECT_GT(sparksFlying, 0);
    runFor(1.2);
    EXPECT_GT(body.localPosition().z, 1.0f) << "it slid on";
    for (Renderer* spark : fall->sparks) EXPECT_FALSE(spark->enabled());
    // Long after, behind the result panel, the picture still looks at the crash
    // while the follower carrying the rules' camera has drifted on.
    runFor(5.0);
    const Vec3 crash = bikeObject().transform().position();
    EXPECT_NEAR(shot().position.z - crash.z, RaceTuning::viewOffsets[0].z, 1.0f);
    EXPECT_GT(runtime->find(ObjectName::resetcar)->transform().position().z - crash.z, 100.0f);
}

TEST_F(RideFeelTest, ThePictureFollowsTheBikeSidewaysInEveryView) {
    ride(ButtonName::timetrail);
    runFor(0.5);
    auto* views = race().bikeScript;
    ASSERT_NE(views, nullptr);
    for (int view = 0; view < 3; ++view) {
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
        views->ChangeCamera();
    }
    // The camera that decides what counts as seen stays where the rules put it.
    EXPECT_EQ(runtime->find(ObjectName::Camera)->transform().position().x, 0.0f);
}

TEST_F(RideFeelTest, BothPowerUpsCanBeDrawn) {
    ride(ButtonName::single);
    runFor(0.1);
    const auto& list = race().powerPickups;
    ASSERT_GE(list.size(), 3u);
    // The spawner draws from every entry but the last.
    EXPECT_EQ(list[0].name, "Magnet");
    EXPECT_EQ(list[1].name, "InstantNitrous");
}

}  // namespace motolane

namespace motolane {

// The rules' label shows "+N" and is drawn clear; the HUD says CLOSE CALL
// with the points, springing up past its size and gone after a little more
// than a second, and counts close calls that follow each other.
TEST_F(RideFeelTest, ACloseCallPopsUpInTheHudAndCountsTheRowForShow) {
    ride(ButtonName::single);
    runFor(0.5);
    state().race.closecal = 50;
    race().btnnamemenu(ButtonName::closecall);
    runFor(0.2);
    GameObject* label = race().closeCalltext;
    ASSERT_TRUE(label->activeSelf());
    EXPECT_EQ(label->getComponent<Text3D>()->text, "+50");
    EXPECT_EQ(label->getComponent<Text3D>()->colour.a, 0.0f);
    auto* words = runtime->find("close call words")->getComponent<Text>();
    ASSERT_TRUE(words->isActiveAndEnabled());
    EXPECT_EQ(words->text, "CLOSE CALL +50");
    EXPECT_GT(words->fontSize, CloseCallBanner::fontFor(50)) << "it springs up past full size";
    EXPECT_EQ(runtime->find("close calls in a row")->getComponent<Text>()->text, "");
    runFor(1.1);
    EXPECT_FALSE(words->isActiveAndEnabled());
    const int score = race().score;
    state().race.closecal = 300;
    race().btnnamemenu(ButtonName::closecall);
    runFor(0.5);
    EXPECT_EQ(words->text, "CLOSE CALL +300");
    EXPECT_EQ(runtime->find("close calls in a row")->getComponent<Text>()->text, "2 IN A ROW");
    EXPECT_EQ(race().score, score + 300) << "the rules' score takes the award and nothing more";
    runFor(5.0);
    state().race.closecal = 10;
    race().btnnamemenu(ButtonName::closecall);
    runFor(0.3);
    EXPECT_EQ(runtime->find("close calls in a row")->getComponent<Text>()->text, "") << "the row ended";
}

// The award's size: one step per doubling from 10 points, within its bounds.
TEST(CloseCallBanner, LargerForBiggerAwards) {
    struct Case {
        int award;
        int font;
    };
    for (const Case& c : {Case{0, 30}, Case{10, 30}, Case{20, 38}, Case{50, 49}, Case{200, 65}, Case{400, 72}}) {
        EXPECT_EQ(CloseCallBanner::fontFor(c.award), c.font) << c.award;
    }
}

TEST_F(RideFeelTest, ThePictureWidensWithSpeedAndShakesAtACrash) {
    ride(ButtonName::single);
    runFor(0.5);
    const float idle = shot().fieldOfView;
    EXPECT_NEAR(idle, 60.0f, 0.5f);
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    runFor(2.0);
    EXPECT_GT(shot().fieldOfView, idle + 2.0f);
    GameObject& car = placeAhead(race().trafficCars[1], {0.0f, 0.0f, 30.0f});
    car.getComponent<trafficCar>()->speed = 0.0f;
    float widestShake = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        tick();
        if (!bike().gameover) continue;
        const Vec3 still = runtime->drawnPosition(bikeObject()) + RaceTuning::viewOffsets[0];
        widestShake = std::max(widestShake, distance(shot().position, still));
    }
    ASSERT_TRUE(bike().gameover);
    EXPECT_GT(widestShake, 0.3f);
    runFor(1.0);
    const Vec3 still = runtime->drawnPosition(bikeObject()) + RaceTuning::viewOffsets[0];
    EXPECT_LT(distance(shot().position, still), 0.01f) << "the shake has died away";
    EXPECT_NEAR(shot().fieldOfView, 60.0f, 0.5f);
}

namespace {

Text& hudText(Runtime& runtime, const char* name) { return *runtime.find(name)->getComponent<Text>(); }

}  // namespace

// The HORN button says READY, or the seconds left while the lane-change
// driver rests after a honk moved a car; the icon and the rules agree frame by frame.
TEST_F(RideFeelTest, TheHornIconFollowsTheHornsRest) {
    ride(ButtonName::timetrail);
    runFor(1.0);
    Text& rest = hudText(*runtime, "horn rest");
    EXPECT_EQ(rest.text, "READY");
    placeAhead(race().trafficCars[1], {0.0f, 0.0f, 70.0f});
    ASSERT_TRUE(input->pressControl(ButtonName::horn));
    const raycasttrest* driver = bikeObject().getComponentInChildren<raycasttrest>();
    bool rested = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (frame == 18) input->releaseControl(ButtonName::horn);
        tick();
        rested = rested || driver->statecheckerBoss;
        ASSERT_EQ(rest.text == "READY", !driver->statecheckerBoss) << "frame " << frame << ": " << rest.text;
        if (driver->statecheckerBoss) {
            const int left = std::stoi(rest.text);
            ASSERT_GE(left, 1);
            ASSERT_LE(left, 10);
        }
    }
    EXPECT_TRUE(rested) << "the honk never moved the car";
}

// The police bike's siren sounds on P or on a half-second hold of HORN, and
// stops the same way; a short honk leaves it as it is.
TEST_F(RideFeelTest, ThePoliceSirenSwitchesOnPOrALongHornPress) {
    ride(ButtonName::policemode);
    runFor(1.0);
    auto* siren = runtime->find("police siren")->getComponent<PoliceSiren>();
    ASSERT_NE(siren->siren, nullptr);
    EXPECT_FALSE(siren->sounding());
    input->tapKey(Key::P);
    tick();
    EXPECT_TRUE(siren->sounding());
    EXPECT_TRUE(siren->siren->isPlaying());
    ASSERT_TRUE(input->pressControl(ButtonName::horn));
    runFor(0.6);
    EXPECT_FALSE(siren->sounding());
    runFor(1.0);
    EXPECT_FALSE(siren->sounding()) << "one switch per hold";
    input->releaseControl(ButtonName::horn);
    tick();
    ASSERT_TRUE(input->pressControl(ButtonName::horn));
    runFor(0.3);
    input->releaseControl(ButtonName::horn);
    runFor(0.5);
    EXPECT_FALSE(siren->sounding());
    EXPECT_FALSE(siren->siren->isPlaying());
    relaunch();
    ride(ButtonName::single);
    runFor(0.5);
    EXPECT_EQ(runtime->find("police siren"), nullptr) << "only the police bike has one";
}

// The chips under the top bar show while a magnet or a boost runs, with the time left.
TEST_F(RideFeelTest, TheMagnetAndBoostChipsShowTheTimeLeft) {
    ride(ButtonName::single);
    runFor(0.5);
    GameObject* icons = runtime->find("power icons");
    GameObject* magnet = icons->findChild("magnet chip");
    GameObject* boost = icons->findChild("boost chip");
    EXPECT_FALSE(magnet->activeSelf());
    placeAhead(race().powerPickups[0], {0.0f, 5.0f, 15.0f});
    runFor(0.5);
    ASSERT_TRUE(magnet->activeSelf());
    const float left = bikeObject().getComponent<PickupEffects>()->magnetSecondsLeft();
    EXPECT_GT(left, 0.0f);
    EXPECT_EQ(hudText(*runtime, "magnet chip time").text, PowerTimers::textFor("MAGNET", left));
    placeAhead(race().powerPickups[1], {0.0f, 5.0f, 15.0f});
    runFor(0.5);
    ASSERT_TRUE(boost->activeSelf());
    EXPECT_EQ(hudText(*runtime, "boost chip time").text.substr(0, 6), "BOOST ");
    runFor(PickupEffects::boostSeconds);
    EXPECT_FALSE(boost->activeSelf());
    runFor(3.0);
    EXPECT_FALSE(magnet->activeSelf());
}

// The engine's second voice climbs with the shown speed and falls silent at a crash.
TEST_F(RideFeelTest, TheEngineVoiceClimbsWithSpeed) {
    ride(ButtonName::single);
    runFor(0.5);
    auto* voice = bikeObject().findChild("engine voice")->getComponent<AudioSource>();
    const float idle = voice->pitch();
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    runFor(3.0);
    EXPECT_GT(voice->pitch(), idle + 0.2f);
    EXPECT_FLOAT_EQ(voice->pitch(), EngineVoice::pitchFor(state().race.speed));
    GameObject& car = placeAhead(race().trafficCars[1], {0.0f, 0.0f, 25.0f});
    car.getComponent<trafficCar>()->speed = 0.0f;
    runFor(1.0);
    ASSERT_TRUE(bike().gameover);
    EXPECT_FALSE(voice->isPlaying());
}

// From the crash the race camera keeps its pictures, and holds the last once
// the result panel is up; a ride that goes on draws live.
TEST_F(RideFeelTest, TheRidesEndHoldsItsPictureBehindTheResult) {
    ride(ButtonName::single);
    runFor(1.0);
    const auto* lens = runtime->find(ObjectName::Camera)->getComponent<Camera>();
    EXPECT_EQ(lens->picture, Camera::Picture::Live);
    GameObject& car = placeAhead(race().trafficCars[1], {0.0f, 0.0f, 25.0f});
    car.getComponent<trafficCar>()->speed = 0.0f;
    runFor(1.0);
    ASSERT_TRUE(bike().gameover);
    EXPECT_EQ(lens->picture, Camera::Picture::Keep);
    // Meanwhile the rider lies on the road well ahead of where the bike stopped.
    const GameObject* rider = bike().carBody->gameObject().findChild("chassis")->findChild("rider");
    EXPECT_GT(rider->transform().position().z - bikeObject().transform().position().z, 4.0f);
    runFor(3.0);
    ASSERT_TRUE(race().menues[1]->activeSelf());
    EXPECT_EQ(lens->picture, Camera::Picture::Hold);
}

}  // namespace motolane
