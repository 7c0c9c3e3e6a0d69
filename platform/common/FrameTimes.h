#pragma once

#include <string>
#include <vector>

namespace motolane {

// Frame times of a benchmark run, in seconds, and what they add up to.
class FrameTimes {
public:
    struct Summary {
        int frames = 0;
        double mean = 0.0;
        double worst = 0.0;
    };

    void add(double seconds) { samples_.push_back(seconds); }
    Summary summary() const;
    std::size_t size() const { return samples_.size(); }

private:
    std::vector<double> samples_;
};

}  // namespace motolane
