/*
 * Checks the small components that tie ads to a panel: showing the panel requests their ads, and
 * hiding it takes the banners away again. A test builds an inactive panel with one hook, switches
 * it on and off, and reads the banners still up and the number of interstitials shown. The hooks
 * work through the shared manager, so they are also tried with the device offline and with the
 * manager gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/BannerADs.h"
#include "game/ads/BottomADs.h"
#include "game/ads/FailAds.h"
#include "game/ads/InterstialADs.h"
#include "game/ads/PauseAds.h"
#include "game/ads/QuitAds.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

class ScreenHooksTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Loaded);
        load(0);
        // Full-screen ads may come up at once in these tests.
        for (int i = 0; i < 2; ++i) manager()->ShowVideoAD();
        // Drops what was recorded during set-up, so a test that expects an empty list sees just
        // what its hooks did.
        display.clearCalls();
    }

public:
    // Public: the cases take its address, which a protected member does not allow from a test body.
    template <class Hook>
    GameObject& panelWith() {
        GameObject& panel = runtime->createObject("panel");
        // Made inactive before the hook is added, so that its work waits for the test's
        // setActive(true).
        panel.setActive(false);
        panel.addComponent<Hook>();
        return panel;
    }

protected:
    // The placements whose banners are live and not hidden.
    std::vector<std::string> bannersUp() const {
        std::vector<std::string> up;
        // Keeps the service's own order, and the expected lists are compared in that order too.
        for (const auto& b : display.banners()) {
            if (!b.destroyed && !b.hidden) up.push_back(std::string(adPositionName(b.position)) + " " + b.size.name());
        }
        return up;
    }
};

TEST_F(ScreenHooksTest, EachHookShowsOnItsPanelAndHidesWhatItShowedWhenThePanelGoes) {
    struct Case {
        const char* hook;
        GameObject& (ScreenHooksTest::*panel)();
        std::vector<std::string> whileShown;
        int interstitialsOnShow;
        int interstitialsOnHide;
    };
    const std::vector<Case> cases = {
        {"BannerADs", &ScreenHooksTest::panelWith<BannerADs>, {"top-left standard", "top-right standard"}, 0, 0},
        {"FailAds", &ScreenHooksTest::panelWith<FailAds>, {"top-right standard", "bottom-left 280x250"}, 1, 0},
        // Leaving the pause panel goes back into the ride: no interstitial there.
        {"PauseAds", &ScreenHooksTest::panelWith<PauseAds>, {"bottom-left 280x250"}, 0, 0},
        {"InterstialADs", &ScreenHooksTest::panelWith<InterstialADs>, {}, 0, 1},
        {"BottomADs", &ScreenHooksTest::panelWith<BottomADs>, {}, 0, 0},
        {"QuitAds", &ScreenHooksTest::panelWith<QuitAds>, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // A fresh loaded interstitial and pacing that lets one through.
        manager()->RequestAndLoadInterstitialAd();
        // With two chances spent here, the one the hook takes is at least the third. No video is
        // made ready, so these calls show nothing themselves.
        for (int i = 0; i < 2; ++i) manager()->ShowVideoAD();
        runFor(AdPacing::secondsBetweenShows + 1.0);
        // The number of shows runs on from case to case, so each case measures from here. After
        // hiding, both columns count: 1 + 0 for FailAds, 0 + 1 for InterstialADs.
        const int before = interstitialShows();
        GameObject& panel = (this->*c.panel)();
        panel.setActive(true);
        EXPECT_EQ(bannersUp(), c.whileShown);
        EXPECT_EQ(interstitialShows() - before, c.interstitialsOnShow);
        panel.setActive(false);
        EXPECT_TRUE(bannersUp().empty());
        EXPECT_EQ(interstitialShows() - before, c.interstitialsOnShow + c.interstitialsOnHide);
        // Removes the panel so that its hook takes no part in the next case.
        runtime->destroyNow(panel);
    }
}

TEST_F(ScreenHooksTest, TheFailureScreenShownTwiceReplacesItsBannersAndAsksTwice) {
    GameObject& panel = panelWith<FailAds>();
    panel.setActive(true);
    const BannerId topRight = manager()->bannerViewTopRight;
    // Compared for a difference, not for growth, because a show starts the count over. The first
    // showing takes the third chance and brings up the interstitial; the second comes too soon for
    // another and just adds a chance.
    const int chances = manager()->pacing().opportunitiesSinceShow();
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_TRUE(display.banner(topRight)->destroyed);
    EXPECT_EQ(bannersUp().size(), 2u);
    EXPECT_TRUE(manager()->pacing().opportunitiesSinceShow() != chances) << "each showing is one more chance";
}

TEST_F(ScreenHooksTest, HidingBannersThatNeverLoadedChangesNothing) {
    // Goes offline after the manager has started, so the panel's requests are refused and leave no
    // banner handle. Hiding the panel then has nothing to act on.
    device.setInternetReachable(false);
    GameObject& panel = panelWith<FailAds>();
    panel.setActive(true);
    panel.setActive(false);
    EXPECT_TRUE(display.calls().empty());
}

TEST_F(ScreenHooksTest, WithoutAManagerTheHooksDoNothing) {
    runtime->destroyNow(manager()->gameObject());
    // Emptied after the manager has released its ads, so that the final check covers the hooks
    // alone.
    display.clearCalls();
    GameObject& fail = panelWith<FailAds>();
    GameObject& pause = panelWith<PauseAds>();
    GameObject& interstitial = panelWith<InterstialADs>();
    for (GameObject* panel : {&fail, &pause, &interstitial}) {
        panel->setActive(true);
        panel->setActive(false);
    }
    EXPECT_TRUE(display.calls().empty());
}

}  // namespace

}  // namespace motolane::testing
