/*
 * Turns changes of a component's enabled flag and of its object's activity into paired hooks,
 * called only when the result differs from the last one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace motolane {

Transform& Component::transform() const { return gameObject_->transform(); }

Runtime& Component::runtime() const { return gameObject_->runtime(); }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ != nullptr) refreshActivation();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::refreshActivation() {
    const bool shouldBeActive = isActiveAndEnabled() && !removed();
    if (shouldBeActive == activated_) return;
    // Recorded before the hook runs, so a hook that switches the component again compares against
    // the new state.
    activated_ = shouldBeActive;
    if (shouldBeActive) {
        onActivated();
    } else {
        onDeactivated();
    }
}

}  // namespace motolane
