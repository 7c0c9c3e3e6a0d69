/*
 * Hands out ids and keeps each ad's handlers in one map until the ad is destroyed, so that a load
 * can be answered with FailedToLoad from inside the call. Banners and interstitials both reach
 * failLoad() as plain numbers. Hiding and showing do nothing, as no load ever succeeds.
 */
#include "engine/ads/OfflineDisplayAdService.h"

#include <utility>

namespace motolane {

void OfflineDisplayAdService::initialize(const std::string&) {}

BannerId OfflineDisplayAdService::createBanner(const std::string&, AdSize, AdPosition, AdEventHandlers handlers) {
    // Both kinds draw from this counter, so a banner created first gets 1 and an interstitial
    // after it 2, and neither can take the other's entry.
    const std::uint32_t id = nextId_++;
    handlers_.emplace(id, std::move(handlers));
    return static_cast<BannerId>(id);
}

void OfflineDisplayAdService::loadBanner(BannerId banner) { failLoad(static_cast<std::uint32_t>(banner)); }

void OfflineDisplayAdService::hideBanner(BannerId) {}

void OfflineDisplayAdService::destroyBanner(BannerId banner) { handlers_.erase(static_cast<std::uint32_t>(banner)); }

InterstitialId OfflineDisplayAdService::createInterstitial(const std::string&, AdEventHandlers handlers) {
    const std::uint32_t id = nextId_++;
    handlers_.emplace(id, std::move(handlers));
    return static_cast<InterstitialId>(id);
}

void OfflineDisplayAdService::loadInterstitial(InterstitialId interstitial) {
    failLoad(static_cast<std::uint32_t>(interstitial));
}

bool OfflineDisplayAdService::isInterstitialLoaded(InterstitialId) const { return false; }

void OfflineDisplayAdService::showInterstitial(InterstitialId) {}

void OfflineDisplayAdService::destroyInterstitial(InterstitialId interstitial) {
    handlers_.erase(static_cast<std::uint32_t>(interstitial));
}

void OfflineDisplayAdService::failLoad(std::uint32_t id) {
    // An ad that was destroyed or never created has no entry, and its load ends without an event.
    auto it = handlers_.find(id);
    if (it != handlers_.end()) deliverAdEvent(it->second, AdEvent::FailedToLoad, failureMessage);
}

}  // namespace motolane
