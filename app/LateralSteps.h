#pragma once

#include <cstdint>
#include <unordered_map>

namespace motolane {

class Runtime;

// Watches the traffic frame by frame for its largest sideways step: a lane
// change should glide, never jump. A vehicle's first frame counts no step.
class LateralSteps {
public:
    // Called once after every frame.
    void observe(Runtime& runtime);
    float largest() const { return largest_; }

private:
    std::unordered_map<std::uint64_t, float> lastX_;
    std::unordered_map<std::uint64_t, float> seen_;
    float largest_ = 0.0f;
};

}  // namespace motolane
