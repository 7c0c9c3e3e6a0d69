/*
 * Checks the display ad double that other tests rely on: it records the calls made to it, and a
 * test decides when an ad's events happen. A load normally stays pending until fire delivers an
 * event to that ad's handlers; with a load outcome set, the event comes inside the load call
 * itself. The tests read three things back: the journal the handlers write, the log of calls, and
 * the record kept for each ad, which stays readable after the ad is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestDisplayAdService.h"

using namespace motolane;

namespace {

// Handlers that write what they hear into a journal, as the ad manager logs.
AdEventHandlers journaling(std::vector<std::string>& journal, const std::string& label) {
    // The journal is captured by reference and must be alive whenever an event is fired. The label
    // is copied, because the caller's string may be a temporary that is gone by then.
    return AdEventHandlers{
        .loaded = [&journal, label] { journal.push_back(label + " loaded"); },
        .failedToLoad = [&journal,
                         label](const std::string& message) { journal.push_back(label + " failed: " + message); },
        .opened = [&journal, label] { journal.push_back(label + " opened"); },
        .closed = [&journal, label] { journal.push_back(label + " closed"); },
        .leftApplication = [&journal, label] { journal.push_back(label + " left"); },
    };
}

}  // namespace

TEST(TestDisplayAdService, EventsReachTheHandlersOfTheirAd) {
    TestDisplayAdService ads;
    std::vector<std::string> journal;
    const BannerId topLeft =
        ads.createBanner("unit-tl", AdSize::standardBanner(), AdPosition::TopLeft, journaling(journal, "top-left"));
    const BannerId large =
        ads.createBanner("unit-bl", AdSize::custom(280, 250), AdPosition::BottomLeft, journaling(journal, "large"));
    ads.loadBanner(topLeft);
    ads.loadBanner(large);
    EXPECT_TRUE(journal.empty()) << "loads wait for the test by default";

    // Fired in another order than the loads, and to the second banner first, so events sent to the
    // wrong ad would show in the journal. The result is true when the ad could hear the event.
    EXPECT_TRUE(ads.fire(large, AdEvent::FailedToLoad, "No fill"));
    EXPECT_TRUE(ads.fire(topLeft, AdEvent::Loaded));
    EXPECT_TRUE(ads.fire(topLeft, AdEvent::Opened));
    EXPECT_TRUE(ads.fire(topLeft, AdEvent::Closed));
    EXPECT_TRUE(ads.fire(topLeft, AdEvent::LeftApplication));
    EXPECT_EQ(journal, (std::vector<std::string>{"large failed: No fill", "top-left loaded", "top-left opened",
                                                 "top-left closed", "top-left left"}));

    ads.destroyBanner(topLeft);
    EXPECT_FALSE(ads.fire(topLeft, AdEvent::Loaded)) << "a destroyed banner hears nothing";
    // An id that was never handed out is answered with false too, as for a destroyed ad, and adds
    // nothing to the journal.
    EXPECT_FALSE(ads.fire(static_cast<BannerId>(99), AdEvent::Loaded));
    EXPECT_EQ(journal.size(), 5u);

    ads.hideBanner(large);
    // Destroying the same banner twice is accepted, and the call log below holds both calls. It
    // lists what was asked for, not what had an effect.
    ads.destroyBanner(topLeft);
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{
                               "createBanner 1 unit-tl standard top-left", "createBanner 2 unit-bl 280x250 bottom-left",
                               "loadBanner 1", "loadBanner 2", "destroyBanner 1", "hideBanner 2", "destroyBanner 1"}));
    EXPECT_TRUE(ads.banner(large)->hidden);
    EXPECT_EQ(ads.banner(topLeft)->loads, 1);
}

TEST(TestDisplayAdService, InterstitialLoadsShowsOnceAndIsUsedUp) {
    TestDisplayAdService ads;
    std::vector<std::string> journal;
    ads.initialize("app-id");
    const InterstitialId ad = ads.createInterstitial("unit-int", journaling(journal, "interstitial"));
    ads.loadInterstitial(ad);
    EXPECT_FALSE(ads.isInterstitialLoaded(ad));
    // Showing too early is ignored: the show count stays 0 and the ad can still load and be shown
    // afterwards.
    ads.showInterstitial(ad);
    EXPECT_EQ(ads.interstitial(ad)->shows, 0) << "nothing to show before it has loaded";

    ads.fire(ad, AdEvent::Loaded);
    EXPECT_TRUE(ads.isInterstitialLoaded(ad));
    // A show uses up the loaded state, so another one would need a new load. It fires no event by
    // itself: the journal at the end holds just the "loaded" entry.
    ads.showInterstitial(ad);
    EXPECT_EQ(ads.interstitial(ad)->shows, 1);
    EXPECT_FALSE(ads.isInterstitialLoaded(ad));

    ads.destroyInterstitial(ad);
    EXPECT_FALSE(ads.fire(ad, AdEvent::Closed));
    EXPECT_EQ(journal, std::vector<std::string>{"interstitial loaded"});
    EXPECT_EQ(ads.initializations(), std::vector<std::string>{"app-id"});
}

TEST(TestDisplayAdService, ImmediateOutcomesFireInsideTheLoadCall) {
    TestDisplayAdService ads;
    std::vector<std::string> journal;
    // The outcome applies to the loads that follow and can be changed between them, as done below
    // for the failing banner.
    ads.setLoadOutcome(TestDisplayAdService::LoadOutcome::Loaded);
    const InterstitialId ad = ads.createInterstitial("unit-int", journaling(journal, "interstitial"));
    ads.loadInterstitial(ad);
    EXPECT_TRUE(ads.isInterstitialLoaded(ad));

    ads.setLoadOutcome(TestDisplayAdService::LoadOutcome::Failed);
    ads.setFailureMessage("Network error");
    ads.loadBanner(ads.createBanner("unit", AdSize::fullWidthBanner(), AdPosition::Top, journaling(journal, "smart")));
    EXPECT_EQ(journal, (std::vector<std::string>{"interstitial loaded", "smart failed: Network error"}));
}

// A handler that destroys its own ad and creates another changes the service's records while one
// of their callbacks is running. The service has to keep that callback usable until it returns.
TEST(TestDisplayAdService, HandlerMayReplaceItsOwnAdWhileItRuns) {
    TestDisplayAdService ads;
    ads.setLoadOutcome(TestDisplayAdService::LoadOutcome::Failed);
    int failures = 0;
    BannerId current = BannerId::None;
    // On failure, drop the banner and ask for a fresh one, twice at most.
    std::function<void()> request = [&] {
        AdEventHandlers handlers;
        handlers.failedToLoad = [&](const std::string& message) {
            EXPECT_EQ(message, "No fill");
            // Three loads fail in nested calls. Failures 1 and 2 destroy banners 1 and 2 and ask
            // again; failure 3 returns here, so banner 3 stays undestroyed.
            if (++failures > 2) return;
            ads.destroyBanner(current);
            request();
        };
        // Must be assigned before the load, because the failure arrives inside loadBanner and the
        // handler destroys whatever current names.
        current = ads.createBanner("unit", AdSize::standardBanner(), AdPosition::TopRight, std::move(handlers));
        ads.loadBanner(current);
    };
    request();
    EXPECT_EQ(failures, 3);
    // Destroyed banners stay in the list, so it counts each one ever created.
    EXPECT_EQ(ads.banners().size(), 3u);
    EXPECT_EQ(ads.lastBanner(), current);
    EXPECT_FALSE(ads.banner(current)->destroyed);
}
