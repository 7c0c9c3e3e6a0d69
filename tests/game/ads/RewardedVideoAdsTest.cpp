/*
 * Checks what a rewarded video pays into the lastscore preference, by showing it through the
 * component and ending it with a chosen result. Payment hangs on that result and not on the
 * request, so a test takes both steps before it reads the balance. The two rewards have separate
 * limits: a waiting time for the coins, and a single payment per ride for the double reward.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/ads/AdsPreferences.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/race/PreferenceKeys.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

class RewardedVideoAdsTest : public AdsFixture {
protected:
    RewardedVideoAds* rewarded = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        load(0);
        video.setReady(RewardedVideoAds::placement, true);
        // Both preferences are written before the component is added, because it reads the ride's
        // credit from finalscore when the panel opens.
        prefs.setInt(PreferenceKeys::lastscore, 1000);
        prefs.setInt(PreferenceKeys::finalscore, 120);
        GameObject& panel = runtime->createObject("result panel");
        rewarded = &panel.addComponent<RewardedVideoAds>();
    }

    int currency() { return prefs.getInt(PreferenceKeys::lastscore); }
    // Shows the coins video and ends it as the test says.
    void watchForCoins(VideoAdResult result) {
        rewarded->ShowRewardedAdForCoins();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(video.finishShow(result));
    }
};

TEST_F(RewardedVideoAdsTest, AFinishedCoinsVideoPaysOnceEveryThreeMinutes) {
    watchForCoins(VideoAdResult::Skipped);
    watchForCoins(VideoAdResult::Failed);
    EXPECT_EQ(currency(), 1000) << "skipped or failed pays nothing";
    watchForCoins(VideoAdResult::Finished);
    EXPECT_EQ(currency(), 1250);
    EXPECT_TRUE(log.contains("rewarded video finished: coins +250, lastscore 1250"));
    // Ten seconds before the wait is over the video still plays but pays nothing; 11 s later it
    // pays again. The unpaid viewing must not restart the wait, or the last one would come a mere
    // 11 s into it.
    runFor(RewardedVideoAds::secondsBetweenCoinRewards - 10.0);
    watchForCoins(VideoAdResult::Finished);
    EXPECT_EQ(currency(), 1250) << "too soon after the last reward";
    runFor(11.0);
    watchForCoins(VideoAdResult::Finished);
    EXPECT_EQ(currency(), 1500);
    EXPECT_EQ(state.ads.rewardsGranted, 2);
    ASSERT_EQ(video.shows().size(), 5u);
    EXPECT_EQ(video.shows()[0].placement, "rewardedVideo");
    EXPECT_TRUE(video.shows()[0].hadCallback);
}

TEST_F(RewardedVideoAdsTest, DoubleRewardPaysTheRidesCreditReadWhenThePanelOpenedOnce) {
    EXPECT_EQ(rewarded->rideCredit(), 120);
    // Changed after the panel opened, so it must not reach the payment: 1000 + 120 gives 1120,
    // where a late read would give 1135. The skipped video leaves the ride's one payment unused.
    prefs.setInt(PreferenceKeys::finalscore, 135);  // the score tick runs on behind the panel
    rewarded->ShowRewardedAdForDoubleReward();
    video.finishShow(VideoAdResult::Skipped);
    EXPECT_EQ(currency(), 1000);
    rewarded->ShowRewardedAdForDoubleReward();
    video.finishShow(VideoAdResult::Finished);
    EXPECT_EQ(currency(), 1120);
    rewarded->ShowRewardedAdForDoubleReward();
    video.finishShow(VideoAdResult::Finished);
    EXPECT_EQ(currency(), 1120) << "once per ride";
    EXPECT_EQ(log.count("rewarded video finished: double reward +120, lastscore 1120"), 1);
}

TEST_F(RewardedVideoAdsTest, TheCurrencyStopsAtTheLargestInt) {
    // Adding 250 to a balance 100 below the maximum would overflow int, which is undefined
    // behaviour, so the payment has to be cut to fit.
    prefs.setInt(PreferenceKeys::lastscore, std::numeric_limits<int>::max() - 100);
    watchForCoins(VideoAdResult::Finished);
    EXPECT_EQ(currency(), std::numeric_limits<int>::max());
}

TEST_F(RewardedVideoAdsTest, NothingIsShownWhenNotReadyOrOfflineButTheAdsSettingDoesNotMatter) {
    // Each refusal has a single cause: first not ready while online, then ready while offline.
    video.setReady(RewardedVideoAds::placement, false);
    rewarded->ShowRewardedAdForCoins();
    video.setReady(RewardedVideoAds::placement, true);
    device.setInternetReachable(false);
    rewarded->ShowRewardedAdForDoubleReward();
    EXPECT_TRUE(video.shows().empty());
    device.setInternetReachable(true);
    prefs.setString(AdsPreferences::ads, AdsPreferences::off);
    watchForCoins(VideoAdResult::Finished);
    EXPECT_EQ(currency(), 1250) << "the player asked for this one";
}

TEST_F(RewardedVideoAdsTest, AVideoThatEndsAfterItsPanelHasGonePaysNobody) {
    rewarded->ShowRewardedAdForDoubleReward();
    // The rewarded pointer dangles from here on. The show still ends normally, so the handling of
    // its result has to cope with a panel that no longer exists.
    runtime->destroyNow(rewarded->gameObject());
    EXPECT_TRUE(video.finishShow(VideoAdResult::Finished));
    EXPECT_EQ(currency(), 1000);
    EXPECT_EQ(state.ads.rewardsGranted, 0);
}

}  // namespace

}  // namespace motolane::testing
