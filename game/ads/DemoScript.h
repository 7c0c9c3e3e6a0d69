/*
 * Turns each button of a test panel into one ad request. The shows hand a manager method to one
 * shared helper, the hides hand a placement to another, and both look up the manager at the press,
 * so no ad state is kept here.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "game/ads/AdsManager.h"

namespace motolane {

// A test panel's buttons for every ad the manager offers: each show tests
// the connection and calls the manager; each hide hides that placement's
// banner directly.
class DemoScript : public Behaviour {
public:
    // Passing the connection test does not promise an ad: the manager still applies its own rules,
    // such as the player's ads setting.
    void ShowInterstitial() { call(&AdsManager::ShowInterstitialAd); }
    void ShowVideoAd() { call(&AdsManager::ShowVideoAD); }
    void ShowVideoAdFirst() { call(&AdsManager::ShowVideoAdsFirst); }
    void ShowDisplayAdsFirst() { call(&AdsManager::ShowDisplayAdsFirst); }
    void ShowBannerTop() { call(&AdsManager::ShowBannerTop); }
    void ShowBannerBottom() { call(&AdsManager::ShowBannerBottom); }
    void ShowBannerSmart() { call(&AdsManager::ShowBannerSmart); }
    void ShowBannerTopLeft() { call(&AdsManager::ShowBannerTopLeft); }
    void ShowBannerTopRight() { call(&AdsManager::ShowBannerTopRight); }
    void ShowBannerBottomLeft() { call(&AdsManager::ShowBannerBottomLeft); }
    void ShowBannerBottomRight() { call(&AdsManager::ShowBannerBottomRight); }
    void ShowBannerTopLeftLarge() { call(&AdsManager::ShowBannerTopLeftLarge); }
    void ShowBannerTopRightLarge() { call(&AdsManager::ShowBannerTopRightLarge); }
    void ShowBannerBottomLeftLarge() { call(&AdsManager::ShowBannerBottomLeftLarge); }
    void ShowBannerBottomRightLarge() { call(&AdsManager::ShowBannerBottomRightLarge); }
    // These use the manager only to find the handle; its own HideBanner methods are not called.
    void HideBannerTop() { hide(AdsManager::Placement::Top); }
    void HideBannerBottom() { hide(AdsManager::Placement::Bottom); }
    void HideBannerSmart() { hide(AdsManager::Placement::Smart); }
    void HideBannerTopLeft() { hide(AdsManager::Placement::TopLeft); }
    void HideBannerTopRight() { hide(AdsManager::Placement::TopRight); }
    void HideBannerBottomLeft() { hide(AdsManager::Placement::BottomLeft); }
    void HideBannerBottomRight() { hide(AdsManager::Placement::BottomRight); }
    void HideBannerTopLeftLarge() { hide(AdsManager::Placement::TopLeftLarge); }
    void HideBannerTopRightLarge() { hide(AdsManager::Placement::TopRightLarge); }
    void HideBannerBottomLeftLarge() { hide(AdsManager::Placement::BottomLeftLarge); }
    void HideBannerBottomRightLarge() { hide(AdsManager::Placement::BottomRightLarge); }
    // The rewarded videos have their own buttons (RewardedVideoAds).
    void ShowRewarded() {}

private:
    // Accepts a manager method that takes and returns nothing. With no manager or no connection
    // the press is dropped, not kept for later.
    void call(void (AdsManager::*operation)());
    // Reads the placement's handle at the press, so it acts on the banner held at that moment.
    void hide(AdsManager::Placement placement);
};

}  // namespace motolane
