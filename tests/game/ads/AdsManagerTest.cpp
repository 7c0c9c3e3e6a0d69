/*
 * Covers the ad manager's life across scene loads, its banner placements, its full-screen
 * fallbacks and the pacing that limits them. The tests call the manager as the game would and
 * judge it by the calls, ads and log lines recorded by the fake services. A full-screen show
 * passes several conditions: the network, the saved or per-run ads choice, no ride in progress,
 * and the pacing. Tests of one condition therefore first satisfy the others, often by spending the
 * pacing's early chances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/AdPacing.h"
#include "game/ads/AdsPreferences.h"
#include "game/state/SceneNames.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

class AdsManagerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Set before any scene loads, so the interstitial requested at start already counts as
        // loaded.
        display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Loaded);
    }
    // Spends the pacing's first chances, so the next one may show.
    void spendChances(int n = AdPacing::opportunitiesPerShow - 1) {
        // Each refused call still counts as a chance. With three chances per show this makes two
        // calls, leaving the third to the test.
        for (int i = 0; i < n; ++i) manager()->ShowVideoAD();
    }
};

TEST_F(AdsManagerTest, OneManagerSurvivesSceneLoadsAndALaterOneRemovesItselfBeforeDoingAnything) {
    load(0);
    AdsManager* first = manager();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().survivesLoads());
    load(1);
    // Gives the copy's removal a frame to take effect before anything is counted.
    tick();
    EXPECT_EQ(manager(), first) << "the first manager stays the Instance";
    EXPECT_EQ(runtime->findAllWithTag("Untagged").size(), 1u) << "the second scene's copy is gone";
    EXPECT_EQ(display.initializations().size(), 1u) << "the copy initialised nothing";
    EXPECT_EQ(video.initializations().size(), 1u);
    // A second interstitial here would mean the copy had run its start-up before removing itself.
    EXPECT_EQ(callsStartingWith("createInterstitial"), 1);
}

TEST_F(AdsManagerTest, WhenTheManagerGoesItsAdsGoAndTheInstanceReadsAsNone) {
    load(0);
    manager()->ShowBannerTopLeft();
    manager()->ShowBannerBottomLeftLarge();
    // The id is copied now because manager() returns null once the object is destroyed.
    const auto interstitial = manager()->interstitialAd;
    runtime->destroyNow(manager()->gameObject());
    EXPECT_EQ(manager(), nullptr);
    for (const auto& banner : display.banners()) EXPECT_TRUE(banner.destroyed);
    EXPECT_TRUE(display.interstitial(interstitial)->destroyed);
    EXPECT_FALSE(display.fire(interstitial, AdEvent::Loaded)) << "no event reaches a manager that has gone";
}

TEST_F(AdsManagerTest, OfflineAtStartTheFirstShowInitialisesAndAPacedLaterOneShows) {
    // Must precede the load, since the manager checks the connection when it starts.
    device.setInternetReachable(false);
    load(0);
    EXPECT_TRUE(log.contains("ads not initialized onStart"));
    EXPECT_FALSE(manager()->displayAdsFlag);
    manager()->ShowBannerTopLeft();
    manager()->ShowInterstitialAd();
    EXPECT_TRUE(display.calls().empty()) << "offline, every show is a no-op";

    device.setInternetReachable(true);
    // Once online, the first call initialises, the second is held back and the third shows.
    manager()->ShowInterstitialAd();
    EXPECT_TRUE(log.contains("displayAdsFlag = false, so initializing here..."));
    EXPECT_EQ(display.initializations().size(), 1u);
    EXPECT_EQ(interstitialShows(), 0) << "the initialising call shows nothing";
    manager()->ShowInterstitialAd();
    EXPECT_TRUE(log.contains("displayAdsFlag = true........"));
    EXPECT_EQ(interstitialShows(), 0) << "the second chance is held back by the pacing";
    manager()->ShowInterstitialAd();
    EXPECT_EQ(interstitialShows(), 1);
    // The newest entry is the replacement, not the ad just shown, which is why it has one load and
    // the total of shows stays at 1.
    EXPECT_EQ(display.interstitials().back().loads, 1) << "a fresh interstitial is loaded after a show";
}

TEST_F(AdsManagerTest, EachPlacementRequestsItsOwnSizePositionAndUnit) {
    struct Case {
        void (AdsManager::*show)();
        std::string expected;
    };
    // The expected text is the tail of the create call: unit, size, position. The top, bottom and
    // full-width banners use the top-left unit, so position and unit don't always match.
    const std::vector<Case> cases = {
        {&AdsManager::ShowBannerTop, "house-banner-top-left standard top"},
        {&AdsManager::ShowBannerBottom, "house-banner-top-left standard bottom"},
        {&AdsManager::ShowBannerSmart, "house-banner-top-left full-width top"},
        {&AdsManager::ShowBannerTopLeft, "house-banner-top-left standard top-left"},
        {&AdsManager::ShowBannerTopRight, "house-banner-top-right standard top-right"},
        {&AdsManager::ShowBannerBottomLeft, "house-banner-bottom-left standard bottom-left"},
        {&AdsManager::ShowBannerBottomRight, "house-banner-bottom-right standard bottom-right"},
        {&AdsManager::ShowBannerTopLeftLarge, "house-banner-top-left 280x250 top-left"},
        {&AdsManager::ShowBannerTopRightLarge, "house-banner-top-right 280x250 top-right"},
        {&AdsManager::ShowBannerBottomLeftLarge, "house-banner-bottom-left 280x250 bottom-left"},
        {&AdsManager::ShowBannerBottomRightLarge, "house-banner-bottom-right 280x250 bottom-right"},
    };
    load(0);
    for (const Case& c : cases) {
        display.clearCalls();
        (manager()->*c.show)();
        // Stops the test on a wrong count, because the lines below index both entries.
        ASSERT_EQ(display.calls().size(), 2u) << c.expected;
        EXPECT_TRUE(display.calls()[0].starts_with("createBanner ")) << display.calls()[0];
        // The leading space makes the match start at a whole word, so a longer unit name ending in
        // the same text would fail.
        EXPECT_TRUE(display.calls()[0].ends_with(" " + c.expected)) << display.calls()[0];
        EXPECT_TRUE(display.calls()[1].starts_with("loadBanner ")) << display.calls()[1];
    }
}

TEST_F(AdsManagerTest, ShowReplacesHideKeepsAndDestroyReleasesAndClearsTheHandle) {
    load(0);
    manager()->HideBannerTopLeft();
    EXPECT_EQ(callsStartingWith("hideBanner"), 0) << "nothing to hide";

    manager()->ShowBannerTopRight();
    // Kept because the next show overwrites the manager's handle, and the old banner can then be
    // found only by this id.
    const BannerId first = manager()->bannerViewTopRight;
    manager()->ShowBannerTopRight();
    EXPECT_TRUE(display.banner(first)->destroyed) << "a new request releases the placement's banner first";
    EXPECT_NE(manager()->bannerViewTopRight, first);
    manager()->HideBannerTopRight();
    EXPECT_TRUE(display.banner(manager()->bannerViewTopRight)->hidden);
    EXPECT_NE(manager()->bannerViewTopRight, BannerId::None) << "a hidden banner keeps its handle";

    manager()->ShowBannerTop();
    manager()->ShowBannerBottom();
    const BannerId top = manager()->bannerViewTop;
    const BannerId bottom = manager()->bannerViewBottom;
    manager()->DestroyBannerTopAd();
    EXPECT_TRUE(display.banner(bottom)->destroyed) << "the top destroy releases the bottom banner";
    EXPECT_FALSE(display.banner(top)->destroyed);
    EXPECT_EQ(manager()->bannerViewBottom, BannerId::None);
    // Clears the record so that the second destroy and the hide must add nothing: with the handle
    // at None, neither may reach the service.
    display.clearCalls();
    manager()->DestroyBannerTopAd();
    manager()->HideBannerBottom();
    EXPECT_TRUE(display.calls().empty()) << "a released handle is never used again";
}

TEST_F(AdsManagerTest, TestAdsUseTheTestIdsEverywhere) {
    // The flag has to be set before the manager initialises, because ids and test mode are passed
    // on then. It is therefore set inside the scene's build, with the load held between beginBuild
    // and endBuild.
    sceneExtras = [](Runtime& rt) { rt.find("AdsManager")->getComponent<AdsManager>()->isTestAds = true; };
    runtime->beginBuild();
    load(0);
    runtime->endBuild();
    EXPECT_EQ(video.initializations().at(0).testMode, true);
    EXPECT_EQ(display.interstitials().at(0).adUnitId, "house-test-interstitial");
    for (auto show : {&AdsManager::ShowBannerTop, &AdsManager::ShowBannerSmart, &AdsManager::ShowBannerTopRight,
                      &AdsManager::ShowBannerBottomRightLarge}) {
        (manager()->*show)();
        EXPECT_EQ(display.banners().back().adUnitId, "house-test-banner");
    }
}

TEST_F(AdsManagerTest, DisplayFirstWithNothingLoadedOrReadyShowsNothingAndRequestsNothing) {
    // Pending leaves the start-up request unanswered, so an interstitial exists but isn't loaded.
    display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Pending);
    load(0);
    // With the early chances spent, the pacing would allow this show, so the empty result comes
    // from having no ad to show.
    spendChances();
    display.clearCalls();
    manager()->ShowDisplayAdsFirst();
    EXPECT_TRUE(display.calls().empty());
    EXPECT_TRUE(video.shows().empty());
}

TEST_F(AdsManagerTest, TheFallbacksShowOneFullScreenAdPerCall) {
    load(0);
    video.setReady("", true);
    spendChances();
    manager()->ShowDisplayAdsFirst();
    EXPECT_EQ(interstitialShows(), 1) << "the loaded interstitial comes first";
    EXPECT_TRUE(video.shows().empty());
    // The wait clears the minimum gap after the interstitial; one extra second keeps the check off
    // the exact boundary. The chances must then be spent again, as the count starts afresh after a
    // show.
    runFor(AdPacing::secondsBetweenShows + 1.0);
    spendChances();
    manager()->ShowVideoAdsFirst();
    ASSERT_EQ(video.shows().size(), 1u) << "the ready video comes first";
    EXPECT_FALSE(video.shows()[0].hadCallback);
    // Still one: the call that showed the video did not also show the loaded interstitial.
    EXPECT_EQ(interstitialShows(), 1);
}

TEST_F(AdsManagerTest, ServiceEventsAreLogged) {
    display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Pending);
    load(0);
    manager()->ShowBannerBottomLeft();
    const BannerId banner = manager()->bannerViewBottomLeft;
    // Drops the start-up lines, because the whole log is compared below, in order.
    log.clear();
    display.fire(banner, AdEvent::Loaded);
    display.fire(banner, AdEvent::FailedToLoad, "No fill");
    display.fire(banner, AdEvent::Opened);
    display.fire(banner, AdEvent::Closed);
    display.fire(banner, AdEvent::LeftApplication);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "HandleAdLoaded event received",
                               "HandleFailedToReceiveAd event received with message: No fill",
                               "HandleAdOpened event received",
                               "HandleAdClosed event received",
                               "HandleAdLeavingApplication event received",
                           }));
}

// The chances at 0 and 2 count, the riding one at 1 doesn't, so 3 is the third and shows. By 30
// three more have counted, but only 27 s have passed; at 93 the gap is exactly 90 s, which is
// enough. The rides at 200 to 202 add nothing, so 203 is a first chance and is refused despite its
// 110 s gap.
TEST(AdPacing, OnlyEveryThirdChanceNinetySecondsApartAndNeverMidRide) {
    struct Chance {
        double at;
        bool riding;
        bool allowed;
    };
    const std::vector<Chance> chances = {
        {0.0, false, false},   {1.0, true, false},   {2.0, false, false},
        {3.0, false, true},                                                 // the third counted chance
        {10.0, false, false},  {20.0, false, false}, {30.0, false, false},  // within 90 s of the last
        {93.0, false, true},                                                // 90 s on, three chances on
        {200.0, true, false},  {201.0, true, false}, {202.0, true, false},  // riding: not even counted
        {203.0, false, false},
    };
    AdPacing pacing;
    for (const Chance& c : chances) {
        const bool allowed = pacing.opportunity(c.at, c.riding);
        EXPECT_EQ(allowed, c.allowed) << "at " << c.at;
        // An allowed chance is reported back with its time, and the next gap is measured from
        // there.
        if (allowed) pacing.shown(c.at);
    }
}

TEST_F(AdsManagerTest, NoFullScreenAdWhileARideIsGoingOn) {
    load(0);
    video.setReady("", true);
    GameObject& bike = runtime->createObject("small_truck");
    // An active object with the Player tag is what counts as a ride in progress.
    bike.setTag(Tag::Player);
    // Five calls exceed the three chances a show needs, so the ride and not the pacing must be
    // holding the ads back.
    for (int i = 0; i < 5; ++i) manager()->ShowDisplayAdsFirst();
    EXPECT_EQ(interstitialShows(), 0);
    EXPECT_TRUE(video.shows().empty());
    bike.setActive(false);  // the result step hides the bike
    // Chances start from zero after the ride. Had the five calls counted, the first call here
    // would show the ready video and the interstitial below would fall within the 90 s gap.
    spendChances();
    manager()->ShowDisplayAdsFirst();
    EXPECT_EQ(interstitialShows(), 1);
}

TEST_F(AdsManagerTest, WithAdsOffNoBannerOrUnaskedFullScreenAdIsShown) {
    prefs.setString(AdsPreferences::ads, AdsPreferences::off);
    load(0);
    video.setReady("", true);
    display.clearCalls();
    // Repeated well past the pacing's three chances, so a show that was merely delayed would still
    // be caught.
    for (int i = 0; i < 6; ++i) {
        manager()->ShowBannerTopLeft();
        manager()->ShowInterstitialAd();
        manager()->ShowVideoAdsFirst();
        manager()->ShowDisplayAdsFirst();
        manager()->ShowVideoAD();
    }
    EXPECT_TRUE(display.calls().empty());
    EXPECT_TRUE(video.shows().empty());
    EXPECT_TRUE(manager()->videoAdsFlag) << "the video service is ready for the rewarded videos";

    // The per-run choice is read at each show, so it takes effect without reloading the scene.
    state.ads.adsForRun = true;
    manager()->ShowBannerTopLeft();
    EXPECT_EQ(callsStartingWith("createBanner"), 1) << "the run's choice wins over the saved one";
}

}  // namespace

}  // namespace motolane::testing
