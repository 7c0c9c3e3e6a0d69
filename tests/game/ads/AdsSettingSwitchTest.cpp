/*
 * Follows a change of the ads setting from the switch to the saved preference, the two marks, the
 * banner on screen and later banner requests.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsPreferences.h"
#include "game/ads/AdsSettingSwitch.h"
#include "tests/game/ads/AdsFixture.h"

namespace motolane::testing {

namespace {

TEST_F(AdsFixture, TheSettingsSwitchSavesTheChoiceShowsItAndTakesBannersOffAtOnce) {
    display.setLoadOutcome(TestDisplayAdService::LoadOutcome::Loaded);
    load(0);
    GameObject& on = runtime->createObject("ads on mark");
    GameObject& off = runtime->createObject("ads off mark");
    auto& adsSwitch = runtime->createObject("ads switch").addComponent<AdsSettingSwitch>();
    adsSwitch.onMark = &on;
    adsSwitch.offMark = &off;
    // The marks are read after a tick, which lets the switch bring them in line with the setting.
    tick();
    EXPECT_TRUE(on.activeSelf()) << "on by default";
    EXPECT_FALSE(off.activeSelf());
    manager()->ShowBannerTopLeft();
    adsSwitch.SetAds(false);
    tick();
    EXPECT_EQ(prefs.getString(AdsPreferences::ads), "off");
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_TRUE(display.banner(manager()->bannerViewTopLeft)->hidden);
    manager()->ShowBannerTopRight();
    EXPECT_EQ(manager()->bannerViewTopRight, BannerId::None);
    adsSwitch.SetAds(true);
    // No tick comes between SetAds and this call, so the manager has to go by the setting at the
    // moment of the request.
    manager()->ShowBannerTopRight();
    EXPECT_NE(manager()->bannerViewTopRight, BannerId::None);
}

}  // namespace

}  // namespace motolane::testing
