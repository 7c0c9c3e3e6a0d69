#include "game/frontend/DotMoving.h"

#include "engine/core/GameObject.h"

namespace motolane {

namespace {

void showDot(GameObject* dot, bool shown) {
    if (dot != nullptr) dot->setActive(shown);
}

}  // namespace

void DotMoving::onEnable() { startRoutine("Dot_Moving", Dot_Moving()); }

Routine DotMoving::Dot_Moving() {
    // Round after round, as if the sequence started itself anew at its end.
    for (;;) {
        co_await wait(0.2f);
        showDot(Dot1, true);
        co_await wait(0.2f);
        showDot(Dot2, true);
        co_await wait(0.2f);
        showDot(Dot3, true);
        co_await wait(0.2f);
        for (GameObject* dot : {Dot1, Dot2, Dot3}) showDot(dot, false);
    }
}

}  // namespace motolane
