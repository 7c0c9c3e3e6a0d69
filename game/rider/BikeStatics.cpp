/*
 * Puts the bike's process-wide values back to their initial state and drops every magnet listener.
 */
#include "game/rider/BikeStatics.h"

namespace motolane {

void BikeStatics::resetForTests() {
    isDoubleSpeed = 1.0f;
    thisPosition = {};
    movementstatic = {};
    carcrashtime = false;
    switchOnMagnetPower.clear();
    switchOFFMagnetPower.clear();
}

}  // namespace motolane
