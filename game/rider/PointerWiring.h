#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/UIElement.h"

namespace motolane {

// Hooks an on-screen control's press and release to the behaviour that sits on
// the same object. The handlers are bound to the behaviour, so the button
// never calls into a behaviour that has been removed.
template <class ButtonBehaviour>
void wirePointerToOwnElement(ButtonBehaviour& behaviour) {
    auto* element = behaviour.gameObject().template getComponent<UIElement>();
    if (element == nullptr) return;
    element->onPointerDown(behaviour, [&behaviour](const PointerEvent&) { behaviour.OnPointerDown(); });
    element->onPointerUp(behaviour, [&behaviour](const PointerEvent&) { behaviour.OnPointerUp(); });
}

}  // namespace motolane
