/*
 * Drives the built-in ads through their service interfaces while a bare runtime supplies the
 * ticks, and checks both the callbacks and the objects drawn on screen. A request goes to the
 * display or video service, the shared HouseAdScreen times it as the runtime ticks, and the
 * overlay turns the result into banners or a card. Time passes just by ticking, so the tests step
 * slightly past a limit, or stop short of it, to see each side. Handlers write into the fixture's
 * journal and video results into its list, where order and number can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace motolane;

namespace {

// The house ads attached to a bare runtime with two empty scenes.
class HouseAdsTest : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;
    // More slots than the tests show banners at once.
    static constexpr std::size_t bannerSlots = 4;
    // Declared before the runtime, so it is destroyed after it: the runtime and the overlay in it
    // go while the ads they were attached to still exist.
    HouseAds ads{{{"ONE", "first card"}, {"TWO", "second card"}}, bannerSlots};
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::vector<std::string> journal;
    std::vector<VideoAdResult> results;

    // The ads are attached before the first scene load, and both services are initialised, since
    // an uninitialised one refuses to load. Scene "a" has index 0 and "b" index 1, the number the
    // tests load later.
    void SetUp() override {
        runtime->scenes().add("a", [](Runtime&) {});
        runtime->scenes().add("b", [](Runtime&) {});
        ads.attach(*runtime);
        runtime->loadSceneNow(0);
        ads.display().initialize("app");
        ads.video().initialize("game", false);
    }

    // Rounds to the nearest frame, because dividing by 1/60 may land just under a whole number and
    // a plain cast would drop a tick. 0.1 s makes 6 ticks.
    void runFor(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) runtime->tick(frame);
    }
    AdEventHandlers journaling(const std::string& label) {
        return {[this, label] { journal.push_back(label + " loaded"); },
                [this, label](const std::string& m) { journal.push_back(label + " failed: " + m); },
                [this, label] { journal.push_back(label + " opened"); },
                [this, label] { journal.push_back(label + " closed"); },
                [this, label] { journal.push_back(label + " left"); }};
    }
    // The extra 0.1 s carries the clock past the load time, so rounding in the summed frames
    // cannot leave the ad still loading.
    InterstitialId loadedInterstitial() {
        const InterstitialId id = ads.display().createInterstitial("unit", journaling("interstitial"));
        ads.display().loadInterstitial(id);
        runFor(HouseAdScreen::loadSeconds + 0.1);
        return id;
    }
    VideoAdResultCallback recording() {
        return [this](VideoAdResult r) { results.push_back(r); };
    }
    // Null when no card is up, which the tests use as a sign that the card is gone. After a show
    // they tick once before using it, so that the overlay can build the card.
    GameObject* closeButton() const { return runtime->find(HouseAdOverlay::closeButton); }
};

TEST_F(HouseAdsTest, ABannerShowsItselfOnceLoadedStaticAndClearOfPresses) {
    const BannerId banner =
        ads.display().createBanner("unit", AdSize::standardBanner(), AdPosition::TopLeft, journaling("banner"));
    ads.display().loadBanner(banner);
    EXPECT_TRUE(ads.screen().banners().empty()) << "not before its load settles";
    runFor(HouseAdScreen::loadSeconds + 0.1);
    ASSERT_EQ(ads.screen().banners().size(), 1u);
    EXPECT_EQ(journal, std::vector<std::string>{"banner loaded"});
    // Goes through the elements of every tagged object, since one that took presses would block
    // the game's own buttons beneath the banner.
    for (GameObject* o : runtime->findAllWithTag(HouseAdOverlay::tag)) {
        for (const auto& c : o->components()) {
            if (auto* e = dynamic_cast<UIElement*>(c.get())) {
                EXPECT_FALSE(e->raycastTarget) << o->name();
            }
        }
    }
    ads.display().hideBanner(banner);
    EXPECT_TRUE(ads.screen().banners().empty());

    // The second banner is hidden before its load settles. The later success must not bring it up,
    // so the wish to hide has to be remembered through the load.
    const BannerId early = ads.display().createBanner("unit", AdSize::custom(280, 250), AdPosition::BottomLeft, {});
    ads.display().loadBanner(early);
    ads.display().hideBanner(early);
    runFor(1.0);
    EXPECT_TRUE(ads.screen().banners().empty()) << "hidden while loading, it stays off";
    ads.display().destroyBanner(banner);
    // Hiding does not end an ad: of the two created, one is destroyed and the hidden one still
    // counts as live.
    EXPECT_EQ(ads.display().liveAds(), 1u);
}

TEST_F(HouseAdsTest, TheInterstitialClosesItselfAfterSixSecondsOfRealTimeEvenWhenTheGameIsPaused) {
    const InterstitialId id = loadedInterstitial();
    EXPECT_TRUE(ads.display().isInterstitialLoaded(id));
    // Set after the load has finished, so that the card's own timing is what runs against a
    // stopped game clock.
    runtime->setTimeScale(0.0f);
    ads.display().showInterstitial(id);
    EXPECT_FALSE(ads.display().isInterstitialLoaded(id)) << "a shown interstitial is used up";
    runtime->tick(frame);
    ASSERT_NE(closeButton(), nullptr);
    // Looks half a second before the end and, after one more second, about half a second past it.
    runFor(HouseAdScreen::interstitialSeconds - 0.5);
    EXPECT_TRUE(ads.screen().fullScreenBusy());
    runFor(1.0);
    EXPECT_FALSE(ads.screen().fullScreenBusy());
    EXPECT_EQ(closeButton(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"interstitial loaded", "interstitial opened", "interstitial closed"}));
}

TEST_F(HouseAdsTest, OneFullScreenCardAtATimeAndTheCloseButtonEndsItAtOnce) {
    const InterstitialId id = loadedInterstitial();
    // Lets the video service become ready first, so that the card is the one reason left for
    // isReady to be false below.
    runFor(HouseVideoAdService::readySeconds);
    ads.display().showInterstitial(id);
    EXPECT_FALSE(ads.video().isReady()) << "no video while a card is up";
    // Refused on the spot: the callback has its Failed result before any tick runs.
    ads.video().show(VideoAdService::defaultPlacement, recording());
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Failed});
    runtime->tick(frame);
    // The click ends the card inside the call; the checks below run without another tick.
    closeButton()->getComponent<Button>()->click();
    EXPECT_FALSE(ads.screen().fullScreenBusy());
    EXPECT_EQ(ads.screen().counts().cardsClosed, 1);
    EXPECT_TRUE(ads.video().isReady());
}

TEST_F(HouseAdsTest, VideosFinishOnlyWhenTheyRunTheirFullTime) {
    struct Case {
        std::string placement;
        double watched;
        VideoAdResult expected;
    };
    // Each placement has its own length and is watched once just past it and once half a second
    // short. The empty placement stands for the ordinary video.
    const std::vector<Case> cases = {
        {"", HouseAdScreen::videoSeconds + 0.1, VideoAdResult::Finished},
        {"", HouseAdScreen::videoSeconds - 0.5, VideoAdResult::Skipped},
        {"rewardedVideo", HouseAdScreen::rewardedSeconds + 0.1, VideoAdResult::Finished},
        {"rewardedVideo", HouseAdScreen::rewardedSeconds - 0.5, VideoAdResult::Skipped},
    };
    runFor(HouseVideoAdService::readySeconds);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement + " " + std::to_string(c.watched));
        results.clear();
        // Asked again right after the previous case, so a video that has ended or been skipped
        // must leave the service ready without a new wait.
        ASSERT_TRUE(ads.video().isReady(c.placement));
        ads.video().show(c.placement, recording());
        runFor(c.watched);
        // In the short cases the card is still up and has to be closed by hand; in the full ones
        // it has gone by itself.
        if (ads.screen().fullScreenBusy()) closeButton()->getComponent<Button>()->click();
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(results, std::vector<VideoAdResult>{c.expected});
    }
    // The service is ready at this point, so the refusal comes from the unknown placement name.
    EXPECT_FALSE(ads.video().isReady("somethingElse"));
}

TEST_F(HouseAdsTest, ASceneLoadEndsTheCardWithoutItsReward) {
    runFor(HouseVideoAdService::readySeconds);
    ads.video().show("rewardedVideo", recording());
    runFor(5.0);
    // This load is a request that the next tick carries out, unlike loadSceneNow in SetUp. The
    // reward must be lost even though the player did not press the button.
    runtime->scenes().load(1);
    runtime->tick(frame);
    EXPECT_FALSE(ads.screen().fullScreenBusy());
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Skipped});
    EXPECT_EQ(closeButton(), nullptr);
    EXPECT_NE(runtime->findWithTag(HouseAdOverlay::tag), nullptr) << "the overlay itself survives the load";
}

TEST_F(HouseAdsTest, TheRewardedPanelCountsDownAndCardsComeInTurn) {
    runFor(HouseVideoAdService::readySeconds);
    ads.video().show("rewardedVideo", recording());
    runFor(3.5);
    const Text* countdown = runtime->find("house ad countdown")->getComponent<Text>();
    EXPECT_EQ(countdown->text, "Watch to the end for your reward: 12 s");
    EXPECT_EQ(runtime->find("house ad title")->getComponent<Text>()->text, "ONE");
    EXPECT_EQ(runtime->find("adclose caption")->getComponent<Text>()->text, "SKIP");
    // Together with the 3.5 s before, 15.5 s have run, which is past the end of the rewarded
    // video; otherwise the next show would be refused and the title would stay "ONE".
    runFor(12.0);
    ads.video().show("", recording());
    runtime->tick(frame);
    EXPECT_EQ(runtime->find("house ad title")->getComponent<Text>()->text, "TWO");
}

TEST_F(HouseAdsTest, NothingLoadsBeforeTheServiceIsInitialised) {
    // A second set of ads that is neither attached nor initialised. No runtime drives it, so its
    // screen is ticked by hand, one second in a single step.
    HouseAds fresh{{}, bannerSlots};
    const BannerId banner =
        fresh.display().createBanner("unit", AdSize::standardBanner(), AdPosition::Top, journaling("banner"));
    fresh.display().loadBanner(banner);
    fresh.screen().tick(1.0f);
    EXPECT_EQ(journal,
              std::vector<std::string>{std::string("banner failed: ") + HouseDisplayAdService::notInitialized});
    EXPECT_FALSE(fresh.video().isReady());
}

}  // namespace

TEST_F(HouseAdsTest, AScenesBannersKeepClearOfItsHudUntilTheNextScene) {
    auto* overlay = runtime->findWithTag(HouseAdOverlay::tag)->getComponent<HouseAdOverlay>();
    // Adds 72 units on the vertical axis for this corner alone; the zero leaves the horizontal
    // margin as it is.
    overlay->keepClear(AdPosition::TopRight, {0.0f, 72.0f});
    const BannerId banner = ads.display().createBanner("unit", AdSize::standardBanner(), AdPosition::TopRight, {});
    ads.display().loadBanner(banner);
    runFor(HouseAdScreen::loadSeconds + 0.1);
    const Image* panel = runtime->find("house banner")->getComponent<Image>();
    // Measured from the top right corner, moving inwards is negative on both axes: y is the margin
    // plus 72, x just the margin.
    EXPECT_EQ(panel->rect.anchoredPosition.y, -(HouseAdOverlay::margin + 72.0f));
    EXPECT_EQ(panel->rect.anchoredPosition.x, -HouseAdOverlay::margin);
    runtime->scenes().load(1);
    runFor(0.1);
    // The panel pointer from before the load is used again, which works because the banner object
    // is kept across scenes.
    EXPECT_EQ(panel->rect.anchoredPosition.y, -HouseAdOverlay::margin)
        << "banners outlive the scene, its offsets do not";
}
