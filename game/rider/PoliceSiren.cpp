/*
 * Flips the siren when P goes down, or once a HORN button has been held long enough.
 */
#include "game/rider/PoliceSiren.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace motolane {

bool PoliceSiren::hornHeld() const {
    // Buttons of a hidden layout are left out, even if still marked as pressed.
    return std::any_of(horns.begin(), horns.end(),
                       [](const Button* b) { return b->isActiveAndEnabled() && b->isPressed(); });
}

void PoliceSiren::toggle() {
    on_ = !on_;
    if (siren == nullptr) return;
    if (on_) {
        siren->play();
    } else {
        siren->stop();
    }
}

void PoliceSiren::update() {
    const Input* input = runtime().services().input();
    if (input != nullptr && input->keyDown(Key::P)) toggle();
    if (!hornHeld()) {
        heldFor_ = 0.0f;
        switchedThisHold_ = false;
        return;
    }
    heldFor_ += runtime().deltaTime();
    // The flag allows one switch per hold; without it the siren would flip every frame past half a
    // second. Letting go clears it.
    if (heldFor_ >= holdSeconds && !switchedThisHold_) {
        switchedThisHold_ = true;
        toggle();
    }
}

}  // namespace motolane
