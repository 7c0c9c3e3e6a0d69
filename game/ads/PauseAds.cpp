/*
 * Ties one large banner to the pause panel: both methods must name the same placement, or the
 * banner would outlast the panel.
 */
#include "game/ads/PauseAds.h"

#include "game/ads/AdsManager.h"

namespace motolane {

void PauseAds::onEnable() {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->ShowBannerBottomLeftLarge();
}

void PauseAds::onDisable() {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->HideBannerBottomLeftLarge();
}

}  // namespace motolane
