/*
 * Shifts its object along z in whole periods after the followed object, leaving x and y alone.
 */
#include "scenes/SceneryLoop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

void SceneryLoop::lateUpdate() {
    GameObject* followed = followed_.get();
    if (followed == nullptr || !followed->activeInHierarchy() || followed->name() != followName) {
        followed = runtime().find(followName);
        followed_ = followed != nullptr ? followed->handle() : Handle<GameObject>{};
    }
    if (followed == nullptr || period <= 0.0f) return;
    const float z = followed->transform().position().z;
    Vec3 p = transform().position();
    // Floor, unlike truncation, stays at or behind the followed z below zero too: period 400 and z
    // -1104 give -1200.
    p.z = std::floor(z / period) * period;
    transform().setPosition(p);
}

}  // namespace motolane
