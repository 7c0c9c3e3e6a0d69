#pragma once

#include <string>

#include "engine/ads/VideoAdService.h"

namespace motolane {

// The video-ad service of builds without an ad network: no placement is ever
// ready, and a show reports Failed to its callback at once, inside the call.
class OfflineVideoAdService : public VideoAdService {
public:
    void initialize(const std::string& gameId, bool testMode) override;

protected:
    bool placementReady(std::string_view placement) const override;
    void showPlacement(std::string_view placement, VideoAdResultCallback onResult) override;
};

}  // namespace motolane
