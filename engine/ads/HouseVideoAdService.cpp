/*
 * Plays video placements as timed cards on the shared screen and turns the way each card ends into
 * a result for the caller.
 */
#include "engine/ads/HouseVideoAdService.h"

#include <utility>

namespace motolane {

void HouseVideoAdService::initialize(const std::string& gameId, bool testMode) {
    // Only the first call starts the wait; later ones do not restart it.
    if (!initialized_) readyAt_ = screen_.clock() + static_cast<double>(readySeconds);
    initialized_ = true;
    testMode_ = testMode;
    screen_.note("video ads initialised for " + gameId + (testMode ? " (test)" : ""));
}

bool HouseVideoAdService::placementReady(std::string_view placement) const {
    const bool known = placement == defaultPlacement || placement == rewardedPlacement;
    // An interstitial on the screen also makes a placement unready.
    return known && initialized_ && screen_.clock() >= readyAt_ && !screen_.fullScreenBusy();
}

void HouseVideoAdService::showPlacement(std::string_view placement, VideoAdResultCallback onResult) {
    if (!placementReady(placement)) {
        if (onResult) onResult(VideoAdResult::Failed);
        return;
    }
    const auto kind =
        placement == rewardedPlacement ? HouseAdScreen::CardKind::RewardedVideo : HouseAdScreen::CardKind::Video;
    // The check above ruled out a card on the screen, so this one is accepted and the result
    // follows when it ends.
    screen_.showFullScreen(kind, testMode_, [onResult = std::move(onResult)](HouseAdScreen::CardEnd how) {
        if (onResult)
            onResult(how == HouseAdScreen::CardEnd::RanOut ? VideoAdResult::Finished : VideoAdResult::Skipped);
    });
}

}  // namespace motolane
