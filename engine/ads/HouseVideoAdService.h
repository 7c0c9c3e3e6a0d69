#pragma once

#include <string>
#include <string_view>

#include "engine/ads/HouseAdScreen.h"
#include "engine/ads/VideoAdService.h"

namespace motolane {

// The video-ad service of our own house ads. Two placements: the default one,
// a 10 s card that counts as skipped when closed early, and the rewarded one,
// a 15 s panel that reports finished only after running in full. Placements
// are ready readySeconds of real time after initialize(), and not while
// another full-screen card is up.
class HouseVideoAdService : public VideoAdService {
public:
    static constexpr std::string_view rewardedPlacement = "rewardedVideo";
    static constexpr float readySeconds = 1.0f;

    explicit HouseVideoAdService(HouseAdScreen& screen) : screen_(screen) {}

    void initialize(const std::string& gameId, bool testMode) override;
    bool initialized() const { return initialized_; }

protected:
    bool placementReady(std::string_view placement) const override;
    void showPlacement(std::string_view placement, VideoAdResultCallback onResult) override;

private:
    HouseAdScreen& screen_;
    bool initialized_ = false;
    bool testMode_ = false;
    double readyAt_ = 0.0;
};

}  // namespace motolane
