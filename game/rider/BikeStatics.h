#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vec3.h"

namespace motolane {

// The rider bike's process-wide values that other classes read.
// playerBIKEControl inherits them so the game reaches them by that name.
struct BikeStatics {
    static inline float isDoubleSpeed = 1.0f;
    static inline Vec3 thisPosition{};
    static inline Vec3 movementstatic{};
    static inline bool carcrashtime = false;
    // Start and end of the magnet power-up; listeners are added by whoever cares.
    static inline std::vector<std::function<void()>> switchOnMagnetPower;
    static inline std::vector<std::function<void()>> switchOFFMagnetPower;

    static void resetForTests();
};

}  // namespace motolane
