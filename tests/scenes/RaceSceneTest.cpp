/*
 * Rides the whole race scene headless and checks its objects and lists, road and traffic over long
 * rides, restarts, hints, pedals, bike choice and button clicks. The fixture's ride() loads the
 * scene, and runFor() or single ticks advance it; tests act through control presses, menu button
 * names, a pointer tap or fields set directly. The session state and preferences outlast a scene,
 * so several tests restart the ride to see what is reset, read again or left behind. A restart
 * builds the new scene only at the end of a frame, so they tick before looking at it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/race/RideChoice.h"
#include "game/rider/carcontroller.h"
#include "game/rider/playerBIKEControl.h"
#include "game/rider/speeddown.h"
#include "game/state/SceneNames.h"
#include "game/world/RoadGenerator.h"
#include "scenes/RaceTuning.h"
#include "scenes/SceneList.h"
#include "tests/scenes/RideFixture.h"

namespace motolane {

namespace {

// The whole race scene as the game builds it, ridden headless.
class RaceSceneTest : public motolane::testing::RideFixture {
protected:
    GameState& state = session->state;

    // Whether some road block's surface lies under the given z.
    bool roadUnder(float z) const {
        for (GameObject* o : runtime->objects()) {
            if (o->getComponent<RoadGenerator>() == nullptr) continue;
            const float start = o->transform().position().z;
            // The start counts and the end does not, so a z on a seam belongs to the block that
            // begins there.
            if (z >= start && z < start + RaceTuning::roadBlockLength) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(RaceSceneTest, HoldsEveryObjectTheGameLooksUp) {
    ride(ButtonName::single);
    runFor(0.5);
    EXPECT_EQ(runtime->findAllWithTag(Tag::Player).size(), 1u);
    EXPECT_EQ(runtime->find(ObjectName::small_truck), runtime->findWithTag(Tag::Player));
    // The lamps are looked up at creation too, and hidden then.
    for (const char* name :
         {"enginesound", "speedb", "horn", "brake", "Camera", "resetcar", "throttle", "view", "pause"}) {
        EXPECT_NE(runtime->find(name), nullptr) << name;
    }
    for (const char* tag : {"soc", "dis", "spe", "body", "roadsidewalls", "destroy"}) {
        EXPECT_NE(runtime->findWithTag(tag), nullptr) << tag;
    }
    GamePlayController& g = race();
    // These lists are addressed by position, as in playercar[3] or menues[indexOf(...)], so their
    // lengths are part of what the scene must supply.
    EXPECT_EQ(g.gameMode.size(), 5u);
    EXPECT_EQ(g.playercar.size(), 9u);
    EXPECT_EQ(g.canvas.size(), 2u);
    EXPECT_EQ(g.menues.size(), 9u);
    EXPECT_EQ(g.trafficCars.size(), 19u);
    EXPECT_EQ(g.trafficPositions, (std::vector<float>{-18.94f, -9.34f, 3.24f, 12.47f}));
    EXPECT_TRUE(g.gameMode[0]->activeSelf());
    EXPECT_TRUE(g.mainCamera[0]->activeSelf());
}

TEST_F(RaceSceneTest, AOneWayCityRideScoresAndMovesOnTheRoad) {
    ride(ButtonName::single);
    runFor(10.0);
    GamePlayController& g = race();
    EXPECT_EQ(g.SpeedText->text, "40KM");
    EXPECT_GE(g.score, 12);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::finalscore), g.score);
    // The key called mode holds the location here, not the kind of ride: "grass", although the
    // ride was started with single.
    EXPECT_EQ(prefs.getString(PreferenceKeys::mode), "grass");
    const Vec3 bike = runtime->findWithTag(Tag::Player)->transform().position();
    EXPECT_EQ(bike.y, 0.0f);
    // No control is pressed in this test, so the bike covers these 500 units by itself.
    EXPECT_GT(bike.z, RaceTuning::bikeStartZ + 500.0f);
    EXPECT_GT(runtime->findAllWithTag(Tag::coin).size(), 0u);
}

TEST_F(RaceSceneTest, TheRoadNeverRunsOut) {
    fps = 30.0;
    ride(ButtonName::timetrail);
    runFor(0.1);
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    for (int second = 0; second < 300; ++second) {
        runFor(1.0);
        const float z = state.bike.thisPosition.z;
        ASSERT_TRUE(roadUnder(z)) << "no road under the bike at " << z << " after " << second << " s";
        // Looks 1000 units ahead as well, so road laid only as the bike arrives would fail.
        ASSERT_TRUE(roadUnder(z + 1000.0f)) << "no road ahead at " << z << " after " << second << " s";
    }
    // Shows that the bike really travelled; one standing still could pass the loop on the same few
    // blocks.
    EXPECT_GT(state.bike.thisPosition.z, 20000.0f);
}

TEST_F(RaceSceneTest, HeavyTrafficIsRemovedBehindTheRider) {
    fps = 30.0;
    ride(ButtonName::timetrail);
    runFor(0.1);
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    std::size_t most = 0;
    for (int second = 0; second < 180; ++second) {
        // Written again every second, so the density is back at 100 whatever the ride does to it
        // in between.
        state.race.trafficdensity = 100.0f;
        runFor(1.0);
        most = std::max(most, runtime->findAllWithTag(Tag::trafficCar).size());
    }
    // The two limits work together: over 300 vehicles came, yet no sample saw 60, so earlier ones
    // must have gone.
    EXPECT_GT(race().vehiclesSpawned(), 300);
    EXPECT_LT(most, 60u);
}

TEST_F(RaceSceneTest, ARestartedRideStartsAtDistanceZeroWithTheFirstSpeedLimits) {
    ride(ButtonName::single);
    runFor(0.5);
    // The last ride got 60 far, inside the first window of higher limits.
    runtime->findWithTag(Tag::Player)->transform().setPosition({3.24f, 0.0f, 60.0f * 150.0f - 1104.015f});
    // With z at 60 * 150 - 1104.015 = 7895.985, the distance comes to (7895.985 + 1104.015) / 150
    // = 60.
    runFor(0.1);
    const auto* throttle = race().speede->getComponent<carcontroller>();
    // The limit has to be 8 first, or finding 6 after the restart would prove nothing.
    ASSERT_EQ(throttle->carmaxspeed, 8);
    race().btnnamemenu(ButtonName::restart);
    runtime->tick(1.0 / fps);  // the new scene is built at the end of this frame
    runtime->tick(1.0 / fps);
    // The distance is kept in the session state, so replacing the scene does not clear it by
    // itself.
    EXPECT_EQ(state.race.distanceTravelled, 0.0f);
    // The throttle pointer above belongs to the old scene, so the control is looked up again.
    EXPECT_EQ(race().speede->getComponent<carcontroller>()->carmaxspeed, 6);
    EXPECT_EQ(race().speede->getComponent<carcontroller>()->carmaxsp, 150);
    runtime->tick(1.0 / fps);
    EXPECT_EQ(race().distanceText->text, "0 m");
}

// RETRY reads the shared "carno" again, and rides only a bike this player owns.
TEST_F(RaceSceneTest, RetryReadsTheBikeChoiceAgainAndKeepsToOwnedBikes) {
    // Ownership keys count from one and carno from zero: bike(4) is the key for carno 3.
    prefs.setInt(PreferenceKeys::bike(4), 1);
    RideChoice::menuStart(prefs, state.race);
    RideChoice::modeButton("single", prefs, state.race);
    prefs.setInt(PreferenceKeys::carno, 3);
    runtime->loadSceneNow(SceneList::race);
    runFor(0.1);
    ASSERT_TRUE(race().playercar[3]->activeSelf());
    // Choice 6 is not owned and falls back to bike 0; 3 is owned and comes back, so the fallback
    // does not stick; 0 is ridden although the test sets no ownership key for it.
    for (const auto& [otherCopysChoice, ridden] : {std::pair{6, 0}, std::pair{3, 3}, std::pair{0, 0}}) {
        prefs.setInt(PreferenceKeys::carno, otherCopysChoice);
        race().btnnamemenu(ButtonName::restart);
        runFor(0.1);
        EXPECT_TRUE(race().playercar[static_cast<std::size_t>(ridden)]->activeSelf()) << otherCopysChoice;
        EXPECT_EQ(state.race.ridingCarno, ridden) << otherCopysChoice;
    }
}

// The magnet's events last the session; each race's bikes listen to them.
TEST_F(RaceSceneTest, RestartedRidesLeaveTheMagnetEventsOnlyTheListenersOfTheBikesOnTheRoad) {
    ride(ButtonName::single);
    runFor(0.1);
    // Measured on the first ride; were old bikes to stay subscribed, five restarts would leave six
    // times this number.
    const std::size_t perRide = state.bike.switchOnMagnetPower.listeners();
    ASSERT_GT(perRide, 0u);
    for (int restart = 0; restart < 5; ++restart) {
        race().btnnamemenu(ButtonName::restart);
        runFor(0.1);
    }
    EXPECT_EQ(state.bike.switchOnMagnetPower.listeners(), perRide);
    EXPECT_EQ(state.bike.switchOFFMagnetPower.listeners(), perRide);
}

TEST_F(RaceSceneTest, TwoWayRidesKeepTheStreetlightsOfTheRecycledBlocks) {
    ride(ButtonName::twoway);
    const std::size_t lights = [&] {
        std::size_t n = 0;
        for (GameObject* o : runtime->objects()) n += o->name() == "streetlight" ? 1 : 0;
        return n;
    }();
    ASSERT_GT(lights, 0u);
    // Removal volumes lie near the end of every block: ride through two of
    // them, on an empty road so that no crash ends the ride first.
    runFor(0.1);
    race().trafficCars.clear();
    const float start = state.bike.thisPosition.z;
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    // Tries for at most 20 simulated seconds, in case the bike stops short.
    for (int i = 0; i < 40 && state.bike.thisPosition.z < start + 1200.0f; ++i) runFor(0.5);
    runFor(4.0);
    ASSERT_GT(state.bike.thisPosition.z, start + 1000.0f) << "the ride ended before the removal volumes";
    std::size_t left = 0;
    // The list can still hold an object already marked as removed, so the mark is tested too.
    for (GameObject* o : runtime->objects()) left += o->name() == "streetlight" && !o->removed() ? 1 : 0;
    EXPECT_EQ(left, lights);
}

TEST_F(RaceSceneTest, InHeavyTrafficTheBrakeHintCanStillBeDismissedWhereItShows) {
    state.race.trafficdensity = 60.0f;
    ride(ButtonName::single);
    runFor(0.5);
    GamePlayController& g = race();
    ASSERT_TRUE(g.menues[indexOf(RacePanel::heavyTrafficNotice)]->activeSelf()) << "the heavy-traffic notice shows";
    ASSERT_TRUE(g.menues[indexOf(RacePanel::brakeHint)]->activeSelf()) << "the brake hint shows";
    // A finger on the brake hint's OK button, where the screen shows it.
    const UIElement* ok = g.menues[indexOf(RacePanel::brakeHint)]->findChild("brakehint")->getComponent<UIElement>();
    const Vec2 spot = ok->screenRect().centre();
    // Goes through the pointer instead of btnnamemenu(), so a panel lying over the button would
    // take the tap and fail the test.
    input->pointerDown(spot);
    input->pointerUp(spot);
    runtime->tick(1.0 / fps);
    EXPECT_FALSE(g.menues[indexOf(RacePanel::brakeHint)]->activeSelf());
    EXPECT_TRUE(g.menues[indexOf(RacePanel::hornHint)]->activeSelf()) << "the horn hint follows";
    EXPECT_FALSE(g.menues[indexOf(RacePanel::heavyTrafficInfo)]->activeSelf()) << "the notice's own button was not hit";
}

TEST_F(RaceSceneTest, HintsMakeWayForTheCrashBannerAndTheResult) {
    state.race.trafficdensity = 60.0f;
    ride(ButtonName::single);
    runFor(0.5);
    GamePlayController& g = race();
    g.btnnamemenu(ButtonName::brakehint);  // the horn hint is up too now
    // Sets the crash flag by hand, so the test need not wait for a real collision.
    runtime->findWithTag(Tag::Player)->getComponent<playerBIKEControl>()->gameover = true;
    for (int frame = 0; frame < static_cast<int>(7 * fps); ++frame) {
        runtime->tick(1.0 / fps);
        // Frames before either panel opens are skipped, since hints may still show then.
        if (!g.menues[indexOf(RacePanel::crashBanner)]->activeSelf() &&
            !g.menues[indexOf(RacePanel::result)]->activeSelf())
            continue;
        for (RacePanel hint :
             {RacePanel::brakeHint, RacePanel::hornHint, RacePanel::heavyTrafficNotice, RacePanel::heavyTrafficInfo}) {
            ASSERT_FALSE(g.menues[indexOf(hint)]->activeSelf()) << indexOf(hint);
        }
    }
    // Makes sure the loop had something to check, as it also passes when neither panel ever opens.
    EXPECT_TRUE(g.menues[indexOf(RacePanel::result)]->activeSelf()) << "the result panel shows";
}

TEST_F(RaceSceneTest, TheHintPreferenceIsReadOnceNotEveryFrame) {
    ride(ButtonName::single);
    runFor(5.0);
    // Taken before the getInt() below, which would count as a read too.
    EXPECT_EQ(prefs.reads["hint"], 1);
    GamePlayController& g = race();
    g.btnnamemenu(ButtonName::brakehint);
    g.btnnamemenu(ButtonName::hornhint);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::hint), 1);
    // The brake hint stays down once the hints are done, as the preference says.
    g.menues[indexOf(RacePanel::brakeHint)]->setActive(true);
    runtime->tick(1.0 / fps);
    EXPECT_FALSE(g.menues[indexOf(RacePanel::brakeHint)]->activeSelf());
}

TEST_F(RaceSceneTest, HeldPedalsRunOneAnimatorHoldEachNotOnePerFrame) {
    ride(ButtonName::single);
    runFor(0.5);
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    ASSERT_TRUE(input->pressControl(ButtonName::brake));
    runFor(0.3);
    for (GameObject* layout : race().canvas) {
        // Only the layout on show takes the presses, so the inactive one is passed over.
        if (!layout->activeInHierarchy()) continue;
        // The hold still runs at 0.3 s and is over at 0.6 s, so a new hold length has to stay
        // between the two.
        EXPECT_EQ(layout->findChild(ButtonName::throttle)->getComponent<carcontroller>()->runningRoutines(), 1u);
        EXPECT_EQ(layout->findChild(ButtonName::brake)->getComponent<speeddown>()->runningRoutines(), 1u);
    }
    runFor(0.3);
    // The hold has ended and switched the throttle's animator off.
    for (GameObject* layout : race().canvas) {
        if (!layout->activeInHierarchy()) continue;
        EXPECT_EQ(layout->findChild(ButtonName::throttle)->getComponent<carcontroller>()->runningRoutines(), 0u);
    }
}

TEST_F(RaceSceneTest, TheControlsActOnTheBikeTheRideShows) {
    // Bike 0 is the choice while the menu steps run and 3 only just before the load, so controls
    // tied to the earlier choice would move the wrong bike.
    prefs.setInt(PreferenceKeys::carno, 0);
    RideChoice::menuStart(prefs, state.race);
    RideChoice::modeButton("single", prefs, state.race);
    prefs.setInt(PreferenceKeys::bike(4), 1);
    prefs.setInt(PreferenceKeys::carno, 3);
    runtime->loadSceneNow(SceneList::race);
    runFor(0.5);
    GamePlayController& g = race();
    ASSERT_TRUE(g.playercar[3]->activeSelf());
    ASSERT_TRUE(input->pressControl(ButtonName::horn));
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    runFor(0.5);
    for (std::size_t i = 0; i < g.playercar.size(); ++i) {
        const bool ridden = i == 3;
        EXPECT_EQ(g.playercar[i]->findChild(ObjectName::horn)->getComponent<AudioSource>()->isPlaying(), ridden) << i;
        // The other bikes must be at or below 2.5, so a throttle that drives two bikes fails as
        // well.
        EXPECT_EQ(g.playercar[i]->getComponent<playerBIKEControl>()->carSpeed > 2.5f, ridden) << i;
    }
}

TEST_F(RaceSceneTest, TheButtonsThatLeaveOrPauseTheRideClickWhileTheSoundIsOn) {
    struct Case {
        const char* button;
        int clicks;
    };
    const std::vector<Case> cases = {{"pause", 1},     {"resume", 1}, {"restart", 1}, {"menu", 1},     {"garage", 1},
                                     {"brakehint", 0}, {"smash", 0},  {"over", 0},    {"closecall", 0}};
    for (const char* sound : {"on", "off"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.button << ", sound " << sound);
            ride(ButtonName::single);
            runFor(0.1);
            // Set after the load, so the click has to heed the preference as it stands at the
            // press.
            prefs.setString(PreferenceKeys::sound, sound);
            // The audio log runs on over all 18 cases, so only the difference belongs to this
            // press.
            const int before = audio.count(NullAudioService::Event::Kind::OneShot, "click");
            race().btnnamemenu(c.button);
            const int expected = std::string(sound) == "on" ? c.clicks : 0;
            EXPECT_EQ(audio.count(NullAudioService::Event::Kind::OneShot, "click") - before, expected);
        }
    }
}

TEST_F(RaceSceneTest, TheFirstRideShowsDistanceZeroFromItsFirstFrames) {
    ride(ButtonName::single);
    // Checked on each of the three frames, since one look at the end would miss a wrong value that
    // is corrected a frame later.
    for (int frame = 0; frame < 3; ++frame) {
        runtime->tick(1.0 / fps);
        EXPECT_EQ(state.race.distanceTravelled, 0.0f) << "frame " << frame;
    }
    EXPECT_EQ(race().distanceText->text, "0 m");
}

}  // namespace motolane
