#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/ads/VideoAdResult.h"

namespace motolane {

// Full-screen videos from a video-ad network, by placement. The empty
// placement name means the network's default placement.
class VideoAdService {
public:
    static constexpr std::string_view defaultPlacement{};

    virtual ~VideoAdService() = default;

    virtual void initialize(const std::string& gameId, bool testMode) = 0;

    bool isReady(std::string_view placement = defaultPlacement) const { return placementReady(placement); }
    // Shows the placement. The callback, if any, hears how it ended, on the game
    // thread; a placement that is not ready reports Failed.
    void show(std::string_view placement = defaultPlacement, VideoAdResultCallback onResult = {}) {
        showPlacement(placement, std::move(onResult));
    }

protected:
    VideoAdService() = default;
    VideoAdService(const VideoAdService&) = default;
    VideoAdService& operator=(const VideoAdService&) = default;

    virtual bool placementReady(std::string_view placement) const = 0;
    virtual void showPlacement(std::string_view placement, VideoAdResultCallback onResult) = 0;
};

}  // namespace motolane
