#pragma once

#include <string>

#include "engine/ads/AdEventHandlers.h"
#include "engine/ads/AdIds.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"

namespace motolane {

// Banners and one full-screen interstitial from an ad network. A banner shows
// itself as soon as it has loaded; there is no separate show. Loading sends an
// empty ad request (no targeting). Calls with an unknown or destroyed id are
// ignored, and a destroyed ad reports no more events.
class DisplayAdService {
public:
    virtual ~DisplayAdService() = default;

    virtual void initialize(const std::string& applicationId) = 0;

    virtual BannerId createBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                  AdEventHandlers handlers) = 0;
    virtual void loadBanner(BannerId banner) = 0;
    // Takes the banner off the screen; only a new banner brings one back.
    virtual void hideBanner(BannerId banner) = 0;
    virtual void destroyBanner(BannerId banner) = 0;

    virtual InterstitialId createInterstitial(const std::string& adUnitId, AdEventHandlers handlers) = 0;
    virtual void loadInterstitial(InterstitialId interstitial) = 0;
    virtual bool isInterstitialLoaded(InterstitialId interstitial) const = 0;
    // Shows a loaded interstitial, which is then used up; does nothing otherwise.
    virtual void showInterstitial(InterstitialId interstitial) = 0;
    virtual void destroyInterstitial(InterstitialId interstitial) = 0;

protected:
    DisplayAdService() = default;
    DisplayAdService(const DisplayAdService&) = default;
    DisplayAdService& operator=(const DisplayAdService&) = default;
};

}  // namespace motolane
