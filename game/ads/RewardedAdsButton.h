#pragma once

#include <string>

#include "engine/ads/VideoAdResult.h"
#include "engine/core/Behaviour.h"

namespace motolane {

class Button;

// The video service's plain rewarded button: its button takes presses only
// while the placement is ready, a click shows the placement, and the result
// is only logged. It pays nothing; the game's buttons that pay are
// RewardedVideoAds'.
class RewardedAdsButton : public Behaviour {
public:
    std::string placement = "rewardedVideo";
    Button* myButton = nullptr;

    void start() override;
    void update() override;

    void showAd();
    void logResult(VideoAdResult result);

private:
    bool ready() const;
};

}  // namespace motolane
