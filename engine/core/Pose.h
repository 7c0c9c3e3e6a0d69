#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// Where an object stands in the world: position, rotation and lossy scale.
struct Pose {
    Vec3 position{};
    Quat rotation{};
    Vec3 lossyScale = Vec3::one();
};

}  // namespace motolane
