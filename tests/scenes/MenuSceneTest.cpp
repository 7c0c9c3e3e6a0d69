/*
 * Plays through the game's splash, menu and start of a ride without a window, and checks panels,
 * coins, stored choices and the ride that results. Some tests tap controls, which takes
 * hit-testing and covering objects into account; others call the menu's btn dispatcher directly to
 * reach names or states that a tap cannot. Preferences carry choices from menu to ride and survive
 * a relaunch, while the session state starts fresh. Several results appear only after a tick, so a
 * frame is often run between an action and its check.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/EnvironmentRoot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/race/GamePlayController.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/SceneNames.h"
#include "tests/scenes/MenuFixture.h"

namespace motolane::testing {

namespace {

class MenuSceneTest : public MenuFixture {
protected:
    const GameObject* activeBike() const {
        for (GameObject* o : runtime->objects()) {
            if (o->compareTag(Tag::Player) && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }
    // Looks up the first active bike in the race controller's list. The negative results tell two
    // failures apart: -2 when the scene has no race controller, -1 when it has one but no bike is
    // switched on.
    int activeBikeIndex() const {
        const GamePlayController* race = nullptr;
        for (GameObject* o : runtime->objects()) {
            if (auto* g = o->getComponent<GamePlayController>()) race = g;
        }
        if (race == nullptr) return -2;
        for (std::size_t i = 0; i < race->playercar.size(); ++i) {
            if (race->playercar[i]->activeSelf()) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace

TEST_F(MenuSceneTest, TheSplashOpensTheMenuOnItsHomePanelAfterThreeSeconds) {
    runtime->loadSceneNow(SceneList::splash);
    runFor(2.9);
    EXPECT_EQ(scene(), SceneList::splash);
    // A tap anywhere changes nothing: the splash waits its time.
    input->pointerDown({640.0f, 360.0f});
    input->pointerUp({640.0f, 360.0f});
    // Together with the 2.9 seconds above this makes 3.1, just past the three-second wait, so the
    // change of scene is due to time and not to the touch.
    runFor(0.2);
    ASSERT_EQ(scene(), SceneList::mainmenu);
    EXPECT_EQ(runtime->scenes().activeName(), "mainmenu");
    EXPECT_EQ(shownPanels(), panelList(homeWithMarks()));
}

TEST_F(MenuSceneTest, TheWayFromHomeThroughGarageModeAndLocationStartsThatRide) {
    struct Case {
        std::vector<std::string> taps;
        bool single, twoway, timetrail, timetrail100;
        // The mode is the stored location name and the environment is the look the race scene
        // shows. They can differ: "grass" is ridden in "city", and "autum" shows "autumn".
        std::string mode;
        std::string environment;
    };
    // Desert, snow and autumn are locked until bought; grass needs no entry. Setting these once is
    // enough, because relaunch keeps the preferences.
    prefs.setInt("loc1", 1);
    prefs.setInt("loc2", 1);
    prefs.setInt("loc3", 1);
    for (const Case& c : std::vector<Case>{
             {{"garage", "mode", "single", "grass"}, true, false, false, false, "grass", "city"},
             {{"garage", "mode", "twoway", "snow"}, false, true, false, false, "snow", "snow"},
             {{"garage", "mode", "timetrail100", "desert"}, false, false, false, true, "desert", "desert"},
             {{"garage", "mode", "timetrail", "timetrailok", "autum"}, false, false, true, false, "autum", "autumn"},
         }) {
        // A fresh session per row, so a mode flag set by the previous ride cannot make this one
        // pass.
        relaunch();
        openMenu();
        for (const std::string& name : c.taps) tap(name);
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(scene(), SceneList::race);
        EXPECT_EQ(state().race.single, c.single);
        EXPECT_EQ(state().race.twoway, c.twoway);
        EXPECT_EQ(state().race.timetrail, c.timetrail);
        EXPECT_EQ(state().race.timetrail100, c.timetrail100);
        EXPECT_EQ(prefs.getString("mode"), c.mode);
        EXPECT_EQ(prefs.getInt("carno"), 0);
        EXPECT_EQ(EnvironmentRoot::activeLooks(*runtime), std::vector<std::string>{c.environment});
        EXPECT_EQ(activeBikeIndex(), 0);
    }
}

TEST_F(MenuSceneTest, ThePoliceRideSkipsTheLocationsAndRidesThePoliceBikeInTheCity) {
    openMenu();
    // Set directly in the session state once the menu is open, so that the policemode button finds
    // it on.
    state().race.policemode = true;
    for (const char* name : {"garage", "mode", "policemode"}) tap(name);
    ASSERT_EQ(scene(), SceneList::race);
    // The stored number and the bike's place in the race list part ways here: 9 is stored, yet the
    // bike at index 8 is the one ridden. An ordinary choice, such as bike 3 in the next test, uses
    // the same number for both.
    EXPECT_EQ(prefs.getInt("carno"), 9);
    EXPECT_EQ(prefs.getString("mode"), "grass");
    EXPECT_TRUE(state().race.single);
    EXPECT_TRUE(state().race.policemode) << "left as it was";
    EXPECT_EQ(activeBikeIndex(), 8);
    EXPECT_TRUE(session->log.contains("police mode"));
}

TEST_F(MenuSceneTest, ABoughtBikeChosenInTheGarageIsTheBikeOfTheRide) {
    prefs.setInt("lastscore", 40000);
    prefs.setInt("loc2", 1);
    openMenu();
    tap("garage");
    // Three steps forward from bike 0 reach index 3. Unlock names count from one, so that bike is
    // bought as "Car4".
    for (int i = 0; i < 3; ++i) tap("next", 0.1);
    EXPECT_EQ(menu().menues.size(), 15u);
    tap("mode", 0.1);
    EXPECT_TRUE(shown(MenuPanel::garagePanel)) << "a locked bike's ride button does nothing";
    EXPECT_FALSE(shown(MenuPanel::modePanel));
    tap("Car4", 0.1);
    // The price is 30000, taken from the 40000 set at the start.
    EXPECT_EQ(coins(), 10000);
    // The same mode button that did nothing on the locked bike now leads on, since the bike is
    // owned.
    for (const char* name : {"mode", "twoway", "snow"}) tap(name);
    ASSERT_EQ(scene(), SceneList::race);
    EXPECT_EQ(prefs.getInt("carno"), 3);
    EXPECT_EQ(activeBikeIndex(), 3);
    EXPECT_TRUE(state().race.twoway);
    EXPECT_EQ(EnvironmentRoot::activeLooks(*runtime), std::vector<std::string>{"snow"});
}

TEST_F(MenuSceneTest, ACoveredButtonIsNotReachedByATap) {
    openMenu();
    for (const char* name : {"garage", "mode", "single"}) tap(name);
    ASSERT_TRUE(shown(MenuPanel::locationPanel));
    // The desert's card lies under its padlock: the tap lands on the lock.
    tap("desert");
    EXPECT_EQ(scene(), SceneList::mainmenu);
    // An empty mode shows that no location was chosen; the tap did not merely fail to load the
    // race.
    EXPECT_TRUE(prefs.getString("mode").empty());
    // Nor does a press straight on the card, past the lock, start a locked location.
    menu().btn("desert");
    runFor(frame);
    EXPECT_EQ(scene(), SceneList::mainmenu);
    // Bought, the lock goes and the card is in reach.
    prefs.setInt("loc1", 1);
    // The padlock is brought in line with the stored purchase during a tick, so one frame has to
    // pass before the check.
    runFor(frame);
    // Locks are indexed from zero and the stored keys from one: "loc1" belongs to lock 0.
    EXPECT_FALSE(menu().location_Lock[0]->activeSelf());
    tap("desert");
    EXPECT_EQ(scene(), SceneList::race);
    EXPECT_EQ(prefs.getString("mode"), "desert");
}

TEST_F(MenuSceneTest, ALocationUnlocksOnlyForMoreCoinsThanItsPriceAndOnlyOnce) {
    struct Case {
        const char* button;
        int k;
        int price;
    };
    for (const Case& c : std::vector<Case>{{"des", 1, 7500}, {"sno", 2, 15000}, {"aut", 3, 30000}, {"rai", 4, 50000}}) {
        // One coin short, the exact price and one coin over. The rule is strictly more than the
        // price: for the 7500 location, 7499 and 7500 are refused, and 7501 buys it and leaves 1.
        for (int offset : {-1, 0, 1}) {
            relaunch();
            // Relaunch keeps the preferences, so the last purchase has to be wiped here. The store
            // is assigned in place, and the pointer the runtime was given to it stays good.
            prefs = MemoryPreferenceStore();
            prefs.setInt("lastscore", c.price + offset);
            openMenu();
            menu().btn(c.button);
            runFor(frame);
            const bool bought = offset > 0;
            SCOPED_TRACE(std::string(c.button) + " " + std::to_string(offset));
            EXPECT_EQ(prefs.getInt("loc" + std::to_string(c.k)), bought ? 1 : 0);
            EXPECT_EQ(coins(), bought ? 1 : c.price + offset);
            EXPECT_EQ(shown(MenuPanel::notice), !bought) << "the not-enough-coins notice";
            EXPECT_EQ(menu().location_Lock[static_cast<std::size_t>(c.k - 1)]->activeSelf(), !bought);
        }
        // Pressed twice in one frame, and again later: paid once.
        prefs.setInt("lastscore", 2 * c.price + 10);
        // Locked again, with coins for two purchases. For the 7500 location that is 15010: the
        // first press leaves 7510, still more than the price, so only the stored purchase can stop
        // a second charge.
        prefs.setInt("loc" + std::to_string(c.k), 0);
        menu().btn(c.button);
        // No tick runs between these two presses, so the first must record the purchase within the
        // call itself.
        menu().btn(c.button);
        runFor(frame);
        menu().btn(c.button);
        EXPECT_EQ(coins(), c.price + 10);
        EXPECT_FALSE(shown(MenuPanel::notice));
    }
}

TEST_F(MenuSceneTest, ABikeUnlocksForMoreCoinsThanItsPriceWithTheClickAndNoticeOfItsRow) {
    struct Case {
        int n;
        int price;
        // Whether pressing the row plays the click, which holds for a refusal as well as for a
        // purchase.
        bool click;
        // Whether the notice shows even when the purchase goes through; on the other rows it
        // appears only on a refusal.
        bool noticeAlways;
    };
    for (const Case& c : std::vector<Case>{{2, 5000, true, false},
                                           {6, 50000, true, false},
                                           {7, 75000, false, false},
                                           {8, 100000, false, false},
                                           {9, 38000, false, false},
                                           {10, 42000, false, true},
                                           {14, 150000, false, true}}) {
        const std::string key = "Car" + std::to_string(c.n);
        for (int offset : {-1, 0, 1}) {
            relaunch();
            prefs = MemoryPreferenceStore();
            prefs.setInt("lastscore", c.price + offset);
            openMenu();
            // Drops sounds from opening the menu, so the count below covers this one press.
            audio.clearEvents();
            menu().btn(key);
            const bool bought = offset > 0;
            SCOPED_TRACE(key + " " + std::to_string(offset));
            EXPECT_EQ(prefs.getInt(key), bought ? 1 : 0);
            EXPECT_EQ(coins(), bought ? 1 : c.price + offset);
            EXPECT_EQ(shown(MenuPanel::notice), !bought || c.noticeAlways);
            EXPECT_EQ(audio.count(NullAudioService::Event::Kind::Play, "click"), c.click ? 1 : 0);
            // Bought already: nothing more is charged or shown.
            menu().btn("okay");
            // Enough to buy the bike again, so the owned flag is what must prevent a charge. The
            // okay press before it closes the notice, which lets the last check catch a new one.
            prefs.setInt("lastscore", c.price + 5);
            // Set by hand because the two refused offsets never stored it.
            prefs.setInt(key, 1);
            menu().btn(key);
            EXPECT_EQ(coins(), c.price + 5);
            EXPECT_FALSE(shown(MenuPanel::notice));
        }
    }
}

// The stored number is written before the index wraps, so it can briefly lie outside the eight
// bikes. Going forward from 7 stores 8 and shows bike 0; going back from 0 stores -1 and shows
// bike 7.
TEST_F(MenuSceneTest, BrowsingWrapsBothWaysWritingTheIndexBeforeTheWrap) {
    openMenu();
    tap("garage");
    mainmenu& m = menu();
    for (int i = 1; i <= 7; ++i) {
        tap("next", 0.05);
        EXPECT_EQ(prefs.getInt("carno"), i);
        EXPECT_EQ(state().menu.BIKEIndex, i);
    }
    // Cleared so that the message looked for below must come from the wrapping step.
    session->log.clear();
    tap("next", 0.05);
    EXPECT_EQ(prefs.getInt("carno"), 8);
    EXPECT_EQ(state().menu.BIKEIndex, 0);
    EXPECT_TRUE(session->log.contains("bike index is 8"));
    EXPECT_TRUE(m.BIKEMeshObjs[0]->activeSelf());
    EXPECT_FALSE(m.BIKEMeshObjs[7]->activeSelf());
    tap("previous", 0.05);
    EXPECT_EQ(prefs.getInt("carno"), -1);
    EXPECT_EQ(state().menu.BIKEIndex, 7);
    EXPECT_TRUE(session->log.contains("bike index is -1"));
    // Mesh, info, dot and play button are parallel lists over the same eight bikes, and exactly
    // one entry of each may be on.
    for (int j = 0; j < 8; ++j) {
        const bool current = j == 7;
        EXPECT_EQ(m.BIKEMeshObjs[j]->activeSelf(), current);
        EXPECT_EQ(m.bike_info[j]->activeSelf(), current);
        EXPECT_EQ(m.bike_dots[j]->activeSelf(), current);
        EXPECT_EQ(m.playbtns[j]->activeSelf(), current);
    }
    EXPECT_TRUE(m.car_lock[7]->activeSelf());
}

TEST_F(MenuSceneTest, WhereverTheBikeChoiceGoesBackToZeroTheGarageShowsBikeZero) {
    openMenu();
    tap("garage");
    tap("next", 0.05);
    tap("next", 0.05);
    ASSERT_EQ(state().menu.BIKEIndex, 2);
    tap("back");
    tap("garage");
    // Both records of the choice must return to zero together; otherwise the garage would show one
    // bike while the ride read another from the preferences.
    EXPECT_EQ(prefs.getInt("carno"), 0);
    EXPECT_EQ(state().menu.BIKEIndex, 0);
    EXPECT_TRUE(menu().BIKEMeshObjs[0]->activeSelf());
    EXPECT_FALSE(menu().BIKEMeshObjs[2]->activeSelf());
    // Leaving a ride through its garage button opens the garage on bike 0 as well.
    for (const char* name : {"mode", "single", "grass"}) tap(name);
    ASSERT_EQ(scene(), SceneList::race);
    // Any value other than zero works here: it makes the reset on the way back visible.
    state().menu.BIKEIndex = 5;
    for (GameObject* o : runtime->objects()) {
        if (auto* race = o->getComponent<GamePlayController>()) race->btnnamemenu(ButtonName::garage);
    }
    // Leaves a few frames for the change of scene before the new menu is looked at.
    runFor(0.3);
    ASSERT_EQ(scene(), SceneList::mainmenu);
    EXPECT_TRUE(shown(MenuPanel::garagePanel));
    EXPECT_TRUE(shown(MenuPanel::stage));
    EXPECT_FALSE(shown(MenuPanel::home));
    EXPECT_FALSE(state().race.garagetrigger) << "one menu start only";
    EXPECT_EQ(prefs.getInt("carno"), 0);
    EXPECT_EQ(state().menu.BIKEIndex, 0);
    EXPECT_TRUE(menu().BIKEMeshObjs[0]->activeSelf());
}

// Each row shows the panels in its first list, calls the dispatcher once and compares the whole
// set of visible panels with the second list. Comparing the full set also catches panels that
// should have been hidden and were not.
TEST_F(MenuSceneTest, EveryDispatchNameSwitchesItsPanels) {
    struct Case {
        const char* name;
        std::vector<int> before;  // panels to show first
        std::vector<int> after;
    };
    // The loading overlay shows a second after most taps.
    namespace P = MenuPanel;
    // Adds the three "on" marks without the home panel, for rows that end away from home. Fresh
    // preferences mean sound and music are on, so the marks are up in the background.
    const auto marks = [](std::vector<int> panels) {
        panels.insert(panels.end(), {P::soundOnMark, P::musicOnMark, P::musicOnMark2});
        return panels;
    };
    for (const Case& c : std::vector<Case>{
             {"quit", {P::home}, homeWithMarks({P::quitPanel})},
             {"no", {P::home, P::quitPanel}, homeWithMarks()},
             {"setting", {P::home}, homeWithMarks({P::settingsPanel})},
             {"setback", {P::settingsPanel}, homeWithMarks()},
             {"okay", {P::home, P::notice}, homeWithMarks()},
             {"garage", {P::home}, marks({P::garagePanel, P::loading, P::stage})},
             {"mode", {P::garagePanel, P::stage}, marks({P::modePanel, P::loading})},
             {"single", {P::modePanel}, marks({P::locationPanel, P::loading})},
             {"twoway", {P::modePanel}, marks({P::locationPanel, P::loading})},
             {"timetrail", {P::modePanel}, marks({P::loading, P::freeRidePanel})},
             {"timetrailok", {P::freeRidePanel}, marks({P::locationPanel, P::loading})},
             {"timetrail100", {P::modePanel}, marks({P::locationPanel, P::loading})},
             {"back", {P::garagePanel, P::stage}, homeWithMarks({P::loading, P::stage})},
             {"backmode", {P::modePanel}, marks({P::garagePanel, P::loading, P::stage})},
             {"backlocation", {P::locationPanel}, marks({P::modePanel, P::loading})},
             {"freerride", {P::freeRidePanel}, marks({P::modePanel, P::loading})},
             {"soundoff", {P::home}, {P::home, P::musicOnMark, P::musicOnMark2, P::soundOffMark}},
             {"musicoff", {P::home}, {P::home, P::soundOnMark, P::musicOffMark}},
             {"rewardedad", {P::home}, homeWithMarks()},
             {"Garage", {P::home}, homeWithMarks()},
         }) {
        relaunch();
        prefs = MemoryPreferenceStore();
        openMenu();
        // The menu opens on home, so home is hidden first and a row's own list decides whether it
        // is up.
        menu().menues[P::home]->setActive(false);
        for (int panel : c.before) menu().menues[static_cast<std::size_t>(panel)]->setActive(true);
        const auto before = prefs.entries();
        menu().btn(c.name);
        // Checked with no tick in between: the panels have to switch inside the call. The last row
        // also shows that names are case-sensitive, as "Garage" does nothing where "garage" opens
        // the garage.
        EXPECT_EQ(shownPanels(), panelList(c.after)) << c.name;
        if (std::string(c.name) == "rewardedad" || std::string(c.name) == "Garage") {
            EXPECT_EQ(prefs.entries(), before) << c.name << " changes nothing";
        }
        // The overlay hides itself again a second later.
        runFor(1.1);
        // Holds for rows that never raised the overlay as well as for those that did.
        EXPECT_FALSE(shown(4)) << c.name;
    }
}

// Covers names whose effect lies outside the panels: quitting, opening web pages and unlocking
// locations. The device services record the calls, so nothing is really closed or opened.
TEST_F(MenuSceneTest, TheOtherDispatchNamesQuitOpenPagesAndUnlockEveryLocation) {
    openMenu();
    menu().btn("yes");
    EXPECT_EQ(device.quitCalls(), 1);
    menu().btn("more");
    menu().btn("rate");
    ASSERT_EQ(device.openedAddresses().size(), 2u);
    EXPECT_EQ(device.openedAddresses()[0], menu().developerPageAddress);
    EXPECT_EQ(device.openedAddresses()[1], menu().ratePageAddress);
    EXPECT_TRUE(menu().developerPageAddress.starts_with("https://"));
    // A page address that is not https is refused by the address service.
    menu().ratePageAddress = "http://example.org/rate";
    menu().btn("rate");
    // The count is still two, so the refused address was not recorded as opened.
    EXPECT_EQ(device.openedAddresses().size(), 2u);
    menu().btn("unlocklocation");
    // Fresh preferences hold no coins, so the unlock works without a balance and the total stays
    // at zero.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(prefs.getInt("loc" + std::to_string(k)), 1);
    EXPECT_EQ(coins(), 0) << "free";
    // The locks follow the stored values on the next tick.
    runFor(frame);
    for (GameObject* lock : menu().location_Lock) EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(device.screenSleep(), ScreenSleep::Never);
}

TEST_F(MenuSceneTest, NoButtonOffersTheUnlocksWithoutABikeOrTheFreeLocations) {
    openMenu();
    tap("garage");
    // The dispatcher does act on these names, as the tests that call it directly show. What must
    // be absent is a button in the scene carrying one of them.
    for (const char* name : {"Car9", "Car10", "Car14", "unlocklocation"}) {
        bool found = false;
        for (GameObject* o : runtime->objects())
            found = found || (o->name() == name && o->getComponent<Button>() != nullptr);
        EXPECT_FALSE(found) << name;
    }
    for (int n = 2; n <= 8; ++n) {
        bool found = false;
        // Here the object's name alone is checked, for the seven bikes beyond the first.
        for (GameObject* o : runtime->objects()) found = found || (o->name() == "Car" + std::to_string(n));
        EXPECT_TRUE(found) << n;
    }
}

TEST_F(MenuSceneTest, SettingsChosenOffStayOffAcrossLaunchesAndTheMusicFollowsItsSwitch) {
    openMenu();
    AudioSource& music = *menu().policecar;
    EXPECT_TRUE(music.isPlaying()) << "on by default";
    // Opening the menu on empty preferences has already stored the default by this point.
    EXPECT_EQ(prefs.getString("sound"), "on");
    tap("setting");
    tap("musicoff", 0.1);
    EXPECT_FALSE(music.isPlaying()) << "off stops the music now";
    tap("musicon", 0.1);
    EXPECT_TRUE(music.isPlaying()) << "on starts it now";
    tap("musicoff", 0.1);
    tap("soundoff", 0.1);
    // Clears the clicks made while sound was still on, so the zero below speaks for the two taps
    // that follow.
    audio.clearEvents();
    tap("setback", 0.1);
    tap("garage");
    EXPECT_EQ(audio.count(NullAudioService::Event::Kind::Play, "click"), 0) << "sound off: no click";

    // The reference to the music source ends with the old runtime here, which is why the source is
    // fetched again through menu() below.
    relaunch();
    openMenu();
    EXPECT_EQ(prefs.getString("sound"), "off");
    EXPECT_EQ(prefs.getString("music"), "off");
    EXPECT_FALSE(menu().policecar->isPlaying()) << "a stored off starts the menu silent";
    EXPECT_EQ(shownPanels(), panelList({MenuPanel::home, MenuPanel::soundOffMark, MenuPanel::musicOffMark}));
}

TEST_F(MenuSceneTest, TheIndicatorsAlwaysShowExactlyOneOfOnAndOff) {
    openMenu();
    // Only the exact text "on" counts as on. An empty value set while the menu is running, or an
    // unknown word, shows as off, unlike a first launch, where the default is stored first.
    for (const char* stored : {"on", "off", "", "loud"}) {
        prefs.setString("sound", stored);
        prefs.setString("music", stored);
        runFor(frame);
        const bool on = std::string(stored) == "on";
        // Panels 9, 10 and 11 are up for "on"; 13 and 14 are up for anything else.
        EXPECT_NE(shown(9), shown(13)) << stored;
        EXPECT_EQ(shown(9), on) << stored;
        EXPECT_EQ(shown(10), on) << stored;
        EXPECT_EQ(shown(11), on) << stored;
        EXPECT_EQ(shown(14), !on) << stored;
    }
}

TEST_F(MenuSceneTest, TheDensityTextTruncatesTheSliderAndTheRaceReadsTheValueItself) {
    openMenu();
    for (float v : {45.9f, 0.0f, 99.99f, 100.0f}) {
        menu().trafficdensity->setValue(v);
        runFor(frame);
        // The label drops the fraction instead of rounding, so 45.9 reads "% 45" and 99.99 reads
        // "% 99", while the race state keeps the exact value.
        EXPECT_EQ(menu().densitytext->text, "% " + std::to_string(static_cast<int>(v)));
        EXPECT_FLOAT_EQ(state().race.trafficdensity, v);
    }
    menu().trafficdensity->setValue(45.9f);
    for (const char* name : {"garage", "mode", "single", "grass"}) tap(name);
    ASSERT_EQ(scene(), SceneList::race);
    EXPECT_FLOAT_EQ(state().race.trafficdensity, 45.9f) << "kept into the ride";
    // The slider starts at its scene value whenever the menu opens.
    runtime->scenes().load(SceneList::mainmenu);
    runFor(0.1);
    // The earlier 45.9 is not carried back into the slider, which returns to 50.
    EXPECT_FLOAT_EQ(menu().trafficdensity->value(), 50.0f);
}

TEST_F(MenuSceneTest, TheCoinTotalIsAlwaysOnScreen) {
    prefs.setInt("lastscore", 12345);
    openMenu();
    EXPECT_EQ(menu().totalscore->text, "12345");
    for (const char* name : {"garage", "mode", "single"}) {
        tap(name);
        // Active in itself is not enough: the text has to be enabled and its parents active too,
        // on each panel along the way.
        EXPECT_TRUE(menu().totalscore->isActiveAndEnabled()) << name;
    }
    prefs.setInt("lastscore", 7);
    // The text is refreshed on a tick, so a changed balance shows one frame later.
    runFor(frame);
    EXPECT_EQ(menu().totalscore->text, "7");
}

TEST_F(MenuSceneTest, TheGarageStageTurnsByItselfAndByDragging) {
    openMenu();
    tap("garage");
    GameObject* pivot = runtime->find(ObjectName::cameraRotationPoint);
    ASSERT_NE(pivot, nullptr);
    // Kept as a value, so later turning of the pivot does not change it.
    const Quat before = pivot->transform().rotation();
    runFor(1.0);
    const Quat idle = pivot->transform().rotation();
    EXPECT_NE(before, idle);
    input->dragScreen({-300.0f, 0.0f});
    runFor(0.5);
    EXPECT_NE(pivot->transform().rotation(), idle);
    // A bought bike shows without its lock from the next frame on.
    prefs.setInt("Car2", 1);
    runFor(frame);
    // Index 1 belongs to "Car2", because the lists count from zero. Buying frees the play button
    // and removes both lock objects.
    EXPECT_TRUE(menu().playbtn[1]->interactable);
    EXPECT_FALSE(menu().car_lock[1]->activeSelf());
    EXPECT_FALSE(menu().car_locimg[1]->activeSelf());
    EXPECT_TRUE(session->log.contains("car"));
}

TEST_F(MenuSceneTest, LeavingTheMenuHidesItsTopRightBanner) {
    // The service is set to load successfully and is wired before the splash starts, so the ads
    // manager made there finds it ready.
    display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Loaded);
    runtime->services().wire({.displayAds = &display});
    runtime->loadSceneNow(SceneList::splash);
    runFor(3.2);
    ASSERT_EQ(scene(), SceneList::mainmenu);
    // The manager is fetched only after the menu has loaded, which proves that it outlived the
    // splash scene.
    AdsManager* ads = state().ads.Instance.get();
    ASSERT_NE(ads, nullptr) << "the splash's manager lives on";
    ads->ShowBannerTopRight();
    // Counts a banner as up only if it is neither destroyed nor hidden, so either way of taking it
    // down satisfies the final check.
    auto topRightUp = [&] {
        for (const auto& b : display.banners()) {
            if (!b.destroyed && !b.hidden && b.position == AdPosition::TopRight) return true;
        }
        return false;
    };
    ASSERT_TRUE(topRightUp());
    for (const char* name : {"garage", "mode", "single", "grass"}) tap(name);
    ASSERT_EQ(scene(), SceneList::race);
    // Looked at once the race is running, so the test does not fix which of the four taps took the
    // banner down.
    EXPECT_FALSE(topRightUp());
}

}  // namespace motolane::testing
