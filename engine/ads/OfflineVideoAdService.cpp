/*
 * Answers every show with Failed before the call returns, and skips the report when the callback
 * is empty.
 */
#include "engine/ads/OfflineVideoAdService.h"

namespace motolane {

void OfflineVideoAdService::initialize(const std::string&, bool) {}

bool OfflineVideoAdService::placementReady(std::string_view) const { return false; }

void OfflineVideoAdService::showPlacement(std::string_view, VideoAdResultCallback onResult) {
    if (onResult) onResult(VideoAdResult::Failed);
}

}  // namespace motolane
