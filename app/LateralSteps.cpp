#include "app/LateralSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

void LateralSteps::observe(Runtime& runtime) {
    seen_.clear();
    for (GameObject* vehicle : runtime.findAllWithTag("trafficCar")) {
        const float x = vehicle->transform().position().x;
        const auto last = lastX_.find(vehicle->id());
        if (last != lastX_.end()) largest_ = std::max(largest_, std::fabs(x - last->second));
        seen_.emplace(vehicle->id(), x);
    }
    // Removed vehicles drop out; the swap keeps both tables' memory.
    lastX_.swap(seen_);
}

}  // namespace motolane
