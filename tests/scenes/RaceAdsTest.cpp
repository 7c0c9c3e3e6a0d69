/*
 * Rides the real race scene headless to check what its ads show and pay. Each test builds a
 * Launch, which hands services to a runtime, attaches the house ads and adds the scenes; ride()
 * then makes the menu choices and loads the race, and runFor() moves time on in ticks. The ads
 * screen, session and preferences belong to the Launch and not to the scene, so card counts and
 * the bank carry on over a restart, while the controller and buttons have to be looked up again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/RunSummary.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAds.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPreferences.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/race/RideChoice.h"
#include "game/state/SceneNames.h"
#include "scenes/HouseAdCards.h"
#include "scenes/SceneList.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

namespace {

// One launch of the game with its house ads: the race scene as the game
// builds it, ridden headless from a fixed seed.
struct Launch {
    explicit Launch(bool adsOn) {
        session.handTo(*runtime, {.prefs = &prefs, .audio = &audio, .device = &device, .input = input.get()});
        // Written before the ads attach and before a scene loads, so both start with the choice in
        // place.
        if (!adsOn) prefs.setString(AdsPreferences::ads, AdsPreferences::off);
        ads.attach(*runtime);
        SceneList::addTo(runtime->scenes());
    }
    // The runtime was handed a raw pointer to the input, and members are destroyed in reverse
    // order, which would take the input first. Resetting the runtime by hand lets it shut down
    // while the input still exists.
    ~Launch() {
        runtime.reset();
        input.reset();
    }

    // The choices are made first, because the scene is built from them when it loads.
    void ride(const char* mode) {
        RideChoice::menuStart(prefs, session.state.race);
        RideChoice::modeButton(mode, prefs, session.state.race);
        RideChoice::locationButton("grass", prefs);
        runtime->loadSceneNow(SceneList::race);
    }
    void runFor(double seconds) {
        // Rounds instead of truncating, since a product such as 0.2 * 60 may land just under a
        // whole number and lose a frame; 0.2 s gives 12 ticks.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) runtime->tick(1.0 / 60.0);
    }
    // Searches anew on each call, as a restart replaces the controller; a reference taken before a
    // restart must not be used after it. Throws when no loaded object has a controller.
    GamePlayController& race() const {
        for (GameObject* o : runtime->objects()) {
            if (auto* g = o->getComponent<GamePlayController>()) return *g;
        }
        throw std::runtime_error("no race controller");
    }
    // Rides on until the crash's result panel is up.
    void rideToTheResult() {
        // Gives up after 5400 ticks, 90 simulated seconds. A failed ASSERT leaves only this
        // helper, so the calling test still runs on.
        for (int i = 0; i < 90 * 60 && race().ending() == nullptr; ++i) runtime->tick(1.0 / 60.0);
        ASSERT_NE(race().ending(), nullptr) << "the ride never ended";
        runFor(4.0);
        ASSERT_TRUE(race().menues[indexOf(RacePanel::result)]->activeSelf());
    }
    int fullScreenCards() const {
        const auto& c = ads.screen().counts();
        return c.interstitialsShown + c.videosShown;
    }
    Button& button(const char* name) const { return *runtime->find(name)->getComponent<Button>(); }
    int currency() { return prefs.getInt(PreferenceKeys::lastscore); }

    SessionServices session{4};
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    HeadlessDeviceServices device;
    HouseAds ads{HouseAdCards::all(), AdsManager::placementCount};
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::unique_ptr<ScriptedInput> input = std::make_unique<ScriptedInput>(*runtime);
};

// Keeps the screen's order, so a test that compares whole lists also fails on an extra banner or a
// changed order.
std::vector<std::string> positions(const HouseAdScreen& screen) {
    std::vector<std::string> out;
    for (const auto& b : screen.banners()) out.emplace_back(adPositionName(b.position));
    return out;
}

TEST(RaceAds, TheRaceBannerIsRequestedOnceAndPauseShowsABannerButNoCard) {
    Launch game(true);
    game.ride(ButtonName::single);
    game.runFor(4.0);
    // By now 240 ticks have passed, so a request made per frame would show here.
    EXPECT_EQ(game.ads.screen().counts().bannerRequests, 1);
    EXPECT_EQ(positions(game.ads.screen()), std::vector<std::string>{"top-left"});
    game.race().btnnamemenu(ButtonName::pause);
    game.runFor(2.0);
    // The extra parentheses stop the macro from splitting the list at its comma.
    EXPECT_EQ(positions(game.ads.screen()), (std::vector<std::string>{"top-left", "bottom-left"}));
    EXPECT_FALSE(game.ads.screen().fullScreenBusy());
    game.race().btnnamemenu(ButtonName::resume);
    game.runFor(1.0);
    EXPECT_EQ(positions(game.ads.screen()), std::vector<std::string>{"top-left"});
    EXPECT_EQ(game.fullScreenCards(), 0) << "resuming goes straight back into the ride";
}

// The ads and the session live through all three rides, so the count at the end is a total over
// the launch.
TEST(RaceAds, ThreeCrashingRidesWithRestartsShowAtMostOneFullScreenCard) {
    Launch game(true);
    game.ride(ButtonName::single);
    for (int ride = 0; ride < 3; ++ride) {
        game.rideToTheResult();
        // The ride's own banner until its controller goes, and the failure screen's two.
        EXPECT_EQ(positions(game.ads.screen()), (std::vector<std::string>{"top-left", "top-right", "bottom-left"}));
        game.race().btnnamemenu(ButtonName::restart);
        game.runFor(0.5);
        EXPECT_FALSE(game.ads.screen().fullScreenBusy()) << "a scene load ends any card";
    }
    EXPECT_EQ(game.fullScreenCards(), 1) << "the third failure screen is the first chance the pacing takes";
    EXPECT_EQ(game.session.state.ads.rewardsGranted, 0);
}

TEST(RaceAds, DoubleRewardAddsTheRidesCreditOnceAndARestartMidVideoPaysNothing) {
    Launch game(true);
    game.ride(ButtonName::single);
    game.rideToTheResult();
    // The store began empty, so the whole bank is this ride's credit and the reward brings it to
    // exactly twice that: 40 would become 80.
    const int credited = game.currency();
    ASSERT_GT(credited, 0);
    Button& doubleReward = game.button("double reward");
    EXPECT_TRUE(doubleReward.interactable);
    doubleReward.click();
    // Long enough for the whole video and one more second in which the payment can arrive.
    game.runFor(HouseAdScreen::rewardedSeconds + 1.0);
    EXPECT_EQ(game.currency(), 2 * credited);
    EXPECT_FALSE(doubleReward.interactable) << "paid once per ride";
    doubleReward.click();
    game.runFor(HouseAdScreen::rewardedSeconds + 1.0);
    EXPECT_EQ(game.currency(), 2 * credited);

    game.race().btnnamemenu(ButtonName::restart);
    game.runFor(0.5);
    game.rideToTheResult();
    const int beforeVideo = game.currency();
    game.button("double reward").click();
    // Five seconds must stay below rewardedSeconds, or the video would be over before the restart.
    game.runFor(5.0);
    game.race().btn_name("restart");
    game.runFor(HouseAdScreen::rewardedSeconds + 1.0);
    EXPECT_EQ(game.currency(), beforeVideo) << "the card ended with the scene, unpaid";
    EXPECT_FALSE(game.ads.screen().fullScreenBusy());
    EXPECT_EQ(game.session.state.ads.rewardsGranted, 1);
}

std::string textOf(Launch& game, const char* name) { return game.runtime->find(name)->getComponent<Text>()->text; }

// The result panel says how the ride ended and what it earned beside the
// bank, counting both up; a paid double reward shows and the bank counts on.
// The rules' own bank label keeps the bank as they wrote it.
TEST(RaceAds, TheResultPanelSaysHowTheRideEndedAndCountsUpWhatItEarned) {
    Launch game(true);
    game.ride(ButtonName::single);
    // Stops on the frame the panel opens; rideToTheResult() would run four seconds more, and the
    // count would already be over.
    for (int i = 0; i < 90 * 60 && !game.race().menues[1]->activeSelf(); ++i) game.runtime->tick(1.0 / 60.0);
    ASSERT_TRUE(game.race().menues[1]->activeSelf());
    const int credit = game.currency();
    ASSERT_GT(credit, 20);
    EXPECT_EQ(textOf(game, "result title"), "CRASHED");
    game.runFor(0.2);
    // Drops the leading plus, so "+37" becomes 37.
    const int counting = std::stoi(textOf(game, "this ride").substr(1));
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, credit) << "it counts up";
    game.runFor(2.0);
    EXPECT_EQ(textOf(game, "this ride"), "+" + std::to_string(credit));
    EXPECT_EQ(textOf(game, "bank"), std::to_string(credit));
    EXPECT_EQ(textOf(game, "doubled"), "");
    game.button("double reward").click();
    game.runFor(HouseAdScreen::rewardedSeconds + 3.0);
    ASSERT_EQ(game.currency(), 2 * credit);
    EXPECT_EQ(textOf(game, "doubled"), "DOUBLE REWARD +" + std::to_string(credit));
    EXPECT_EQ(textOf(game, "bank"), std::to_string(2 * credit));
    EXPECT_EQ(game.race().finalScores->text, std::to_string(credit));
    EXPECT_EQ(game.race().finalScores->colour.a, 0.0f) << "drawn clear under the counting bank";
}

TEST(RaceAds, TheResultTitleIsTimeUpWhenTheTimeRanOutAndRideOverOtherwise) {
    {
        Launch game(true);
        game.ride(ButtonName::timetrail100);
        game.rideToTheResult();
        EXPECT_STREQ(game.race().ending(), "timeover");
        EXPECT_EQ(textOf(game, "result title"), "TIME UP");
    }
    Launch game(true);
    game.ride(ButtonName::timetrail);
    game.runFor(3.0);
    game.race().btnnamemenu(ButtonName::over);
    game.runFor(0.5);
    EXPECT_EQ(textOf(game, "result title"), "RIDE OVER");
    EXPECT_EQ(textOf(game, "this ride"), "+0") << "nothing was recorded";
}

TEST(RaceAds, WithAdsOffASeededRideIsTheSameAsWithThemOn) {
    nlohmann::json summaries[2];
    for (bool adsOn : {true, false}) {
        Launch game(adsOn);
        game.ride(ButtonName::single);
        game.runFor(30.0);
        nlohmann::json summary = RunSummary::of(*game.runtime, game.ads.screen());
        EXPECT_EQ(summary["ads"]["banners"].empty(), !adsOn);
        // The ad section and the stored ads switch differ between the two launches by design; the
        // rest, other preferences included, must match exactly.
        summary.erase("ads");
        summary["prefs"].erase("ads");
        summaries[adsOn ? 0 : 1] = summary;
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_EQ(summaries[0]["race"]["ended"], "crash") << "the ride went through its result";
}

}  // namespace

}  // namespace motolane::testing
