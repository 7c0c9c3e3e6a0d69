#pragma once

#include <cstddef>
#include <string>

#include "engine/ads/AdIds.h"
#include "engine/core/Behaviour.h"
#include "game/ads/AdPacing.h"

namespace motolane {

class DisplayAdService;
class VideoAdService;
struct AdEventHandlers;

// The one object through which the game shows ads. The first manager of the
// session registers itself as the game state's Instance and survives every
// scene load; a later one removes itself. It wraps the display-ad service
// (eleven banner placements and one interstitial) and the video-ad service,
// and every show does nothing while the device is offline or while the
// player has turned ads off. Unasked full-screen ads are paced (AdPacing).
class AdsManager : public Behaviour {
public:
    // The banner placements, in the order of the handle fields.
    enum class Placement {
        Top,
        Bottom,
        Smart,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        TopLeftLarge,
        TopRightLarge,
        BottomLeftLarge,
        BottomRightLarge
    };
    // How many there are: the house ads keep a banner slot for each.
    static constexpr std::size_t placementCount = static_cast<std::size_t>(Placement::BottomRightLarge) + 1;

    // Settings supplied with the scene.
    bool isTestAds = false;
    BannerId bannerViewTop = BannerId::None;
    BannerId bannerViewBottom = BannerId::None;
    BannerId bannerViewSmart = BannerId::None;
    BannerId bannerViewTopLeft = BannerId::None;
    BannerId bannerViewTopRight = BannerId::None;
    BannerId bannerViewBottomLeft = BannerId::None;
    BannerId bannerViewBottomRight = BannerId::None;
    BannerId bannerViewTopLeftLarge = BannerId::None;
    BannerId bannerViewTopRightLarge = BannerId::None;
    BannerId bannerViewBottomLeftLarge = BannerId::None;
    BannerId bannerViewBottomRightLarge = BannerId::None;
    int largeBannerWidth = 280;
    int largeBannerHeight = 250;
    InterstitialId interstitialAd = InterstitialId::None;
    bool displayAdsFlag = false;
    bool videoAdsFlag = false;
    std::string AppID;
    std::string bannerTopL;
    std::string bannerTopR;
    std::string bannerBottomL;
    std::string bannerBottomR;
    std::string InterstitalID;
    std::string VideoAdID;
    std::string TestBannerID;
    std::string TestInterstitalID;

    // The session's manager (the game state's Instance), or none.
    static AdsManager* instance(const Component& asker);

    void awake() override;
    void onDestroy() override;

    void RequestBannerTop() { requestBanner(Placement::Top); }
    void RequestBannerBottom() { requestBanner(Placement::Bottom); }
    void RequestBannerSmart() { requestBanner(Placement::Smart); }
    void RequestBannerTopLeft() { requestBanner(Placement::TopLeft); }
    void RequestBannerTopRight() { requestBanner(Placement::TopRight); }
    void RequestBannerBottomLeft() { requestBanner(Placement::BottomLeft); }
    void RequestBannerBottomRight() { requestBanner(Placement::BottomRight); }
    void RequestBannerTopLeftLarge() { requestBanner(Placement::TopLeftLarge); }
    void RequestBannerTopRightLarge() { requestBanner(Placement::TopRightLarge); }
    void RequestBannerBottomLeftLarge() { requestBanner(Placement::BottomLeftLarge); }
    void RequestBannerBottomRightLarge() { requestBanner(Placement::BottomRightLarge); }

    void LoadBannerTopAd() { requestBanner(Placement::Top); }
    void LoadBannerBottomAd() { requestBanner(Placement::Bottom); }
    void LoadBannerSmartAd() { requestBanner(Placement::Smart); }
    void LoadBannerTopLeftAd() { requestBanner(Placement::TopLeft); }
    void LoadBannerTopRightAd() { requestBanner(Placement::TopRight); }
    void LoadBannerBottomLeftAd() { requestBanner(Placement::BottomLeft); }
    void LoadBannerBottomRightAd() { requestBanner(Placement::BottomRight); }
    void LoadBannerTopLeftLargeAd() { requestBanner(Placement::TopLeftLarge); }
    void LoadBannerTopRightLargeAd() { requestBanner(Placement::TopRightLarge); }
    void LoadBannerBottomLeftLargeAd() { requestBanner(Placement::BottomLeftLarge); }
    void LoadBannerBottomRightLargeAd() { requestBanner(Placement::BottomRightLarge); }

