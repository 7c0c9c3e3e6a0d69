/*
 * Checks how the bike reacts to traffic, close-call zones, pickups, walls and removal triggers.
 * The fixture holds the bike still at the origin; a test lays colliders over it, runs frames so
 * that contacts begin, and moves a collider away to end one. Outcomes are read from the shared
 * game state, the captured log and the recorded sounds. Frame counts matter, because the fixed
 * step turns them into the seconds that the close-call lock and the magnet run on.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/state/SceneNames.h"
#include "game/traffic/trafficCar.h"
#include "tests/game/rider/BikeScene.h"

namespace motolane::testing {

namespace {

// At this step 50 frames make one second; the waits below are counted from it.
constexpr double step = 0.02;

// The bike standing on the road, with traffic, zones and pickups put
// around it one by one. The bike is held still, so that only what a test
// moves changes contacts.
class BikeContacts : public ::testing::Test {
protected:
    // Declared before the scene so that it is destroyed after it: the runtime's services hold its
    // address.
    MemoryPreferenceStore prefs;
    BikeScene scene{{0.0f, 0.0f, 0.0f}};
    CapturingLogSink& log = scene.session.log;

    void SetUp() override {
        scene.session.random.seed(5);
        scene.runtime.services().wire({.prefs = &prefs});
        scene.bike->carSpeed = 0.0f;
        // The clips are silent but have distinct names, which is how sounds() tells them apart.
        scene.bike->hitwalls = AudioClip::silent("wall", 0.3);
        scene.bike->closecall = {AudioClip::silent("cc0", 0.3), AudioClip::silent("cc1", 0.3),
                                 AudioClip::silent("cc2", 0.3)};
        scene.frames(1);
    }

    // The last collider argument makes the box a trigger, unlike the solid box of vehicle(). With
    // the default size, a trigger at the origin overlaps the bike.
    GameObject& trigger(const char* name, const char* tag, Vec3 at, Vec3 size = {4, 4, 4}) {
        GameObject& o = scene.runtime.createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>(size, Vec3{}, true);
        return o;
    }

    trafficCar& vehicle(Vec3 at) {
        GameObject& car = scene.runtime.createObject("car");
        car.setTag(Tag::trafficCar);
        car.transform().setPosition(at);
        // A kinematic body is not pushed away by the overlap with the bike, so the contact lasts
        // until something moves the vehicle.
        car.addComponent<Rigidbody>().isKinematic = true;
        car.addComponent<BoxCollider>(Vec3{4, 3, 9});
        return car.addComponent<trafficCar>();
    }

    // The move alone reports nothing; the frame after it is what lets the contact's end be
    // noticed.
    void leave(GameObject& o) {
        o.transform().setPosition({100.0f, 0.0f, 0.0f});
        scene.frames(1, step);
    }
    int sounds(const std::string& clip) const {
        return scene.audio.count(NullAudioService::Event::Kind::OneShot, clip);
    }
    // A close call plays one of three clips, so the sum counts it whichever was picked.
    int closeCallSounds() const { return sounds("cc0") + sounds("cc1") + sounds("cc2"); }
};

}  // namespace

TEST_F(BikeContacts, LeavingACarZoneIsACloseCallAndLocksTheNextHalfSecond) {
    GameObject& first = trigger("zone", "closecallbody", {0, 0, 0});
    GameObject& second = trigger("zone", "closecallbody", {0, 0, 0});
    scene.frames(1, step);
    leave(first);
    EXPECT_TRUE(scene.state.race.closeCll);
    EXPECT_EQ(scene.state.race.numCloseCALL, 1);
    const int award = scene.state.race.closecal;
    EXPECT_TRUE(award == 50 || award == 10 || award == 20) << award;
    EXPECT_EQ(log.count("close call"), 1);
    EXPECT_EQ(closeCallSounds(), 1);

    // Within the lock: no count, but the award is zeroed.
    scene.frames(5, step);
    leave(second);
    EXPECT_EQ(scene.state.race.numCloseCALL, 1);
    EXPECT_EQ(scene.state.race.closecal, 0);

    // Half a second after the last exit the lock is down again.
    GameObject& third = trigger("zone", "closecallbody", {0, 0, 0});
    // 30 steps last 0.6 seconds, just past the lock, whereas the 5 steps before the second exit
    // came to only 0.1.
    scene.frames(30, step);
    leave(third);
    EXPECT_EQ(scene.state.race.numCloseCALL, 2);
}

TEST_F(BikeContacts, TruckZonesPayMoreAndWriteNoLogLine) {
    GameObject& zone = trigger("zone", "truckclosecall", {0, 0, 0});
    scene.frames(1, step);
    leave(zone);
    const int award = scene.state.race.closecal;
    EXPECT_TRUE(award == 300 || award == 400 || award == 200) << award;
    EXPECT_EQ(scene.state.race.numCloseCALL, 1);
    EXPECT_EQ(log.count("close call"), 0);
}

TEST_F(BikeContacts, TheEndOfASolidContactLiftsTheLockAtOnce) {
    // In a one-way or two-way ride, touching the car would end the ride before the zone is left.
    scene.state.race.timetrail = true;
    GameObject& zone = trigger("zone", "closecallbody", {0, 0, 0});
    trafficCar& car = vehicle({0, 0, 0});
    scene.frames(1, step);
    leave(car.gameObject());
    EXPECT_TRUE(log.contains("free trial trig call false"));
    // This exit comes one step after the car's, far less than half a second, and still counts.
    leave(zone);
    EXPECT_EQ(scene.state.race.numCloseCALL, 1);
}

TEST_F(BikeContacts, ACoinIsCollectedOnceAndStays) {
    GameObject& coin = trigger("coin", "coin", {0, 0, 0});
    // A pickup whose tag says coin is a coin, whatever its name.
    GameObject& magnetCoin = trigger("Magnet coin", "gold coin", {0, 0, 0});
    scene.frames(1, step);
    // Collecting takes the collider away and leaves the object, so the same coin cannot be touched
    // again.
    EXPECT_EQ(coin.getComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(magnetCoin.getComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(coin.removed());
    EXPECT_FALSE(magnetCoin.removed());
}

TEST_F(BikeContacts, AMagnetEndsAfterItsTimePlusTheSavedExtra) {
    int on = 0;
    int off = 0;
    scene.state.bike.switchOnMagnetPower.listen([&] { ++on; });
    scene.state.bike.switchOFFMagnetPower.listen([&] { ++off; });
    prefs.setInt(PreferenceKeys::magnetCount, 2);
    // These pickups are untagged, so their names identify them. Handles are kept instead of
    // references because they can still be tested once the objects are gone.
    auto magnet = trigger("SuperMagnetPickup", "Untagged", {0, 0, 0}).handle();
    auto boost = trigger("InstantNitrous", "Untagged", {0, 0, 0}).handle();
    scene.frames(2, step);
    EXPECT_FALSE(magnet);
    EXPECT_FALSE(boost);
    EXPECT_EQ(on, 1);
    // With the saved count of 2 the magnet lasts about 5 seconds: it is still on after 242 steps
    // in all, 4.84 seconds, and off after 257, or 5.14. Changing the saved count or the step moves
    // these limits.
    scene.frames(240, step);
    EXPECT_EQ(off, 0);
    scene.frames(15, step);
    EXPECT_EQ(off, 1);
}

TEST_F(BikeContacts, WallsSoundAndRemovalTriggersClearTheirParentInTwoWayRidesOnly) {
    for (bool twoway : {false, true}) {
        scene.state.race.twoway = twoway;
        GameObject& props = scene.runtime.createObject("props");
        auto parent = props.handle();
        GameObject& removal = trigger("removal", "destroy", {0, 0, 0});
        removal.setParent(&props);
        trigger("wall", "roadsidewalls", {0, 0, 0});
        scene.frames(1, step);
        scene.frames(160, step);
        EXPECT_EQ(static_cast<bool>(parent), !twoway);
    }
    // Both passes share one scene, and the first pass's triggers still overlap the bike in the
    // second. Only a new contact acts, so the wall counts twice, not three times, and the removal
    // once, in the two-way pass.
    EXPECT_EQ(log.count("destroyed now 40 f"), 1);
    EXPECT_EQ(log.count("hit the wealls"), 2);
    EXPECT_EQ(sounds("wall"), 2);
}

TEST_F(BikeContacts, TrafficEndsOneWayAndTwoWayRidesButNotFreeRidesOrTimeTrials) {
    struct Case {
        bool single;
        bool twoway;
        bool timetrail;
        bool timetrail100;
        bool crash;
    };
    for (Case c : {Case{true, false, false, false, true}, Case{false, true, false, false, true},
                   Case{false, false, true, false, false}, Case{false, false, false, true, false}}) {
        // Each case needs its own scene, because a crash freezes the bike and disables its
        // collider. This bike also starts with carSpeed 6, not the fixture's 0, which gives the
        // last check its meaning.
        BikeScene fresh{{0.0f, 0.0f, 0.0f}};
        fresh.state.race.single = c.single;
        fresh.state.race.twoway = c.twoway;
        fresh.state.race.timetrail = c.timetrail;
        fresh.state.race.timetrail100 = c.timetrail100;
        fresh.frames(1);
        GameObject& car = fresh.runtime.createObject("car");
        car.setTag(Tag::trafficCar);
        car.addComponent<Rigidbody>().isKinematic = true;
        car.addComponent<BoxCollider>(Vec3{4, 3, 9});
        auto& driver = car.addComponent<trafficCar>();
        // A moving vehicle is needed here: its speed reaching 0 is the sign that the crash stopped
        // it.
        driver.speed = 20.0f;
        fresh.frames(2, step);
        EXPECT_EQ(fresh.bike->gameover, c.crash);
        EXPECT_EQ(fresh.bike->currentState == playerstates::Playerdead, c.crash);
        EXPECT_EQ(driver.speed == 0.0f, c.crash) << "StopCar reached the vehicle";
        EXPECT_EQ(fresh.rigidbody->freezeAll, c.crash);
        EXPECT_EQ(fresh.bikeObject->getComponent<BoxCollider>()->enabled(), !c.crash);
        EXPECT_EQ(fresh.bike->carSpeed, 0.0f) << "the vehicle stops the bike either way";
    }
}

TEST_F(BikeContacts, SeveralVehiclesInOneStepSoundTheCrashOnceOnTheNextFrame) {
    scene.state.race.timetrail = true;
    vehicle({0, 0, 1});
    vehicle({0, 0, -1});
    vehicle({1, 0, 0});
    scene.frames(1, step);
    // The first frame makes the contacts and this one plays the sound. Three contacts share one
    // request, and carcrashtime is down again afterwards.
    scene.frames(1, step);
    EXPECT_EQ(sounds("crash"), 1);
    EXPECT_FALSE(scene.state.bike.carcrashtime);
}

}  // namespace motolane::testing
