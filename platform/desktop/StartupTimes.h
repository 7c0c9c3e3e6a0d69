#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace motolane {

// How long the way to the first frame took, phase by phase, from the moment
// the play command started.
class StartupTimes {
public:
    using Clock = std::chrono::steady_clock;

    // Closes the phase that ran since the last mark under this name.
    void mark(std::string phase);
    // Milliseconds since the start.
    double totalMs() const;
    // "first frame 182 ms: session 3, scene 20, ..." for the benchmark line and the log.
    std::string summary() const;
    const std::vector<std::pair<std::string, double>>& phases() const { return phases_; }

private:
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
    std::vector<std::pair<std::string, double>> phases_;
};

}  // namespace motolane
