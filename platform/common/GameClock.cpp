/*
 * Turns uneven real time into whole game frames, carrying the remainder over.
 */
#include "platform/common/GameClock.h"

#include <algorithm>
#include <cmath>

namespace motolane {

int GameClock::framesFor(double realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds <= 0.0) return 0;
    const double passed = realSeconds / frameSeconds;
    owed_ += passed;
    // With 0.8 owed, 0.8 + 0.25 floors to 1, and owed_ then drops to -0.2.
    int frames = static_cast<int>(std::floor(owed_ + onTimeShare));
    if (frames > mostFramesPerRefresh) {
        owed_ = 0.0;
        behind_ = 0.0;
        return mostFramesPerRefresh;
    }
    owed_ -= frames;
    behind_ = std::clamp(behind_ + frames - passed, 0.0, 1.0);
    return frames;
}

}  // namespace motolane
