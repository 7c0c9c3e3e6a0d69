#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/ads/DisplayAdService.h"

namespace motolane {

// The display-ad service of builds without an ad network (desktop, headless):
// nothing is ever shown. Every load fails with failureMessage, reported to the
// ad's failed-to-load handler inside the load call, before it returns; no other
// event ever fires.
class OfflineDisplayAdService : public DisplayAdService {
public:
    static constexpr const char* failureMessage = "No ads in this build";

    void initialize(const std::string& applicationId) override;
    BannerId createBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                          AdEventHandlers handlers) override;
    void loadBanner(BannerId banner) override;
    void hideBanner(BannerId banner) override;
    void destroyBanner(BannerId banner) override;
    InterstitialId createInterstitial(const std::string& adUnitId, AdEventHandlers handlers) override;
    void loadInterstitial(InterstitialId interstitial) override;
    bool isInterstitialLoaded(InterstitialId interstitial) const override;
    void showInterstitial(InterstitialId interstitial) override;
    void destroyInterstitial(InterstitialId interstitial) override;

    // Ads created and not yet destroyed.
    std::size_t liveAds() const { return handlers_.size(); }

private:
    void failLoad(std::uint32_t id);

    // Live ads of both kinds share one numbering.
    std::map<std::uint32_t, AdEventHandlers> handlers_;
    std::uint32_t nextId_ = 1;
};

}  // namespace motolane
