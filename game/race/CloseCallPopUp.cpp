/*
 * Animates the label from the time since it was last enabled, so each new showing starts again
 * from small and low.
 */
#include "game/race/CloseCallPopUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/rider/BIKECamera.h"

namespace motolane {

void CloseCallPopUp::onEnable() { shownAt_ = runtime().time(); }

void CloseCallPopUp::lateUpdate() {
    const float age = runtime().time() - shownAt_;
    // Half way, at 0.08 s, the scale is 0.925; it peaks at 1.35 at 0.16 s and is back to 1 a
    // quarter second later.
    const float spring = std::min(1.0f, age / springSeconds);
    // Up past full size, then settling back to it.
    const float scale = spring < 1.0f ? startScale + (overshootScale - startScale) * spring
                                      : 1.0f + (overshootScale - 1.0f) * std::max(0.0f, 1.0f - (age - springSeconds) * 4.0f);
    transform().setLocalScale({scale, scale, scale});
    // Without a bike the label still scales but stays where it is.
    if (views == nullptr || views->targetTrans == nullptr) return;
    const Vec3 bike = runtime().drawnPosition(views->targetTrans->gameObject());
    transform().setPosition(bike + overBike + Vec3{0.0f, riseSpeed * age, 0.0f});
}

}  // namespace motolane
