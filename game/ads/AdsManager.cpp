/*
 * Requests, shows and releases the game's banners, interstitials and videos through the display
 * and video ad services. The first manager to wake in a session registers itself in the session's
 * ads state and outlives scene loads; later copies remove themselves. It starts both services at
 * once when there is a connection, and otherwise leaves that to the Show methods, which start what
 * is missing when asked for an ad. A full-screen request passes the connection, the ads switch and
 * the pacing, in that order, before a ready ad is shown. Banners skip the pacing.
 */
#include "game/ads/AdsManager.h"

#include "engine/ads/AdEventHandlers.h"
#include "engine/ads/DisplayAdService.h"
#include "engine/ads/VideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "game/ads/AdsPreferences.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

struct PlacementSpec {
    enum class Size { Standard, FullWidth, Large };
    Size size;
    AdPosition position;
    // A pointer to member rather than a string: the id is read from the manager when a banner is
    // requested, so a change to the field before then counts.
    std::string AdsManager::*adUnit;
};

PlacementSpec specOf(AdsManager::Placement placement) {
    using P = AdsManager::Placement;
    using S = PlacementSpec::Size;
    // The placements without a corner share the top-left unit, and each large one shares the unit
    // of its small counterpart.
    switch (placement) {
        case P::Top: return {S::Standard, AdPosition::Top, &AdsManager::bannerTopL};
        case P::Bottom: return {S::Standard, AdPosition::Bottom, &AdsManager::bannerTopL};
        case P::Smart: return {S::FullWidth, AdPosition::Top, &AdsManager::bannerTopL};
        case P::TopLeft: return {S::Standard, AdPosition::TopLeft, &AdsManager::bannerTopL};
        case P::TopRight: return {S::Standard, AdPosition::TopRight, &AdsManager::bannerTopR};
        case P::BottomLeft: return {S::Standard, AdPosition::BottomLeft, &AdsManager::bannerBottomL};
        case P::BottomRight: return {S::Standard, AdPosition::BottomRight, &AdsManager::bannerBottomR};
        case P::TopLeftLarge: return {S::Large, AdPosition::TopLeft, &AdsManager::bannerTopL};
        case P::TopRightLarge: return {S::Large, AdPosition::TopRight, &AdsManager::bannerTopR};
        case P::BottomLeftLarge: return {S::Large, AdPosition::BottomLeft, &AdsManager::bannerBottomL};
        case P::BottomRightLarge: return {S::Large, AdPosition::BottomRight, &AdsManager::bannerBottomR};
    }
    // Reached only by a value outside the enumerators, which is treated as Top.
    return {S::Standard, AdPosition::Top, &AdsManager::bannerTopL};
}

// onDestroy and hideEveryBanner walk this list, so a placement added to the enum but not here
// would be neither hidden nor released with the others.
constexpr AdsManager::Placement allPlacements[] = {
    AdsManager::Placement::Top,
    AdsManager::Placement::Bottom,
    AdsManager::Placement::Smart,
    AdsManager::Placement::TopLeft,
    AdsManager::Placement::TopRight,
    AdsManager::Placement::BottomLeft,
    AdsManager::Placement::BottomRight,
    AdsManager::Placement::TopLeftLarge,
    AdsManager::Placement::TopRightLarge,
    AdsManager::Placement::BottomLeftLarge,
    AdsManager::Placement::BottomRightLarge,
};

}  // namespace

AdsManager* AdsManager::instance(const Component& asker) {
    // Scenes built without a game session (bare test scenes) have no manager.
    if (asker.runtime().services().session() == nullptr) return nullptr;
    // Null as well while no manager has registered or once the registered one is gone, so callers
    // must check.
    return gameState(asker).ads.Instance.get();
}

