/*
 * Runs the real menu scene with the game's own ad cards and checks when banners, the rewarded
 * panel and the rotating promotion appear. Taps go through the menu as a player's would; the tests
 * then read the ad screen's state, the saved preferences or the draw list. The ad service is
 * attached after the base fixture has wired the runtime and before a test opens the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/HouseAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPreferences.h"
#include "scenes/HouseAdCards.h"
#include "tests/scenes/MenuFixture.h"

namespace motolane::testing {

namespace {

// The menu scene as the game builds it, with the game's house ads.
class MenuAdsTest : public MenuFixture {
protected:
    // As a member it outlives the runtime it is attached to, which TearDown resets before the
    // fixture is destroyed.
    HouseAds ads{HouseAdCards::all(), AdsManager::placementCount};

    void SetUp() override {
        MenuFixture::SetUp();
        ads.attach(*runtime);
    }

    // Gives the positions in the order the ad screen holds them, so the comparisons in the tests
    // depend on that order too.
    std::vector<std::string> banners() const {
        std::vector<std::string> out;
        for (const auto& b : ads.screen().banners()) out.emplace_back(adPositionName(b.position));
        return out;
    }
};

TEST_F(MenuAdsTest, TheHomeScreenShowsItsTwoBannersAndHidesThemWhenItGoes) {
    openMenu();
    runFor(1.0);
    EXPECT_EQ(banners(), (std::vector<std::string>{"top-left", "top-right"}));
    tap("garage");
    EXPECT_TRUE(banners().empty()) << "what the home screen showed, it hides";
    tap("back");
    EXPECT_EQ(banners(), (std::vector<std::string>{"top-left", "top-right"}));
    EXPECT_FALSE(ads.screen().fullScreenBusy());
}

// On a phone the CONTROLS dialog reaches the top corners where the banners sit:
// the dialog and its shade are drawn over them, so no banner lies on the dialog.
TEST_F(MenuAdsTest, TheControlsDialogIsDrawnOverTheBannersInTheTopCorners) {
    // Set before the menu opens, so the banners and the dialog are laid out for the phone from the
    // start.
    input->setScreenSize({844.0f, 390.0f});
    openMenu();
    runFor(1.0);
    tap("setting", 0.2);
    tap("controls", 0.2);
    const GameObject* box = runtime->find("controls panel box");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->activeInHierarchy());
    const Rect dialog = box->getComponent<UIElement>()->screenRect();
    int reached = 0;
    std::size_t lastBanner = 0;
    std::size_t firstDialog = 0;
    // Later entries are painted over earlier ones, so an index in this list stands for depth.
    const std::vector<UiDrawItem> drawn = input->ui().drawList();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const GameObject& o = drawn[i].element->gameObject();
        if (o.name() == "house banner") {
            lastBanner = i;
            const Rect& r = drawn[i].screenRect;
            // Strict comparisons on both axes: a banner that only touches the dialog's edge is not
            // counted.
            if (r.min.x < dialog.max.x && dialog.min.x < r.max.x && r.min.y < dialog.max.y && dialog.min.y < r.max.y)
                ++reached;
        }
        // Zero doubles as "not found yet". If the panel were missing from the list, the final
        // comparison would fail, as zero is not greater than any index.
        if (firstDialog == 0 && o.name() == "controls panel") firstDialog = i;
    }
    EXPECT_EQ(reached, 2) << "both banners reach into the dialog's box at this size";
    EXPECT_GT(firstDialog, lastBanner) << "the dialog's shade and box come after the banners";
}

TEST_F(MenuAdsTest, TheSettingsSwitchTurnsAdsOffAndOnAgain) {
    openMenu();
    runFor(1.0);
    tap("setting", 0.2);
    tap("adsoff", 0.2);
    EXPECT_EQ(prefs.getString(AdsPreferences::ads), "off");
    EXPECT_TRUE(banners().empty());
    EXPECT_TRUE(runtime->find("adsoff mark") != nullptr);
    EXPECT_TRUE(runtime->find("adson mark") == nullptr);
    tap("setback", 0.2);
    // Going to the garage and back makes the home screen show again, which is when its banners
    // would return if the switch were not respected.
    tap("garage");
    tap("back", 1.5);
    // Panels are listed in index order, so this prefix means panel 0 is up with at least one more
    // after it.
    EXPECT_EQ(shownPanels().substr(0, 2), "0 ") << "home again";
    EXPECT_TRUE(banners().empty()) << "off stays off";
    tap("setting", 0.2);
    tap("adson", 0.2);
    tap("setback", 0.2);
    tap("garage");
    tap("back", 1.5);
    EXPECT_EQ(banners().size(), 2u);
}

TEST_F(MenuAdsTest, FreeCoinsPlaysTheRewardedPanelAndPaysAFullWatch) {
    prefs.setInt(PreferenceKeys::lastscore, 40);
    openMenu();
    runFor(1.5);
    tap("rewardedad", 0.2);
    ASSERT_TRUE(ads.screen().fullScreenBusy());
    EXPECT_EQ(ads.screen().fullScreen()->kind, HouseAdScreen::CardKind::RewardedVideo);
    // Half a second past the full length, so the watch counts as complete. The reward is 250
    // coins: 40 + 250 = 290.
    runFor(HouseAdScreen::rewardedSeconds + 0.5);
    EXPECT_EQ(coins(), 290);
    EXPECT_FALSE(runtime->find("rewardedad")->getComponent<Button>()->interactable) << "three minutes to the next";
}

TEST_F(MenuAdsTest, ThePromotionRotatesOnTheHomeScreenAndOpensOnlyASetAddress) {
    // Of the entries tapped below, only number 4 has an address stored here.
    prefs.setString(AdsPreferences::promoAddress4, "https://example.org/motolane-two");
    openMenu();
    EXPECT_NE(runtime->find("promo2"), nullptr) << "the panel opens on entry 2";
    runFor(3.6);
    ASSERT_NE(runtime->find("promo4"), nullptr);
    tap("promo4", 0.2);
    runFor(3.6);
    ASSERT_NE(runtime->find("promo1"), nullptr);
    tap("promo1", 0.2);
    // Two promotions were tapped but one address was opened: the tap on entry 1, which has none
    // set, must add nothing.
    EXPECT_EQ(device.openedAddresses(), std::vector<std::string>{"https://example.org/motolane-two"});
}

}  // namespace

}  // namespace motolane::testing
