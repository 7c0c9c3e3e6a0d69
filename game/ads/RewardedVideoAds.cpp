/*
 * Shows a rewarded video and pays currency once it has been watched to the end. Both public show
 * methods pass their own result handler to show, which calls it when the video ends. The handler
 * checks the result and its own limit, then pays through grant. The coin cooldown lives in the
 * game state, so it outlasts this panel, while the ride's credit and its paid mark belong to this
 * object.
 */
#include "game/ads/RewardedVideoAds.h"

#include <string>

#include "engine/ads/VideoAdService.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsPreferences.h"
#include "game/race/PreferenceKeys.h"
#include "game/state/GameState.h"

namespace motolane {

void RewardedVideoAds::onEnable() {
    // Read once, as the result panel opens: the score tick keeps raising
    // "finalscore" for a few seconds after the result has been credited.
    if (rideCredit_) return;
    rideCredit_ = runtime().services().prefs().getInt(PreferenceKeys::finalscore);
}

void RewardedVideoAds::update() {
    if (rewardButton == nullptr) return;
    // With a credit of 0, or none read yet, the double reward button stays disabled.
    const bool somethingToPay = forDoubleReward ? !doublePaid_ && rideCredit_.value_or(0) > 0 : !coinsCoolingDown();
    rewardButton->interactable = !showing_ && somethingToPay && videoReady();
}

bool RewardedVideoAds::videoReady() const {
    const Services& services = runtime().services();
    return services.videoAds().isReady(placement) && services.device().internetReachable();
}

void RewardedVideoAds::ShowRewardedAdForCoins() { show(&RewardedVideoAds::HandleShowResultCoins); }

void RewardedVideoAds::ShowRewardedAdForDoubleReward() { show(&RewardedVideoAds::HandleShowResultDoubleReward); }

bool RewardedVideoAds::show(void (RewardedVideoAds::*handler)(VideoAdResult)) {
    if (!videoReady()) return false;
    // Set before the service is called, so a callback that runs during the call still leaves it
    // false.
    showing_ = true;
    // The panel may be gone by the time the video ends (a scene load ends
    // it early): the result then reaches nobody and pays nothing.
    Handle<RewardedVideoAds> self = handleTo(*this);
    runtime().services().videoAds().show(placement, [self, handler](VideoAdResult result) {
        if (RewardedVideoAds* ads = self.get()) {
            ads->showing_ = false;
            (ads->*handler)(result);
        }
    });
    return true;
}

// Counts from the last payment: after one at 100 s, 279 s is still blocked (179 < 180) and 280 s
// is free. No earlier payment means no cooldown.
bool RewardedVideoAds::coinsCoolingDown() const {
    const std::optional<double>& last = gameState(*this).ads.lastCoinsReward;
    return last && runtime().unscaledTime() - *last < secondsBetweenCoinRewards;
}

void RewardedVideoAds::HandleShowResultCoins(VideoAdResult result) {
    if (result != VideoAdResult::Finished || coinsCoolingDown()) return;
    gameState(*this).ads.lastCoinsReward = runtime().unscaledTime();
    grant(coinsReward, "coins");
}

void RewardedVideoAds::HandleShowResultDoubleReward(VideoAdResult result) {
    // Rechecked here because the button's state does not guard a direct call to the handler.
    if (result != VideoAdResult::Finished || doublePaid_ || rideCredit_.value_or(0) <= 0) return;
    doublePaid_ = true;
    grant(*rideCredit_, "double reward");
}

// Callers must mark their limit as used first; grant itself checks nothing.
void RewardedVideoAds::grant(int amount, const char* what) {
    PreferenceStore& prefs = runtime().services().prefs();
    const int currency = AdsPreferences::addToCurrency(prefs, amount);
    ++gameState(*this).ads.rewardsGranted;
    runtime().log().line(std::string("rewarded video finished: ") + what + " +" + std::to_string(amount) +
                         ", lastscore " + std::to_string(currency));
}

}  // namespace motolane
