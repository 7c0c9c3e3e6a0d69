/*
 * Checks that the demo panel passes show requests on only while the device is online, whereas hide
 * requests go through regardless.
 */
#include <gtest/gtest.h>

#include "game/ads/DemoScript.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

TEST_F(AdsFixture, TheDemoPanelShowsOnlyWhileConnectedAndHidesEvenOffline) {
    display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Loaded);
    load(0);
    auto& demo = runtime->createObject("demo panel").addComponent<DemoScript>();
    demo.ShowBannerTopRightLarge();
    demo.ShowBannerSmart();
    EXPECT_EQ(callsStartingWith("createBanner"), 2);
    // The connection drops once two banners exist, so the count has to stay at 2 through the six
    // requests below, and there is still a banner to hide.
    device.setInternetReachable(false);
    demo.ShowBannerBottomRight();
    demo.ShowInterstitial();
    demo.ShowVideoAdFirst();
    demo.ShowDisplayAdsFirst();
    demo.ShowVideoAd();
    demo.ShowRewarded();
    EXPECT_EQ(callsStartingWith("createBanner"), 2);
    EXPECT_TRUE(video.shows().empty());
    demo.HideBannerTopRightLarge();
    demo.HideBannerTopLeft();
    EXPECT_EQ(callsStartingWith("hideBanner"), 1) << "only the placement that has a banner";
    EXPECT_TRUE(display.banner(manager()->bannerViewTopRightLarge)->hidden);
}

}  // namespace

}  // namespace motolane::testing
