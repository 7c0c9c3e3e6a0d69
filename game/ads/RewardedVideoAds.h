#pragma once

#include <optional>

#include "engine/ads/VideoAdResult.h"
#include "engine/core/Behaviour.h"

namespace motolane {

class Button;

// The two rewarded videos the player asks for with a button: "for coins"
// pays 250 into the currency for a video watched to the end, at most once
// every 180 s of real time; "double reward", on the result panel, pays once
// more what the ride's result added to the currency, once per ride. A
// skipped or failed video pays nothing. Rewarded videos are shown whatever
// the ads setting says, since the player asked for them.
class RewardedVideoAds : public Behaviour {
public:
    static constexpr const char* placement = "rewardedVideo";
    static constexpr int coinsReward = 250;
    static constexpr double secondsBetweenCoinRewards = 180.0;

    // The button that asks for this video, if any: it takes presses only while
    // the video is ready and there is something to pay.
    Button* rewardButton = nullptr;
    bool forDoubleReward = false;

    void onEnable() override;
    void update() override;

    void ShowRewardedAdForCoins();
    void ShowRewardedAdForDoubleReward();
    void HandleShowResultCoins(VideoAdResult result);
    void HandleShowResultDoubleReward(VideoAdResult result);

    // What "double reward" would pay: the ride's credit read when the panel opened.
    std::optional<int> rideCredit() const { return rideCredit_; }
    bool doubleRewardPaid() const { return doublePaid_; }

private:
    bool show(void (RewardedVideoAds::*handler)(VideoAdResult));
    bool videoReady() const;
    bool coinsCoolingDown() const;
    void grant(int amount, const char* what);

    std::optional<int> rideCredit_;
    bool doublePaid_ = false;
    bool showing_ = false;
};

}  // namespace motolane
