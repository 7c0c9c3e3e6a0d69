#include "scenes/SceneryLoop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

void SceneryLoop::lateUpdate() {
    GameObject* followed = runtime().find(followName);
    if (followed == nullptr || period <= 0.0f) return;
    const float z = followed->transform().position().z;
    Vec3 p = transform().position();
    p.z = std::floor(z / period) * period;
    transform().setPosition(p);
}

}  // namespace motolane
