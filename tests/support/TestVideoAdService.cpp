/*
 * Keeps a log of starts and shows, and queues the callbacks of ready shows for the test to end,
 * oldest first. Readiness set before initialize() is stored but counts only after it.
 */
#include "tests/support/TestVideoAdService.h"

#include <utility>

namespace motolane {

void TestVideoAdService::initialize(const std::string& gameId, bool testMode) {
    initializations_.push_back(Initialization{gameId, testMode});
}

void TestVideoAdService::setReady(std::string_view placement, bool ready) {
    if (ready) {
        readyPlacements_.emplace(placement);
    } else if (auto it = readyPlacements_.find(placement); it != readyPlacements_.end()) {
        readyPlacements_.erase(it);
    }
}

bool TestVideoAdService::finishShow(VideoAdResult result) {
    if (running_.empty()) return false;
    // Taken off the queue before it runs, so a callback that calls finishShow() or starts another
    // show doesn't meet its own entry.
    VideoAdResultCallback callback = std::move(running_.front());
    running_.pop_front();
    if (callback) callback(result);
    return true;
}

bool TestVideoAdService::placementReady(std::string_view placement) const {
    return initialized() && readyPlacements_.contains(placement);
}

void TestVideoAdService::showPlacement(std::string_view placement, VideoAdResultCallback onResult) {
    const bool ready = placementReady(placement);
    shows_.push_back(Show{std::string(placement), ready, static_cast<bool>(onResult)});
    if (!ready) {
        if (onResult) onResult(VideoAdResult::Failed);
        return;
    }
    // An empty callback is queued too, so finishShow() still returns true for that show.
    running_.push_back(std::move(onResult));
}

}  // namespace motolane