    void ShowBannerTop() { showBanner(Placement::Top); }
    void ShowBannerBottom() { showBanner(Placement::Bottom); }
    void ShowBannerSmart() { showBanner(Placement::Smart); }
    void ShowBannerTopLeft() { showBanner(Placement::TopLeft); }
    void ShowBannerTopRight() { showBanner(Placement::TopRight); }
    void ShowBannerBottomLeft() { showBanner(Placement::BottomLeft); }
    void ShowBannerBottomRight() { showBanner(Placement::BottomRight); }
    void ShowBannerTopLeftLarge() { showBanner(Placement::TopLeftLarge); }
    void ShowBannerTopRightLarge() { showBanner(Placement::TopRightLarge); }
    void ShowBannerBottomLeftLarge() { showBanner(Placement::BottomLeftLarge); }
    void ShowBannerBottomRightLarge() { showBanner(Placement::BottomRightLarge); }

    void HideBannerTop() { hideBanner(Placement::Top); }
    void HideBannerBottom() { hideBanner(Placement::Bottom); }
    void HideBannerSmart() { hideBanner(Placement::Smart); }
    void HideBannerTopLeft() { hideBanner(Placement::TopLeft); }
    void HideBannerTopRight() { hideBanner(Placement::TopRight); }
    void HideBannerBottomLeft() { hideBanner(Placement::BottomLeft); }
    void HideBannerBottomRight() { hideBanner(Placement::BottomRight); }
    void HideBannerTopLeftLarge() { hideBanner(Placement::TopLeftLarge); }
    void HideBannerTopRightLarge() { hideBanner(Placement::TopRightLarge); }
    void HideBannerBottomLeftLarge() { hideBanner(Placement::BottomLeftLarge); }
    void HideBannerBottomRightLarge() { hideBanner(Placement::BottomRightLarge); }

    // The first three release crossed handles, as the game has always had it.
    void DestroyBannerSmartAd() { destroyBanner(bannerViewTop); }
    void DestroyBannerTopAd() { destroyBanner(bannerViewBottom); }
    void DestroyBannerBottomAd() { destroyBanner(bannerViewSmart); }
    void DestroyBannerTopLeftAd() { destroyBanner(bannerViewTopLeft); }
    void DestroyBannerTopRightAd() { destroyBanner(bannerViewTopRight); }
    void DestroyBannerBottomLeftAd() { destroyBanner(bannerViewBottomLeft); }
    void DestroyBannerBottomRightAd() { destroyBanner(bannerViewBottomRight); }
    void DestroyBannerTopLeftLargeAd() { destroyBanner(bannerViewTopLeftLarge); }
    void DestroyBannerTopRightLargeAd() { destroyBanner(bannerViewTopRightLarge); }
    void DestroyBannerBottomLeftLargeAd() { destroyBanner(bannerViewBottomLeftLarge); }
    void DestroyBannerBottomRightLargeAd() { destroyBanner(bannerViewBottomRightLarge); }

    void RequestAndLoadInterstitialAd();
    void LoadInterstitialAds();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void ShowVideoAD();
    void ShowVideoAdsFirst();
    void ShowDisplayAdsFirst();
    void AdsInitializaion();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    // Takes every banner off the screen, as the ads setting turns off.
    void hideEveryBanner();
    // Reachable by any network kind.
    bool connected() const;
    // The player's "ads" setting, or the command line's for this run.
    bool adsOn() const;
    // The handle field of a placement.
    BannerId& handleOf(Placement placement);
    const AdPacing& pacing() const { return pacing_; }

private:
    void requestBanner(Placement placement);
    void showBanner(Placement placement);
    void hideBanner(Placement placement);
    void destroyBanner(BannerId& handle);
    void initializeDisplayAds();
    void initializeVideoAds();
    // One chance for an unasked full-screen ad, counted by the pacing.
    bool fullScreenOpportunity();
    // Shows the interstitial if it has loaded and the pacing allows.
    bool showLoadedInterstitial(bool mayShow);
    bool showReadyVideo(bool mayShow);
    bool interstitialLoaded() const;
    bool rideInProgress() const;
    AdEventHandlers eventHandlers();
    DisplayAdService& display() const;
    VideoAdService& video() const;

    AdPacing pacing_;
};

}  // namespace motolane
