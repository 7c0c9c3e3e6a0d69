/*
 * Forwards demo actions to the session's ad manager, doing nothing when there is none.
 */
#include "game/ads/DemoScript.h"

#include "engine/ads/DisplayAdService.h"
#include "engine/core/Runtime.h"

namespace motolane {

void DemoScript::call(void (AdsManager::*operation)()) {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr || !ads->connected()) return;
    (ads->*operation)();
}

// Unlike call, this needs no connection, so a banner can be hidden offline; a None handle is
// skipped.
void DemoScript::hide(AdsManager::Placement placement) {
    AdsManager* ads = AdsManager::instance(*this);
    if (ads == nullptr) return;
    const BannerId banner = ads->handleOf(placement);
    if (banner != BannerId::None) runtime().services().displayAds().hideBanner(banner);
}

}  // namespace motolane
