#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace motolane {

const std::string& Button::name() const { return gameObject().name(); }

void Button::click() {
    if (!accepts()) return;
    // A copy: a handler may rename or remove the button while the others still run.
    const std::string pressedName = name();
    click_.invoke(pressedName);
}

void Button::pointerDown(const PointerEvent& event) {
    if (!accepts()) return;
    pressed_ = true;
    UIElement::pointerDown(event);
}

void Button::pointerUp(const PointerEvent& event) {
    if (!pressed_) return;
    pressed_ = false;
    if (accepts()) UIElement::pointerUp(event);
}

void Button::pointerClick(const PointerEvent& /*event*/) { click(); }

}  // namespace motolane
