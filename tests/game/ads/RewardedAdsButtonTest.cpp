/*
 * Checks the button that plays a rewarded video. The component follows its placement's readiness
 * frame by frame and sets whether the button takes presses. A click starts a show, and the test
 * then ends that show with a chosen result and reads the log.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ads/RewardedAdsButton.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/race/PreferenceKeys.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

class RewardedAdsButtonTest : public AdsFixture {
protected:
    Button* button = nullptr;
    RewardedAdsButton* rewarded = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        // The scene comes first so that its ad manager can initialise the video service before the
        // button exists.
        load(0);
        // A known score, so that any payout would be visible as a change.
        prefs.setInt(PreferenceKeys::lastscore, 700);
        GameObject& object = runtime->createObject("rewarded button");
        button = &object.addComponent<Button>();
        rewarded = &object.addComponent<RewardedAdsButton>();
        rewarded->myButton = button;
        tick();
    }
};

TEST_F(RewardedAdsButtonTest, TakesPressesOnlyWhileItsPlacementIsReady) {
    video.setReady(RewardedVideoAds::placement, false);
    // Readiness is picked up during a tick, so each change needs a frame before the button
    // reflects it.
    tick();
    EXPECT_FALSE(button->interactable);
    button->click();
    EXPECT_TRUE(video.shows().empty());
    video.setReady(RewardedVideoAds::placement, true);
    tick();
    EXPECT_TRUE(button->interactable);
}

TEST_F(RewardedAdsButtonTest, AClickShowsThePlacementAndTheResultIsOnlyLogged) {
    video.setReady(RewardedVideoAds::placement, true);
    tick();
    struct Case {
        VideoAdResult result;
        const char* line;
    };
    for (const Case& c : {Case{VideoAdResult::Finished, "rewarded ad rewardedVideo finished"},
                          Case{VideoAdResult::Skipped, "rewarded ad rewardedVideo skipped"},
                          Case{VideoAdResult::Failed, "rewarded ad rewardedVideo failed"}}) {
        button->click();
        // The show stays open until the test ends it; true means there was one to end.
        ASSERT_TRUE(video.finishShow(c.result));
        EXPECT_TRUE(log.contains(c.line));
        tick();
    }
    EXPECT_EQ(video.shows().size(), 3u);
    EXPECT_EQ(video.shows()[0].placement, "rewardedVideo");
    // Checked after a finished, a skipped and a failed show, so not even a completed video changes
    // the score.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 700) << "it pays nothing";
    EXPECT_EQ(state.ads.rewardsGranted, 0);
}

TEST_F(RewardedAdsButtonTest, AResultAfterTheButtonIsGoneReachesNobody) {
    video.setReady(RewardedVideoAds::placement, true);
    tick();
    button->click();
    runtime->destroy(rewarded->gameObject());
    // The destroy takes effect with this frame, while the show is still open.
    tick();
    // The service still delivers the result; it is the missing log line that proves the destroyed
    // component was not called.
    EXPECT_TRUE(video.finishShow(VideoAdResult::Finished));
    EXPECT_FALSE(log.contains("rewarded ad rewardedVideo finished"));
}

}  // namespace

}  // namespace motolane::testing
