#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/VideoAdService.h"

namespace motolane {

// A video-ad service for tests. Like the real network, nothing is ready before
// initialize(); after it, a placement is ready once the test says so, and stays
// ready through shows. A show of a ready placement waits until the test ends it
// with finishShow(); a show of a placement that is not ready fails at once.
class TestVideoAdService : public VideoAdService {
public:
    struct Initialization {
        std::string gameId;
        bool testMode;
    };
    struct Show {
        std::string placement;
        bool wasReady;
        bool hadCallback;
    };

    void initialize(const std::string& gameId, bool testMode) override;
    bool initialized() const { return !initializations_.empty(); }

    // The empty placement name is the default placement.
    void setReady(std::string_view placement, bool ready);

    // Ends the oldest show still running and reports the result to its callback;
    // false when no show is running.
    bool finishShow(VideoAdResult result);
    std::size_t showsRunning() const { return running_.size(); }

    const std::vector<Initialization>& initializations() const { return initializations_; }
    const std::vector<Show>& shows() const { return shows_; }

protected:
    bool placementReady(std::string_view placement) const override;
    void showPlacement(std::string_view placement, VideoAdResultCallback onResult) override;

private:
    std::vector<Initialization> initializations_;
    std::set<std::string, std::less<>> readyPlacements_;
    std::vector<Show> shows_;
    std::deque<VideoAdResultCallback> running_;
};

}  // namespace motolane
