#include "game/frontend/BlinkingArrows.h"

#include "engine/core/GameObject.h"

namespace motolane {

namespace {

void showArrow(GameObject* arrow, bool shown) {
    if (arrow != nullptr) arrow->setActive(shown);
}

}  // namespace

void BlinkingArrows::onEnable() { startRoutine("ArrowWorking", ArrowWorking()); }

void BlinkingArrows::onDisable() { hideAll(); }

void BlinkingArrows::hideAll() {
    for (GameObject* arrow : {Arow2, Arow3, F_Arow1, F_Arow2, F_Arow3}) showArrow(arrow, false);
}

Routine BlinkingArrows::ArrowWorking() {
    // Round after round: the same as starting the sequence anew at its end,
    // which clang would take for endless recursion.
    for (;;) {
        co_await wait(0.3f);
        showArrow(Arow2, true);
        co_await wait(0.4f);
        showArrow(Arow3, true);
        co_await wait(0.3f);
        showArrow(F_Arow1, true);
        co_await wait(0.4f);
        showArrow(F_Arow2, true);
        co_await wait(0.3f);
        showArrow(F_Arow3, true);
        co_await wait(0.4f);
        hideAll();
    }
}

}  // namespace motolane
