#pragma once

#include "engine/ads/DisplayAdService.h"

namespace motolane {

// The display ads of a runtime that was given no service: no ad is ever made
// (every create gives the None id) and no event ever fires.
class NullDisplayAdService : public DisplayAdService {
public:
    void initialize(const std::string&) override {}
    BannerId createBanner(const std::string&, AdSize, AdPosition, AdEventHandlers) override { return BannerId::None; }
    void loadBanner(BannerId) override {}
    void hideBanner(BannerId) override {}
    void destroyBanner(BannerId) override {}
    InterstitialId createInterstitial(const std::string&, AdEventHandlers) override { return InterstitialId::None; }
    void loadInterstitial(InterstitialId) override {}
    bool isInterstitialLoaded(InterstitialId) const override { return false; }
    void showInterstitial(InterstitialId) override {}
    void destroyInterstitial(InterstitialId) override {}
};

}  // namespace motolane
