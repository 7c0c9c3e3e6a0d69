/*
 * Polls the video service to enable its button, shows the placement on a click and logs how the
 * video ended.
 */
#include "game/ads/RewardedAdsButton.h"

#include "engine/ads/VideoAdService.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"

namespace motolane {

void RewardedAdsButton::start() {
    if (myButton != nullptr) myButton->onClick(*this, [this](const std::string&) { showAd(); });
}

void RewardedAdsButton::update() {
    if (myButton != nullptr) myButton->interactable = ready();
}

bool RewardedAdsButton::ready() const { return runtime().services().videoAds().isReady(placement); }

void RewardedAdsButton::showAd() {
    // Checked again because readiness may have changed since the last update, and showAd can be
    // called without the button.
    if (!ready()) return;
    // Blocks a second press at once; the next update sets the button from ready() again.
    if (myButton != nullptr) myButton->interactable = false;
    // The button may be gone by the time the video ends.
    Handle<RewardedAdsButton> self = handleTo(*this);
    runtime().services().videoAds().show(placement, [self](VideoAdResult result) {
        if (RewardedAdsButton* button = self.get()) button->logResult(result);
    });
}

// Any result that is neither Finished nor Skipped is logged as failed.
void RewardedAdsButton::logResult(VideoAdResult result) {
    const char* how = result == VideoAdResult::Finished  ? "finished"
                      : result == VideoAdResult::Skipped ? "skipped"
                                                         : "failed";
    runtime().log().line("rewarded ad " + placement + " " + how);
}

}  // namespace motolane
