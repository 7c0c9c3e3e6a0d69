/*
 * Keeps a record for each banner and interstitial and turns loads and shows into delayed tasks and
 * cards on the shared screen. A load stamps the record with a fresh number and queues a settle
 * step, which looks the record up again and reports Loaded or FailedToLoad to its handlers. A
 * banner goes on the screen when it settles; an interstitial only becomes ready and waits for
 * showInterstitial. Calls with an id that has no record have no effect.
 */
#include "engine/ads/HouseDisplayAdService.h"

#include <utility>

namespace motolane {

namespace {

// Test ad units are marked on the card, as a network marks its test ads.
bool looksLikeTestUnit(const std::string& adUnitId) { return adUnitId.find("test") != std::string::npos; }

}  // namespace

void HouseDisplayAdService::initialize(const std::string& applicationId) {
    initialized_ = true;
    screen_.note("display ads initialised for " + applicationId);
}

BannerId HouseDisplayAdService::createBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                             AdEventHandlers handlers) {
    const std::uint32_t id = nextId_++;
    banners_.emplace(id, BannerAd{size, position, std::move(handlers), looksLikeTestUnit(adUnitId)});
    return static_cast<BannerId>(id);
}

void HouseDisplayAdService::loadBanner(BannerId banner) {
    const auto id = static_cast<std::uint32_t>(banner);
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    const std::uint64_t load = nextLoad_++;
    // A second load before the first settles overwrites this number. If loads 4 and 5 are both
    // queued for one banner, the settle for 4 no longer matches and returns, so one Loaded event
    // is sent.
    it->second.load = load;
    screen_.count(&HouseAdScreen::Counts::bannerRequests);
    screen_.after(HouseAdScreen::loadSeconds, [this, id, load] { settleBanner(id, load); });
}

void HouseDisplayAdService::settleBanner(std::uint32_t id, std::uint64_t load) {
    auto it = banners_.find(id);
    if (it == banners_.end() || it->second.load != load) return;
    // Checked when the load settles, not when it is asked for, so an initialize within the delay
    // is in time.
    if (!initialized_) {
        deliverAdEvent(it->second.handlers, AdEvent::FailedToLoad, notInitialized);
        return;
    }
    // A hidden banner still reports Loaded but takes no card from the rotation.
    if (!it->second.hidden) {
        screen_.putBanner({id, it->second.position, it->second.size, screen_.nextCard(), it->second.testMode});
    }
    // The handler may destroy this banner; deliverAdEvent copies what it runs.
    deliverAdEvent(it->second.handlers, AdEvent::Loaded);
}

void HouseDisplayAdService::hideBanner(BannerId banner) {
    const auto id = static_cast<std::uint32_t>(banner);
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    it->second.hidden = true;
    screen_.removeBanner(id);
}

void HouseDisplayAdService::destroyBanner(BannerId banner) {
    const auto id = static_cast<std::uint32_t>(banner);
    // With the record gone, a load still queued finds nothing when it settles.
    if (banners_.erase(id) == 0) return;
    screen_.removeBanner(id);
}

InterstitialId HouseDisplayAdService::createInterstitial(const std::string& adUnitId, AdEventHandlers handlers) {
    const std::uint32_t id = nextId_++;
    interstitials_.emplace(id, InterstitialAd{std::move(handlers), looksLikeTestUnit(adUnitId)});
    return static_cast<InterstitialId>(id);
}

void HouseDisplayAdService::loadInterstitial(InterstitialId interstitial) {
    const auto id = static_cast<std::uint32_t>(interstitial);
    auto it = interstitials_.find(id);
    if (it == interstitials_.end()) return;
    const std::uint64_t load = nextLoad_++;
    it->second.load = load;
    // A reload makes the ad unavailable again until the new load settles.
    it->second.loaded = false;
    screen_.count(&HouseAdScreen::Counts::interstitialRequests);
    screen_.after(HouseAdScreen::loadSeconds, [this, id, load] { settleInterstitial(id, load); });
}

void HouseDisplayAdService::settleInterstitial(std::uint32_t id, std::uint64_t load) {
    auto it = interstitials_.find(id);
    if (it == interstitials_.end() || it->second.load != load) return;
    if (!initialized_) {
        deliverAdEvent(it->second.handlers, AdEvent::FailedToLoad, notInitialized);
        return;
    }
    it->second.loaded = true;
    deliverAdEvent(it->second.handlers, AdEvent::Loaded);
}

bool HouseDisplayAdService::isInterstitialLoaded(InterstitialId interstitial) const {
    auto it = interstitials_.find(static_cast<std::uint32_t>(interstitial));
    return it != interstitials_.end() && it->second.loaded;
}

void HouseDisplayAdService::showInterstitial(InterstitialId interstitial) {
    const auto id = static_cast<std::uint32_t>(interstitial);
    auto it = interstitials_.find(id);
    if (it == interstitials_.end() || !it->second.loaded) return;
    const bool test = it->second.testMode;
    // The card on the screen outlives the interstitial object: the manager
    // replaces that straight after a show. Its closed event goes to the
    // interstitial only while it is still there.
    const bool shown =
        screen_.showFullScreen(HouseAdScreen::CardKind::Interstitial, test, [this, id](HouseAdScreen::CardEnd) {
            // Looked up again by id, since the record may have been destroyed while the card was
            // up. Closed is sent however the card ended.
            if (auto live = interstitials_.find(id); live != interstitials_.end()) {
                deliverAdEvent(live->second.handlers, AdEvent::Closed);
            }
        });
    // Refused while another card is up: the interstitial stays loaded and can be shown later.
    if (!shown) return;
    // One load serves one show, and the flag is down before the Opened handler runs.
    it->second.loaded = false;
    deliverAdEvent(it->second.handlers, AdEvent::Opened);
}

// A card already on the screen stays up; its Closed event is then not delivered.
void HouseDisplayAdService::destroyInterstitial(InterstitialId interstitial) {
    const auto id = static_cast<std::uint32_t>(interstitial);
    interstitials_.erase(id);
}

}  // namespace motolane
