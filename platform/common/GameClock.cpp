#include "platform/common/GameClock.h"

#include <cmath>

namespace motolane {

int GameClock::framesFor(double realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds <= 0.0) return 0;
    owed_ += realSeconds / frameSeconds;
    int frames = static_cast<int>(std::floor(owed_ + onTimeShare));
    if (frames > mostFramesPerRefresh) {
        owed_ = 0.0;
        return mostFramesPerRefresh;
    }
    owed_ -= frames;
    return frames;
}

}  // namespace motolane
