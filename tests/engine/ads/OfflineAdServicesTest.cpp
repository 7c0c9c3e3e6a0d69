/*
 * Runs the offline ad services through the ordinary ad calls and confirms that they answer without
 * ever producing an ad. The display test puts failure messages and any load report into one list,
 * so a load wrongly reported would break the comparison as well. The video test keeps the last
 * result its callback heard.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/OfflineDisplayAdService.h"
#include "engine/ads/OfflineVideoAdService.h"

using namespace motolane;

TEST(OfflineAdServices, EveryLoadFailsAtOnceAndNothingShows) {
    OfflineDisplayAdService display;
    display.initialize("app-id");
    std::vector<std::string> failures;
    AdEventHandlers handlers;
    handlers.failedToLoad = [&](const std::string& message) { failures.push_back(message); };
    handlers.loaded = [&] { failures.push_back("loaded?"); };

    const BannerId banner = display.createBanner("unit", AdSize::standardBanner(), AdPosition::TopLeft, handlers);
    const InterstitialId interstitial = display.createInterstitial("unit-int", handlers);
    display.loadBanner(banner);
    display.loadInterstitial(interstitial);
    EXPECT_EQ(failures, (std::vector<std::string>{OfflineDisplayAdService::failureMessage,
                                                  OfflineDisplayAdService::failureMessage}));
    EXPECT_FALSE(display.isInterstitialLoaded(interstitial));
    display.showInterstitial(interstitial);
    display.hideBanner(banner);

    // Destroying the same id twice has to be harmless, and a load on the dead id must stay silent,
    // so the count remains at the two failures gathered above.
    display.destroyBanner(banner);
    display.destroyBanner(banner);
    display.destroyInterstitial(interstitial);
    display.loadBanner(banner);
    EXPECT_EQ(failures.size(), 2u) << "a destroyed ad reports nothing";
    EXPECT_EQ(display.liveAds(), 0u);
}

TEST(OfflineAdServices, NoVideoIsEverReady) {
    OfflineVideoAdService videos;
    videos.initialize("1234567", true);
    EXPECT_FALSE(videos.isReady());
    EXPECT_FALSE(videos.isReady("rewardedVideo"));
    // Starts empty, and an empty optional never equals a result, so the last check also fails if
    // the callback was not called.
    std::optional<VideoAdResult> heard;
    videos.show("rewardedVideo", [&](VideoAdResult r) { heard = r; });
    videos.show();
    EXPECT_EQ(heard, VideoAdResult::Failed);
}