void AdsManager::awake() {
    // Without a game session there is no Instance to register in.
    if (runtime().services().session() == nullptr) return;
    AdsState& ads = gameState(*this).ads;
    if (AdsManager* first = ads.Instance.get(); first != nullptr && first != this) {
        // The session's manager is already there: this copy goes before it
        // has initialised or requested anything.
        runtime().destroy(gameObject());
        return;
    }
    ads.Instance = handleTo(*this);
    // Surviving loads keeps the Instance alive, so a manager placed in the next scene finds it and
    // gives way.
    gameObject().setSurvivesLoads(true);
    // Cleared before initialising, which sets them only with a connection; left false, they make
    // the Show methods start the services later.
    displayAdsFlag = false;
    videoAdsFlag = false;
    AdsInitializaion();
}

void AdsManager::onDestroy() {
    // The ads are the manager's: none stays on screen with nobody to hide it.
    for (Placement placement : allPlacements) destroyBanner(handleOf(placement));
    DestroyInterstitialAd();
}

// Returns the field itself, so requestBanner can store into it and destroyBanner can clear it.
// Each placement has its own, so two that share an ad unit can be up together.
BannerId& AdsManager::handleOf(Placement placement) {
    switch (placement) {
        case Placement::Top: return bannerViewTop;
        case Placement::Bottom: return bannerViewBottom;
        case Placement::Smart: return bannerViewSmart;
        case Placement::TopLeft: return bannerViewTopLeft;
        case Placement::TopRight: return bannerViewTopRight;
        case Placement::BottomLeft: return bannerViewBottomLeft;
        case Placement::BottomRight: return bannerViewBottomRight;
        case Placement::TopLeftLarge: return bannerViewTopLeftLarge;
        case Placement::TopRightLarge: return bannerViewTopRightLarge;
        case Placement::BottomLeftLarge: return bannerViewBottomLeftLarge;
        case Placement::BottomRightLarge: return bannerViewBottomRightLarge;
    }
    return bannerViewTop;
}

DisplayAdService& AdsManager::display() const { return runtime().services().displayAds(); }
VideoAdService& AdsManager::video() const { return runtime().services().videoAds(); }

bool AdsManager::connected() const { return runtime().services().device().internetReachable(); }

bool AdsManager::adsOn() const {
    if (runtime().services().session() != nullptr) {
        // A choice set for this run wins over the saved preference, whether it says on or off.
        if (const auto& forRun = gameState(*this).ads.adsForRun) return *forRun;
    }
    PreferenceStore& prefs = runtime().services().prefs();
    // Only the exact off value turns ads off; any other string counts as on.
    return prefs.getString(AdsPreferences::ads) != AdsPreferences::off;
}

bool AdsManager::rideInProgress() const {
    // The rider's bike is active from the start of a ride until its result
    // step hides it, pauses and the crash banner included.
    return runtime().findWithTag(Tag::Player) != nullptr;
}

AdEventHandlers AdsManager::eventHandlers() {
    // The service may report after the manager has gone: each handler checks.
    Handle<AdsManager> self = handleTo(*this);
    // The handlers are matched by position, and four of the five have the same signature, so two
    // of those swapped would still compile and log the wrong event.
    return AdEventHandlers{
        [self] {
            if (AdsManager* m = self.get()) m->HandleOnAdLoaded();
        },
        [self](const std::string& message) {
            if (AdsManager* m = self.get()) m->HandleOnAdFailedToLoad(message);
        },
        [self] {
            if (AdsManager* m = self.get()) m->HandleOnAdOpened();
        },
        [self] {
            if (AdsManager* m = self.get()) m->HandleOnAdClosed();
        },
        [self] {
            if (AdsManager* m = self.get()) m->HandleOnAdLeavingApplication();
        },
    };
}

