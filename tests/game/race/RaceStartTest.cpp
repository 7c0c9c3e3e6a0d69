/*
 * Checks how a ride is set up and what its first seconds do: the choice of bike, layout and
 * environment, the traffic period, the distance, the speed limits, the countdown and the score.
 * Preferences and record fields that steer the setup are written before startRace, which builds
 * the scene and runs the first frame. Table tests that need a fresh setup relaunch for each row,
 * while those that follow one ride carry its state from row to row.
 */
#include "tests/game/race/RaceFixture.h"

#include <optional>

#include "engine/services/NumberFormat.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/rider/carcontroller.h"
#include "game/state/SceneNames.h"

namespace motolane::testing {

namespace {

class RaceStart : public RaceFixture {
protected:
    // Gives the index of the one active object, or -1 when none is active. A second active object
    // is reported as a failure, but the walk goes on and the last index found is returned; a fatal
    // assertion can't be used in a function that returns a value.
    int activeIndex(const std::vector<GameObject*>& list) const {
        int found = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->activeSelf()) {
                EXPECT_EQ(found, -1) << "more than one active";
                found = static_cast<int>(i);
            }
        }
        return found;
    }
};

}  // namespace

TEST_F(RaceStart, BikeAndLayoutFollowTheChosenBikeNumber) {
    // The number chosen and the bike ridden differ in places: -1 rides bike 7, 9 rides bike 8, and
    // 8 and 10 name no bike. In these rows layout 0 goes with bike 0 and layout 1 with the others.
    struct Case {
        int carno;
        bool timeTrial;
        int layout;
        int bike;
        bool countdownShown;
    };
    // The countdown shows in every time trial and in no other ride. Every bike
    // is bought here; a choice that names no bike rides bike 0.
    for (Case c :
         {Case{0, false, 0, 0, false}, Case{0, true, 0, 0, true}, Case{8, true, 0, 0, true}, Case{3, true, 1, 3, true},
          Case{3, false, 1, 3, false}, Case{-1, false, 1, 7, false}, Case{7, true, 1, 7, true},
          Case{9, true, 1, 8, true}, Case{9, false, 1, 8, false}, Case{10, false, 0, 0, false}}) {
        relaunch();
        // Purchase keys count from 1 and bikes from 0, so keys 2 to 8 buy bikes 1 to 7. Bikes 0
        // and 8 ride without a purchase, as the next test shows.
        for (int n = 2; n <= 8; ++n) prefs.setInt(PreferenceKeys::bike(n), 1);
        prefs.setInt(PreferenceKeys::carno, c.carno);
        record().timetrail100 = c.timeTrial;
        startRace();
        EXPECT_EQ(activeIndex(race->canvas), c.layout) << "carno " << c.carno;
        EXPECT_EQ(activeIndex(race->playercar), c.bike) << "carno " << c.carno;
        EXPECT_EQ(runtime->findWithTag(Tag::timermodetxt) != nullptr, c.countdownShown) << "carno " << c.carno;
        EXPECT_EQ(race->playerObj, c.bike >= 0 ? race->playercar[static_cast<std::size_t>(c.bike)] : nullptr);
    }
}

// "carno" is shared by every copy of the game on the file: a bike another
// copy's garage left there rides only if this player bought it, at RETRY too.
TEST_F(RaceStart, ARideStartsOnlyOnAnOwnedOrLentBike) {
    struct Case {
        int carno;
        bool bought;
        std::optional<int> lent;
        int bike;
    };
    // A loan counts for the very number that was lent: with 6 chosen, a loan of 6 rides bike 6,
    // but a loan of 3 falls back to bike 0.
    for (Case c : {Case{6, false, {}, 0}, Case{6, true, {}, 6}, Case{-1, false, {}, 0}, Case{-1, true, {}, 7},
                   Case{9, false, {}, 8}, Case{6, false, 6, 6}, Case{6, false, 3, 0}}) {
        relaunch();
        // The key follows the bike and not the number chosen: -1 means bike 7, so key 8 is set.
        if (c.bought) prefs.setInt(PreferenceKeys::bike(GamePlayController::bikeFor(c.carno) + 1), 1);
        state().race.lentCarno = c.lent;
        prefs.setInt(PreferenceKeys::carno, c.carno);
        startRace();
        EXPECT_EQ(activeIndex(race->playercar), c.bike) << "carno " << c.carno;
        // The record keeps the number chosen, so -1 stays -1 while bike 7 is ridden; a fallback to
        // bike 0 is recorded as 0.
        EXPECT_EQ(record().ridingCarno, c.bike == 0 ? 0 : c.carno) << "carno " << c.carno;
    }
}

