#include "game/world/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

void Destroyer::start() {
    // The object is gone 5 s after the first call, so the repeat never comes.
    invokeRepeating([this] { waitanddestroy(); }, firstCall, period);
}

void Destroyer::waitanddestroy() { runtime().destroy(gameObject(), removalDelay); }

}  // namespace motolane
