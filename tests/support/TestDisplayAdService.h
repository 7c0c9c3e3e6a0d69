#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/DisplayAdService.h"

namespace motolane {

// A display-ad service for tests: it records every call and lets the test
// decide how loads end, either by firing events itself (the default) or by
// having every load succeed or fail at once, inside the load call.
class TestDisplayAdService : public DisplayAdService {
public:
    enum class LoadOutcome { Pending, Loaded, Failed };

    struct Banner {
        BannerId id;
        std::string adUnitId;
        AdSize size;
        AdPosition position;
        int loads = 0;
        bool hidden = false;
        bool destroyed = false;
    };
    struct Interstitial {
        InterstitialId id;
        std::string adUnitId;
        int loads = 0;
        bool loaded = false;
        int shows = 0;
        bool destroyed = false;
    };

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

    void setLoadOutcome(LoadOutcome outcome) { loadOutcome_ = outcome; }
    void setFailureMessage(std::string message) { failureMessage_ = std::move(message); }

    // Delivers an event to a live ad's handlers; false for an unknown or
    // destroyed one. Loaded marks an interstitial loaded, FailedToLoad unloaded.
    bool fire(BannerId banner, AdEvent event, const std::string& message = {});
    bool fire(InterstitialId interstitial, AdEvent event, const std::string& message = {});

    // Every call in order, e.g. "createBanner 3 unit-id standard top-left",
    // "loadBanner 3", "showInterstitial 4". Queries are not recorded.
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::vector<std::string>& initializations() const { return initializations_; }

    const Banner* banner(BannerId id) const;
    const Interstitial* interstitial(InterstitialId id) const;
    // Banners and interstitials in creation order, destroyed ones included.
    std::vector<Banner> banners() const;
    std::vector<Interstitial> interstitials() const;
    std::optional<BannerId> lastBanner() const;
    std::optional<InterstitialId> lastInterstitial() const;

private:
    struct BannerSlot {
        Banner record;
        AdEventHandlers handlers;
    };
    struct InterstitialSlot {
        Interstitial record;
        AdEventHandlers handlers;
    };

    std::uint32_t nextId() { return nextId_++; }
    void note(std::string call) { calls_.push_back(std::move(call)); }
    BannerSlot* liveBanner(BannerId id);
    InterstitialSlot* liveInterstitial(InterstitialId id);
    void settleLoad(BannerId id);
    void settleLoad(InterstitialId id);

    std::map<BannerId, BannerSlot> banners_;
    std::map<InterstitialId, InterstitialSlot> interstitials_;
    std::vector<std::string> calls_;
    std::vector<std::string> initializations_;
    LoadOutcome loadOutcome_ = LoadOutcome::Pending;
    std::string failureMessage_ = "No fill";
    std::uint32_t nextId_ = 1;
};

}  // namespace motolane
