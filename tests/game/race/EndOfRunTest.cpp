/*
 * Follows rides from a crash or a finished countdown to the result panel, and checks what is
 * shown, saved and logged on the way. A test starts a ride, raises an event through the bike's
 * flag or a button name, lets frames run, then reads the panels, preferences, record and time
 * scale. The result opens about three seconds of scaled time after the ending, so several run
 * lengths sit just past that mark.
 */
#include "tests/game/race/RaceFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text3D.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/state/SceneNames.h"

namespace motolane::testing {

namespace {

class EndOfRun : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        prefs.setString(PreferenceKeys::sound, "on");
    }

    // Raises the flag and nothing more; the controller reacts in a later tick, so run frames
    // before checking. It needs an active bike, which is gone once the result shows.
    void crash() { activeBike()->getComponent<playerBIKEControl>()->gameover = true; }
    // Searches the runtime's whole object list by tag and returns the first match, or null when
    // there is none, so a test can also ask about a marker that is hidden.
    GameObject* marker() {
        for (GameObject* o : runtime->objects()) {
            if (o->tag() == "highestscore") return o;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(EndOfRun, CrashShowsTheBannerThenTheResultAndAddsTheScoreToTheCurrency) {
    record().single = true;
    prefs.setInt(PreferenceKeys::lastscore, 100);
    startRace();
    runFor(2.0);
    crash();
    tick();
    EXPECT_STREQ(race->ending(), "crash");
    EXPECT_TRUE(panelShown(RacePanel::crashBanner));
    runFor(3.05);
    EXPECT_FALSE(panelShown(RacePanel::crashBanner));
    EXPECT_TRUE(panelShown(RacePanel::result));
    EXPECT_FALSE(panelShown(RacePanel::ridingHud));
    EXPECT_EQ(activeBike(), nullptr);
    // The tick after the crash and the 183 frames of 3.05 s make 184, four past the 180 of three
    // seconds. The scale starts at 0.5 and loses 0.4 per second, so four frames leave 0.5 - 0.4 *
    // 4 / 60 = 0.4733.
    EXPECT_NEAR(runtime->timeScale(), 0.5f - 0.4f * 4.0f / 60.0f, 1e-4f);
    // The first ride of a launch always beats the best of 0, so its key is written.
    const int finalscore = prefs.getInt(PreferenceKeys::oneway, -7);
    EXPECT_GT(finalscore, 0);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 100 + finalscore);
    EXPECT_EQ(race->finalScores->text, std::to_string(100 + finalscore));
    EXPECT_TRUE(log().contains("btn ove4r"));
    // Three more seconds of slowed time, then the controller switches itself off.
    runFor(6.5);
    EXPECT_FALSE(race->gameObject().activeSelf());
    EXPECT_EQ(log().count("btn ove4r"), 1);
}

TEST_F(EndOfRun, BestScoreRuleBelowEqualAndAbove) {
    struct Case {
        int best;
        bool markerAfter;
        bool modeKeyWritten;
    };
    record().twoway = true;
    // A ride this short stays far below 1000 points, while a best of -1 is beaten even by a score
    // of 0.
    for (Case c : {Case{1000, false, false}, Case{-1, true, true}}) {
        SCOPED_TRACE(c.best);
        relaunch();
        // relaunch makes a new session and with it a new record, so the mode set before it is lost
        // and has to be set again.
        record().twoway = true;
        startRace();
        record().highscorel = c.best;
        crash();
        runFor(3.1);
        EXPECT_EQ(marker()->activeSelf(), c.markerAfter);
        // -7 is the fallback for a missing key, so another value means that the ride wrote it.
        EXPECT_EQ(prefs.getInt(PreferenceKeys::twoway, -7) != -7, c.modeKeyWritten);
    }
    // Equal: the marker stays as the scene shows it, hidden, and no key is written.
    relaunch();
    record().twoway = true;
    startRace();
    ASSERT_NE(marker(), nullptr);
    EXPECT_FALSE(marker()->activeSelf());
    crash();
    // The score can still move until the result opens, so the best is set to the current score
    // before each tick. The assertion after the loop confirms that the two really were equal when
    // the result was made.
    while (!panelShown(RacePanel::result)) {
        record().highscorel = race->score;
        tick();
    }
    ASSERT_EQ(record().lastscore, record().highscorel);
    EXPECT_FALSE(marker()->activeSelf());
    EXPECT_EQ(prefs.getInt(PreferenceKeys::twoway, -7), -7);
    EXPECT_GT(prefs.getInt(PreferenceKeys::lastscore), 0);
}

TEST_F(EndOfRun, TimeOverFreezesTheSceneBehindTheResult) {
    record().timetrail100 = true;
    // A count of 3 replaces the scene's before the first tick, so the trial runs out within the
    // 3.1 seconds below.
    startRace(3);
    runFor(3.1);
    EXPECT_STREQ(race->ending(), "timeover");
    EXPECT_FALSE(panelShown(RacePanel::result));
    runFor(3.0);
    EXPECT_TRUE(panelShown(RacePanel::result));
    EXPECT_EQ(prefs.getInt(PreferenceKeys::timetrial, -7), prefs.getInt(PreferenceKeys::finalscore));
    runFor(7.0);
    EXPECT_EQ(runtime->timeScale(), 0.0f);
    EXPECT_FALSE(race->gameObject().activeSelf());
}

TEST_F(EndOfRun, PausingDuringTheCrashBannerHoldsTheSequence) {
    record().single = true;
    startRace();
    crash();
    // One second before the pause and 2.1 after it make 3.1 s, just past the three of the banner.
    // The ten seconds of ticks in between don't count, because the time scale is 0.
    runFor(1.0);
    race->btnnamemenu(ButtonName::pause);
    EXPECT_EQ(runtime->timeScale(), 0.0f);
    EXPECT_TRUE(panelShown(RacePanel::pause));
    runFor(10.0);
    EXPECT_TRUE(panelShown(RacePanel::crashBanner));
    EXPECT_FALSE(panelShown(RacePanel::result));
    race->btnnamemenu(ButtonName::resume);
    EXPECT_EQ(runtime->timeScale(), 1.0f);
    runFor(2.1);
    EXPECT_TRUE(panelShown(RacePanel::result));
    EXPECT_LT(runtime->timeScale(), 0.5f);
}

TEST_F(EndOfRun, CloseCallAddsItsPointsAndShowsTheLabelForASecond) {
    startRace();
    GameObject& label = object("close call label", false);
    auto& text = label.addComponent<Text3D>();
    // The controller's label is swapped for one the test owns, so its text and visibility can be
    // read directly.
    race->closeCalltext = &label;
    const int before = race->score;
    record().closecal = 300;
    race->btnnamemenu(ButtonName::closecall);
    tick();
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(text.text, "+300");
    EXPECT_EQ(race->score, before + 300);
    // The button sets this flag and the next tick uses it up; if it stayed set, the points would
    // be added again.
    EXPECT_FALSE(record().closeCll);
    runFor(1.1);
    EXPECT_FALSE(label.activeSelf());
}

TEST_F(EndOfRun, InRaceButtonsByName) {
    startRace();
    // The order of these calls fixes the scene numbers checked below: splash takes 0, so mainmenu
    // is 1 and race is 2.
    runtime->scenes().add("splash", [](Runtime&) {});
    runtime->scenes().add("mainmenu", [](Runtime&) {});
    runtime->scenes().add("race", [](Runtime&) {});
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    // Both modes are set so that the menu row can show that it clears timetrail and leaves single
    // alone.
    record().timetrail = true;
    record().single = true;
    // The rows share one ride and must keep this order: smash closes the info that smashinfo
    // opened, hornhint closes the hint that brakehint opened, and resume undoes pause. The
    // capitalised "Pause" shows that names are matched by case.
    const std::vector<Case> cases{
        {"smashinfo",
         [&] {
             EXPECT_TRUE(panelShown(RacePanel::heavyTrafficInfo));
             EXPECT_FALSE(panelShown(RacePanel::heavyTrafficNotice));
         }},
        {"smash",
         [&] {
             EXPECT_FALSE(panelShown(RacePanel::heavyTrafficInfo));
             EXPECT_EQ(prefs.getInt(PreferenceKeys::smash), 1);
         }},
        {"brakehint",
         [&] {
             EXPECT_FALSE(panelShown(RacePanel::brakeHint));
             EXPECT_TRUE(panelShown(RacePanel::hornHint));
         }},
        {"hornhint",
         [&] {
             EXPECT_FALSE(panelShown(RacePanel::hornHint));
             EXPECT_EQ(prefs.getInt(PreferenceKeys::hint), 1);
         }},
        {"over", [&] { EXPECT_TRUE(panelShown(RacePanel::result)); }},
        {"closecall", [&] { EXPECT_TRUE(record().closeCll); }},
        {"pause",
         [&] {
             EXPECT_TRUE(panelShown(RacePanel::pause));
             EXPECT_EQ(runtime->timeScale(), 0.0f);
         }},
        {"resume",
         [&] {
             EXPECT_FALSE(panelShown(RacePanel::pause));
             EXPECT_EQ(runtime->timeScale(), 1.0f);
         }},
        {"Pause", [&] { EXPECT_FALSE(panelShown(RacePanel::pause)); }},
        {"garage",
         [&] {
             EXPECT_EQ(runtime->scenes().pendingLoad(), 1);
             EXPECT_TRUE(record().garagetrigger);
             EXPECT_TRUE(record().backmenum);
         }},
        {"menu",
         [&] {
             EXPECT_EQ(runtime->scenes().pendingLoad(), 1);
             EXPECT_TRUE(record().mainmenu);
             EXPECT_FALSE(record().timetrail);
             EXPECT_TRUE(record().single);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.clearEvents();
        race->btnnamemenu(c.name);
        c.check();
    }
    race->btn_name("menu");
    EXPECT_EQ(runtime->scenes().pendingLoad(), 1);
    race->btn_name("restart");
    EXPECT_EQ(runtime->scenes().pendingLoad(), 2);
}

}  // namespace motolane::testing