TEST_F(RaceStart, CityRidesAlternateBetweenTheTwoCities) {
    prefs.setString(PreferenceKeys::mode, "grass");
    startRace();
    EXPECT_TRUE(race->gameMode[0]->activeSelf());
    EXPECT_EQ(prefs.getInt(PreferenceKeys::envCity), 1);

    // The preferences are kept here, so the 1 saved by the first ride leads this one to the other
    // city and is turned back to 0.
    relaunch(false);
    startRace();
    EXPECT_TRUE(race->gameMode[4]->activeSelf());
    EXPECT_FALSE(race->gameMode[0]->activeSelf());
    EXPECT_EQ(prefs.getInt(PreferenceKeys::envCity), 0);

    relaunch(false);
    // A saved value other than the 0 and 1 used above picks no environment and is left as it is.
    prefs.setInt(PreferenceKeys::envCity, 2);
    startRace();
    for (GameObject* env : race->gameMode) EXPECT_FALSE(env->activeSelf());
    EXPECT_EQ(prefs.getInt(PreferenceKeys::envCity), 2);
}

TEST_F(RaceStart, OtherLocationsShowTheirEnvironment) {
    prefs.setString(PreferenceKeys::mode, "autum");
    startRace();
    EXPECT_TRUE(race->gameMode[3]->activeSelf());
    EXPECT_EQ(race->SpeedText->text, "40KM");
    EXPECT_EQ(record().speed, 40.0f);
}

TEST_F(RaceStart, DensityTableAtItsBounds) {
    struct Case {
        float density;
        float period;
        const char* line;
        bool notice;
    };
    // The slider value trafficdensity goes in and the period in seconds comes out in
    // trafficdensit, one letter shorter. Lower bounds belong to their band: 90 is still full while
    // 89.9 falls to the 70 line, and 50 gives 0.5 s with the notice while 49 gives 5 s without it.
    for (Case c : {Case{100.0f, 0.5f, "full high traffic", true}, Case{90.0f, 0.5f, "full high traffic", true},
                   Case{89.9f, 0.5f, "70 high traffic", true}, Case{50.0f, 0.5f, "50 high traffic", true},
                   Case{49.0f, 5.0f, "30 high traffic", false}, Case{20.0f, 6.0f, "20 high traffic", false},
                   Case{10.0f, 6.0f, "10 high traffic", false}, Case{0.0f, 8.0f, "0 high traffic", false}}) {
        SCOPED_TRACE(c.density);
        relaunch();
        record().trafficdensity = c.density;
        startRace();
        // The first frame has already written its line, so the log is emptied to count what a
        // single tick writes.
        log().clear();
        tick();
        EXPECT_EQ(record().trafficdensit, c.period);
        EXPECT_EQ(log().count(c.line), 1);
        EXPECT_EQ(panelShown(RacePanel::heavyTrafficNotice), c.notice);
    }
    // Outside the slider's range nothing changes and nothing is written.
    record().trafficdensit = 6.0f;
    record().trafficdensity = 100.5f;
    log().clear();
    tick();
    EXPECT_EQ(record().trafficdensit, 6.0f);
    for (const std::string& line : log().lines()) EXPECT_EQ(line.find("high traffic"), std::string::npos) << line;
}

TEST_F(RaceStart, DistanceIsRoundedHalvesToEvenAndShownAFrameLate) {
    startRace();
    GameObject* bike = activeBike();
    ASSERT_NE(bike, nullptr);
    // (z + 1104.015) / 150 = 2.5 rounds to 2; the text still shows the last frame's value.
    bike->getComponent<playerBIKEControl>()->setEnabled(false);
    state().bike.thisPosition = {0.0f, 0.0f, 375.0f - 1104.015f};
    // Taken before the tick, because the tick replaces the distance after it has written the text.
    const std::string before = NumberFormat::general(record().distanceTravelled) + " m";
    tick();
    EXPECT_EQ(record().distanceTravelled, 2.0f);
    EXPECT_EQ(race->distanceText->text, before);
    // 525 / 150 = 3.5 goes up to 4, where 2.5 went down to 2: both halves end on the even
    // neighbour. The texts checked after this tick still hold the 2.
    state().bike.thisPosition = {0.0f, 0.0f, 525.0f - 1104.015f};
    tick();
    EXPECT_EQ(race->distanceText->text, "2 m");
    EXPECT_EQ(race->totaldistance->text, "2m");
    EXPECT_EQ(record().distanceTravelled, 4.0f);
}