void AdsManager::requestBanner(Placement placement) {
    DisplayAdService& service = display();
    const PlacementSpec layout = specOf(placement);
    const std::string& unit = isTestAds ? TestBannerID : this->*layout.adUnit;
    BannerId& handle = handleOf(placement);
    // Must come before the handle is overwritten, or the old banner would stay up with nothing
    // left to hide it by. Asking again for a placement therefore replaces its banner.
    destroyBanner(handle);
    AdSize size = AdSize::standardBanner();
    if (layout.size == PlacementSpec::Size::FullWidth) size = AdSize::fullWidthBanner();
    if (layout.size == PlacementSpec::Size::Large) size = AdSize::custom(largeBannerWidth, largeBannerHeight);
    handle = service.createBanner(unit, size, layout.position, eventHandlers());
    service.loadBanner(handle);
}

void AdsManager::showBanner(Placement placement) {
    // Without a connection or with ads off, nothing is requested and a banner already up is left
    // alone.
    if (connected() && adsOn()) requestBanner(placement);
}

void AdsManager::hideBanner(Placement placement) {
    const BannerId handle = handleOf(placement);
    if (handle == BannerId::None) return;
    // The banner stays alive behind its handle. showBanner does not bring it back but releases it
    // and requests a new one.
    display().hideBanner(handle);
}

void AdsManager::hideEveryBanner() {
    for (Placement placement : allPlacements) hideBanner(placement);
}

void AdsManager::destroyBanner(BannerId& handle) {
    if (handle == BannerId::None) return;
    display().destroyBanner(handle);
    // Cleared, so no later call reaches a released banner.
    handle = BannerId::None;
}

void AdsManager::RequestAndLoadInterstitialAd() {
    DisplayAdService& service = display();
    const std::string& unit = isTestAds ? TestInterstitalID : InterstitalID;
    // There is one field for the interstitial, so the old one is released before its id is lost.
    // The connection is not checked here; the callers in this class have done that.
    DestroyInterstitialAd();
    interstitialAd = service.createInterstitial(unit, eventHandlers());
    service.loadInterstitial(interstitialAd);
}

void AdsManager::LoadInterstitialAds() {
    if (!connected() || interstitialAd == InterstitialId::None) return;
    // Loads again on the id already held, where RequestAndLoadInterstitialAd creates a new one.
    display().loadInterstitial(interstitialAd);
}

void AdsManager::DestroyInterstitialAd() {
    if (interstitialAd == InterstitialId::None) return;
    display().destroyInterstitial(interstitialAd);
    interstitialAd = InterstitialId::None;
}

bool AdsManager::interstitialLoaded() const {
    return interstitialAd != InterstitialId::None && display().isInterstitialLoaded(interstitialAd);
}

// Each call counts as one more chance in the pacing, so a request must ask only once. The Show
// methods ask early and hand the answer on as mayShow.
bool AdsManager::fullScreenOpportunity() { return pacing_.opportunity(runtime().unscaledTime(), rideInProgress()); }

bool AdsManager::showLoadedInterstitial(bool mayShow) {
    if (!mayShow || !interstitialLoaded()) return false;
    display().showInterstitial(interstitialAd);
    // Told only when a card really came up, so a refused or unloaded one does not start the wait
    // between shows.
    pacing_.shown(runtime().unscaledTime());
    return true;
}

bool AdsManager::showReadyVideo(bool mayShow) {
    VideoAdService& service = video();
    if (!mayShow || !service.isReady()) return false;
    service.show();
    // Videos and interstitials share one pacing, so showing either holds back both.
    pacing_.shown(runtime().unscaledTime());
    return true;
}

void AdsManager::initializeDisplayAds() {
    display().initialize(AppID);
    RequestAndLoadInterstitialAd();
    // Means started, not loaded: the interstitial has only been requested, and interstitialLoaded
    // tells when it is there.
    displayAdsFlag = true;
}

void AdsManager::initializeVideoAds() {
    video().initialize(VideoAdID, isTestAds);
    videoAdsFlag = true;
}

void AdsManager::AdsInitializaion() {
    // Returning here leaves both flags false, and the next Show method called with a connection
    // and ads on starts the service it needs.
    if (!connected()) {
        runtime().log().line("ads not initialized onStart");
        return;
    }
    display().initialize(AppID);
    RequestAndLoadInterstitialAd();
    video().initialize(VideoAdID, isTestAds);
    displayAdsFlag = true;
    videoAdsFlag = true;
}

