#include "game/rider/BIKECamera.h"

#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace motolane {

void BIKECamera::start() { speed = defaultSpeed; }

bool BIKECamera::currentViewExists() const {
    if (thisTransform == nullptr || camIndex < 0) return false;
    const auto index = static_cast<std::size_t>(camIndex);
    return index < OffectTypes.size() && index < camRotations.size();
}

void BIKECamera::lateUpdate() {
    // A scene-given index beyond the tables waits for the next ChangeCamera.
    if (!currentViewExists()) return;
    const auto index = static_cast<std::size_t>(camIndex);
    offset = OffectTypes[index];
    thisTransform->setRotation(Quat::fromEuler(camRotations[index]));
}

void BIKECamera::ChangeCamera() {
    // Compared before the step, so a scene-given INT_MAX wraps instead of overflowing.
    const int lastView = static_cast<int>(OffectTypes.size()) - 1;
    camIndex = camIndex >= lastView ? 0 : camIndex + 1;
}

void BIKECamera::disableScript() { speed = 0.0f; }

}  // namespace motolane
