/*
 * Sets up the ad manager of a scene and shifts its banners. The manager gets its own object, and
 * its ids are assigned after the component is attached, so its constructor cannot read them.
 * Banner shifting does not go through the manager: it finds the overlay objects by tag and passes
 * the position and offset on to each.
 */
#include "scenes/AdsFactory.h"

#include "engine/ads/HouseAdOverlay.h"
#include "engine/core/Runtime.h"
#include "game/ads/AdsManager.h"

namespace motolane {

namespace {

// The house ad backends take any ids; these name what each one is for.
constexpr bool isTestAds = false;
constexpr const char* appId = "motolane-house";
constexpr const char* bannerTopLeft = "house-banner-top-left";
constexpr const char* bannerTopRight = "house-banner-top-right";
constexpr const char* bannerBottomLeft = "house-banner-bottom-left";
constexpr const char* bannerBottomRight = "house-banner-bottom-right";
constexpr const char* interstitialId = "house-interstitial";
constexpr const char* videoGameId = "motolane-house-video";
constexpr const char* testBannerId = "house-test-banner";
constexpr const char* testInterstitialId = "house-test-interstitial";

}  // namespace

AdsManager& AdsFactory::addManager(Runtime& runtime) {
    GameObject& object = runtime.createObject("AdsManager");
    auto& ads = object.addComponent<AdsManager>();
    ads.isTestAds = isTestAds;
    ads.AppID = appId;
    ads.bannerTopL = bannerTopLeft;
    ads.bannerTopR = bannerTopRight;
    ads.bannerBottomL = bannerBottomLeft;
    ads.bannerBottomR = bannerBottomRight;
    ads.InterstitalID = interstitialId;
    ads.VideoAdID = videoGameId;
    ads.TestBannerID = testBannerId;
    ads.TestInterstitalID = testInterstitialId;
    return ads;
}

// Reaches just the overlays that the tag search finds during this call, so one created later is
// not moved. Tagged objects without the component are skipped.
void AdsFactory::keepBannersClear(Runtime& runtime, AdPosition position, Vec2 offset) {
    for (GameObject* object : runtime.findAllWithTag(HouseAdOverlay::tag)) {
        if (auto* overlay = object->getComponent<HouseAdOverlay>()) overlay->keepClear(position, offset);
    }
}

}  // namespace motolane
