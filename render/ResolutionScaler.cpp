#include "render/ResolutionScaler.h"

#include <algorithm>

namespace motolane {

ResolutionScaler::ResolutionScaler() : ResolutionScaler(Settings{}) {}

ResolutionScaler::ResolutionScaler(Settings settings) : settings_(settings) {
    settings_.levels = std::clamp(settings_.levels, 1, maxLevels);
    slowSince_.fill(-1.0);
}

float ResolutionScaler::scaleAt(int level) const { return 1.0f - 0.1f * static_cast<float>(level); }

float ResolutionScaler::scale() const { return scaleAt(level_); }

bool ResolutionScaler::expectedToFit(int level) const {
    // Fewer pixels than a level that had room are expected to fit as well.
    for (int larger = level; larger >= 0; --larger) {
        if (roomAt_[static_cast<std::size_t>(larger)]) return true;
    }
    // Drawing time grows with the pixels; the rest of the frame does not
    // shrink with them, so this guess errs on the slow side.
    const float up = scaleAt(level) / scale();
    return average_ * static_cast<double>(up * up) < settings_.budget * 0.85;
}

void ResolutionScaler::moveTo(int level) {
    level_ = level;
    sinceChange_ = 0;
    roomThisVisit_ = false;
}

void ResolutionScaler::addFrame(double seconds) {
    clock_ += seconds;
    // A short running average: one slow frame (a hitch) is not a slow machine.
    average_ = sinceChange_ == 0 ? seconds : average_ * 0.9 + seconds * 0.1;
    if (++sinceChange_ < settings_.settleFrames) return;
    const int lowest = settings_.levels - 1;
    const auto here = static_cast<std::size_t>(level_);
    if (average_ > settings_.budget * 1.1 && level_ < lowest) {
        slowSince_[here] = clock_;
        // Too slow throughout: so are the larger levels, whatever was seen before.
        if (!roomThisVisit_) std::fill(roomAt_.begin(), roomAt_.begin() + level_ + 1, false);
        moveTo(level_ + 1);
        return;
    }
    if (average_ < settings_.budget * 0.85) roomAt_[here] = roomThisVisit_ = true;
    if (level_ == 0) return;
    const double sinceSlow = slowSince_[here - 1];
    if (sinceSlow >= 0.0 && clock_ - sinceSlow < settings_.retrySeconds) return;
    if (expectedToFit(level_ - 1)) moveTo(level_ - 1);
}

}  // namespace motolane