void AdsManager::ShowInterstitialAd() {
    if (!connected() || !adsOn()) return;
    // Asked before the flag is looked at, so a request that only starts the service still counts
    // as a chance.
    const bool mayShow = fullScreenOpportunity();
    if (!displayAdsFlag) {
        runtime().log().line("displayAdsFlag = false, so initializing here...");
        initializeDisplayAds();
        return;
    }
    runtime().log().line("displayAdsFlag = true........");
    if (interstitialLoaded()) {
        // Held back by the pacing, the loaded interstitial waits for the next chance.
        if (!showLoadedInterstitial(mayShow)) return;
        LoadInterstitialAds();
        RequestAndLoadInterstitialAd();
        return;
    }
    runtime().log().line("displayAds not loaded, so loading again........");
    // This request shows nothing; the new interstitial is for a later one.
    RequestAndLoadInterstitialAd();
}

void AdsManager::ShowVideoAD() {
    if (!connected() || !adsOn()) return;
    const bool mayShow = fullScreenOpportunity();
    if (!videoAdsFlag) {
        runtime().log().line("videoAdsFlag = false, so initializing here...");
        initializeVideoAds();
        return;
    }
    runtime().log().line("videoAdsFlag = true........");
    // With no video ready, nothing is shown: unlike ShowVideoAdsFirst, this does not fall back to
    // an interstitial.
    showReadyVideo(mayShow);
}

void AdsManager::ShowVideoAdsFirst() {
    if (!connected() || !adsOn()) return;
    const bool mayShow = fullScreenOpportunity();
    if (videoAdsFlag) {
        // A ready video held back by the pacing ends the request as well, since the same answer
        // would hold back an interstitial.
        if (video().isReady()) {
            showReadyVideo(mayShow);
            return;
        }
        if (!displayAdsFlag) {
            initializeDisplayAds();
            return;
        }
        showLoadedInterstitial(mayShow);
        LoadInterstitialAds();
        RequestAndLoadInterstitialAd();
        return;
    }
    // Video is not started yet, so this request turns to the interstitial, or starts display ads
    // if they are missing too. Video is started below in both cases, ready to lead a later
    // request.
    if (displayAdsFlag) {
        showLoadedInterstitial(mayShow);
        LoadInterstitialAds();
        RequestAndLoadInterstitialAd();
    } else {
        initializeDisplayAds();
    }
    initializeVideoAds();
}

void AdsManager::ShowDisplayAdsFirst() {
    if (!connected() || !adsOn()) return;
    const bool mayShow = fullScreenOpportunity();
    if (displayAdsFlag) {
        if (interstitialLoaded()) {
            // Held back, the interstitial stays loaded for the next chance, and no video is tried
            // in its place.
            if (!showLoadedInterstitial(mayShow)) return;
            LoadInterstitialAds();
            RequestAndLoadInterstitialAd();
            return;
        }
        if (videoAdsFlag) {
            showReadyVideo(mayShow);
        } else {
            initializeVideoAds();
        }
        return;
    }
    // Display ads are not started yet, so a video stands in if that service is running and is
    // started if not. Display ads are then started either way.
    if (videoAdsFlag) {
        showReadyVideo(mayShow);
    } else {
        initializeVideoAds();
    }
    initializeDisplayAds();
}

// The event handlers only log. Whether an ad is ready is asked of the services when needed, so no
// state here depends on these events arriving.
void AdsManager::HandleOnAdLoaded() { runtime().log().line("HandleAdLoaded event received"); }

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    runtime().log().line("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() { runtime().log().line("HandleAdOpened event received"); }
void AdsManager::HandleOnAdClosed() { runtime().log().line("HandleAdClosed event received"); }
void AdsManager::HandleOnAdLeavingApplication() { runtime().log().line("HandleAdLeavingApplication event received"); }

}  // namespace motolane
