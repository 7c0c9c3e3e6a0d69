/*
 * Reduces the collected frame times to count, mean and worst.
 */
#include "platform/common/FrameTimes.h"

#include <algorithm>
#include <numeric>

namespace motolane {

FrameTimes::Summary FrameTimes::summary() const {
    Summary s;
    s.frames = static_cast<int>(samples_.size());
    // Without samples the mean would divide by zero and max_element would return end.
    if (samples_.empty()) return s;
    s.mean = std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
    s.worst = *std::max_element(samples_.begin(), samples_.end());
    return s;
}

}  // namespace motolane
