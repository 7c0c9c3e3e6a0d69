/*
 * Compares the traffic's x positions with those of the previous call and keeps the largest
 * difference met so far. Vehicles are matched by id, so their order in the list may change between
 * frames.
 */
#include "app/LateralSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/state/SceneNames.h"

namespace motolane {

void LateralSteps::observe(Runtime& runtime) {
    seen_.clear();
    runtime.findAllWithTag(Tag::trafficCar, vehicles_);
    for (GameObject* vehicle : vehicles_) {
        const float x = vehicle->transform().position().x;
        const auto last =
            std::find_if(lastX_.begin(), lastX_.end(), [&](const auto& e) { return e.first == vehicle->id(); });
        // An x going from 1.0 to 0.6 is a step of 0.4. A vehicle not in lastX_ has nothing to
        // compare with.
        if (last != lastX_.end()) largest_ = std::max(largest_, std::fabs(x - last->second));
        seen_.emplace_back(vehicle->id(), x);
    }
    // Removed vehicles drop out; the swap keeps both tables' memory.
    lastX_.swap(seen_);
}

}  // namespace motolane
