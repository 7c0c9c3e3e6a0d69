#include "game/ads/BannerADs.h"

#include "game/ads/AdsManager.h"

namespace motolane {

void BannerADs::onEnable() {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->ShowBannerTopLeft();
    ads->ShowBannerTopRight();
}

void BannerADs::onDisable() {
    // What the panel showed, it hides when it goes.
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->HideBannerTopLeft();
    ads->HideBannerTopRight();
}

}  // namespace motolane
