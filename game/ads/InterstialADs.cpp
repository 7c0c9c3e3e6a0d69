/*
 * Asks for an interstitial on disable, when a manager exists at that moment.
 */
#include "game/ads/InterstialADs.h"

#include "game/ads/AdsManager.h"

namespace motolane {

void InterstialADs::onDisable() {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    ads->ShowInterstitialAd();
}

}  // namespace motolane
