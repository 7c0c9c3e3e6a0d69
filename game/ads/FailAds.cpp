/*
 * Shows the failure screen's ads and, on disable, hides the same two banners; the full-screen ad
 * has no matching call there.
 */
#include "game/ads/FailAds.h"

#include "game/ads/AdsManager.h"

namespace motolane {

void FailAds::onEnable() {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->ShowBannerTopRight();
    ads->ShowBannerBottomLeftLarge();
    ads->ShowDisplayAdsFirst();
}

void FailAds::onDisable() {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->HideBannerTopRight();
    ads->HideBannerBottomLeftLarge();
}

}  // namespace motolane
