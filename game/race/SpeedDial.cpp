/*
 * Copies the race state's speed to the dial each late update.
 */
#include "game/race/SpeedDial.h"

#include "engine/ui/Dial.h"
#include "game/state/GameState.h"

namespace motolane {

void SpeedDial::lateUpdate() {
    if (dial != nullptr) dial->value = gameState(*this).race.speed;
}

}  // namespace motolane
