#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace motolane {

class GameObject;
class Runtime;

// Watches the traffic frame by frame for its largest sideways step: a lane
// change should glide, never jump. A vehicle's first frame counts no step.
class LateralSteps {
public:
    // Called once after every frame.
    void observe(Runtime& runtime);
    float largest() const { return largest_; }

private:
    // A handful of vehicles at a time: flat lists, searched in place, whose
    // memory stays from frame to frame (a headless frame allocates nothing).
    std::vector<std::pair<std::uint64_t, float>> lastX_;
    std::vector<std::pair<std::uint64_t, float>> seen_;
    std::vector<GameObject*> vehicles_;
    float largest_ = 0.0f;
};

}  // namespace motolane
