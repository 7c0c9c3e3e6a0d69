#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/ads/DisplayAdService.h"
#include "engine/ads/HouseAdScreen.h"

namespace motolane {

// The display-ad service of our own house ads: banners and interstitials are
// cards about the game on the shared house screen. A load settles after
// HouseAdScreen::loadSeconds of real time, from the screen's tick; a banner
// then shows itself unless it was hidden meanwhile. Loads before initialize()
// fail, as a network's would. Nothing leaves the machine.
class HouseDisplayAdService : public DisplayAdService {
public:
    static constexpr const char* notInitialized = "Display ads not initialised";

    explicit HouseDisplayAdService(HouseAdScreen& screen) : screen_(screen) {}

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

    bool initialized() const { return initialized_; }
    const HouseAdScreen& screen() const { return screen_; }
    // Banners and interstitials created and not yet destroyed.
    std::size_t liveAds() const { return banners_.size() + interstitials_.size(); }

private:
    struct BannerAd {
        AdSize size;
        AdPosition position;
        AdEventHandlers handlers;
        bool testMode = false;
        bool hidden = false;
        std::uint64_t load = 0;
    };
    struct InterstitialAd {
        AdEventHandlers handlers;
        bool testMode = false;
        bool loaded = false;
        std::uint64_t load = 0;
    };

    void settleBanner(std::uint32_t id, std::uint64_t load);
    void settleInterstitial(std::uint32_t id, std::uint64_t load);

    HouseAdScreen& screen_;
    bool initialized_ = false;
    std::map<std::uint32_t, BannerAd> banners_;
    std::map<std::uint32_t, InterstitialAd> interstitials_;
    std::uint32_t nextId_ = 1;
    std::uint64_t nextLoad_ = 1;
};

}  // namespace motolane
