/*
 * Builds one JSON object from two sources: the session's ad state, reached through the runtime's
 * services, and the house ad screen. of() writes the manager's part first, then merges in the
 * object screenOf() makes from the screen. Both only read what they report on.
 */
#include "app/AdsSummary.h"

#include "engine/ads/HouseAdScreen.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "game/ads/AdsManager.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

const char* kindName(HouseAdScreen::CardKind kind) {
    switch (kind) {
        case HouseAdScreen::CardKind::Interstitial: return "interstitial";
        case HouseAdScreen::CardKind::Video: return "video";
        case HouseAdScreen::CardKind::RewardedVideo: return "rewarded";
    }
    // Reached only by a value outside the cases above.
    return "unknown";
}

nlohmann::json screenOf(const HouseAdScreen& screen) {
    nlohmann::json out;
    out["banners"] = nlohmann::json::array();
    for (const HouseAdScreen::Banner& banner : screen.banners()) {
        out["banners"].push_back({{"position", adPositionName(banner.position)}, {"size", banner.size.name()}});
    }
    // Set to null first, so the key is present even when no card is up.
    out["fullScreen"] = nullptr;
    if (const auto& card = screen.fullScreen()) {
        out["fullScreen"] = {{"kind", kindName(card->kind)}, {"secondsLeft", card->secondsLeft()}};
    }
    const HouseAdScreen::Counts& c = screen.counts();
    out["requests"] = {{"banners", c.bannerRequests}, {"interstitials", c.interstitialRequests}};
    out["shows"] = {{"banners", c.bannersShown},
                    {"interstitials", c.interstitialsShown},
                    {"videos", c.videosShown},
                    {"rewarded", c.rewardedShown}};
    out["events"] = screen.events();
    return out;
}

}  // namespace

nlohmann::json AdsSummary::of(Runtime& runtime, const HouseAdScreen& screen) {
    nlohmann::json out = nlohmann::json::object();
    const AdsManager* manager = nullptr;
    // Without a session there is no game state to read: the manager stays null, the flags below
    // come out false, and "grants" is left out rather than zero.
    if (runtime.services().session() != nullptr) {
        const AdsState& ads = gameState(runtime).ads;
        manager = ads.Instance.get();
        out["grants"] = ads.rewardsGranted;
    }
    out["manager"] = manager != nullptr;
    out["on"] = manager != nullptr && manager->adsOn();
    out["connected"] = runtime.services().device().internetReachable();
    out["displayAdsFlag"] = manager != nullptr && manager->displayAdsFlag;
    out["videoAdsFlag"] = manager != nullptr && manager->videoAdsFlag;
    // update() overwrites equal keys, so the names used above must stay different from those in
    // screenOf().
    out.update(screenOf(screen));
    return out;
}

}  // namespace motolane
