/*
 * Times the start-up phases as a chain: each mark is measured from the one before, so the phases
 * leave no gaps and add up to the total.
 */
#include "platform/desktop/StartupTimes.h"

#include <cmath>

namespace motolane {

namespace {

double msBetween(StartupTimes::Clock::time_point from, StartupTimes::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string wholeMs(double ms) { return std::to_string(std::lround(ms)); }

}  // namespace

void StartupTimes::mark(std::string phase) {
    const Clock::time_point now = Clock::now();
    // Marks at 3 ms and 23 ms after the start store 3 and 20.
    phases_.emplace_back(std::move(phase), msBetween(last_, now));
    last_ = now;
}

double StartupTimes::totalMs() const { return msBetween(start_, last_); }

std::string StartupTimes::summary() const {
    std::string text = "first frame " + wholeMs(totalMs()) + " ms:";
    for (std::size_t i = 0; i < phases_.size(); ++i) {
        text += (i == 0 ? " " : ", ") + phases_[i].first + " " + wholeMs(phases_[i].second);
    }
    return text;
}

}  // namespace motolane