TEST_F(RaceStart, SpeedLimitsRiseOnlyStrictlyInsideTheirWindows) {
    startRace();
    auto& throttle = *race->speede->getComponent<carcontroller>();
    activeBike()->getComponent<playerBIKEControl>()->setEnabled(false);
    struct Case {
        float distance;
        int maxSpeed;
        int maxShown;
    };
    // The rows run in one ride, so a limit once raised stands until a later window raises it
    // again: 51 sets 8, and 70 and 100 leave it there. Changing their order would change the
    // expected values.
    for (Case c : {Case{50, 6, 150}, Case{51, 8, 170}, Case{70, 8, 170}, Case{100, 8, 170}, Case{105, 10, 200},
                   Case{150, 10, 200}, Case{209, 12, 250}}) {
        // Turns the distance formula round: for 51 the position is 51 * 150 - 1104.015 = 6545.985,
        // which the controller reads back as 51.
        state().bike.thisPosition = {0.0f, 0.0f, c.distance * 150.0f - 1104.015f};
        tick();
        EXPECT_EQ(throttle.carmaxspeed, c.maxSpeed) << c.distance;
        EXPECT_EQ(throttle.carmaxsp, c.maxShown) << c.distance;
    }
}

TEST_F(RaceStart, TimeTrialCountsDownFromTheFirstSecondAndBelowZero) {
    record().timetrail100 = true;
    startRace();
    // The first frame already takes a second off the 60. The next 59.1 s take 59 more and reach 0,
    // and three seconds later the count is at -3, since it runs on after the time is over.
    EXPECT_EQ(race->TIMERtxt->text, "59 s");
    runFor(59.1);
    EXPECT_EQ(race->TIMERtxt->text, "0 s");
    runFor(3.0);
    EXPECT_EQ(race->TIMERtxt->text, "-3 s");
    EXPECT_STREQ(race->ending(), "timeover");
}

TEST_F(RaceStart, OutsideTheTimeTrialTheCountStands) {
    startRace();
    runFor(5.0);
    EXPECT_EQ(race->timerCount, 60);
    EXPECT_EQ(race->ending(), nullptr);
}

TEST_F(RaceStart, ScoreTicksAndIsSavedAsTheRideGoes) {
    startRace();
    EXPECT_EQ(race->score, 1);
    runFor(4.1);
    EXPECT_EQ(race->score, 6);
    // The running score is saved during the ride, with no ending needed.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::finalscore), 6);
    EXPECT_EQ(race->coinsText->text, "6");
}

TEST_F(RaceStart, RaceCameraComesOnAfterAFifthOfASecond) {
    startRace();
    EXPECT_FALSE(race->mainCamera[0]->activeSelf());
    EXPECT_TRUE(panelShown(RacePanel::startCover));
    runFor(0.25);
    EXPECT_TRUE(race->mainCamera[0]->activeSelf());
    EXPECT_FALSE(panelShown(RacePanel::startCover));
}

TEST_F(RaceStart, FirstFreeRideAfterLaunchTakesItsPeriodFromTheSlider) {
    record().timetrail = true;
    record().trafficdensity = 35.0f;
    ASSERT_EQ(record().trafficdensit, 0.0f);
    startRace();
    // 35 lies in the band with a period of 5 s. The record started at 0, so the period must be
    // taken from the slider within the first frame, when the schedules start.
    EXPECT_EQ(record().trafficdensit, 5.0f);
    runFor(20.0);
    // Five schedules, each every 5 s from their first call: far more than the
    // five vehicles a single call each would make.
    EXPECT_GT(race->vehiclesSpawned(), 5 * 3);
}

}  // namespace motolane::testing

namespace motolane::testing {

TEST_F(RaceStart, TwoWayRidesCountTheOncomingCounterEveryFortySeconds) {
    record().twoway = true;
    startRace();
    race->trafficCars.clear();  // an empty road, so no crash ends the ride first
    // The first count comes within 1.1 s and the next 40 s after it, so 41.1 s in all hold two
    // counts.
    runFor(1.1);
    EXPECT_EQ(race->oppDir->text, "1");
    runFor(40.0);
    EXPECT_EQ(race->oposite, 2);
    EXPECT_EQ(race->oppDir->text, "2");
}

}  // namespace motolane::testing
