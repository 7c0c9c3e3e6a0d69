#include "game/rider/SmoothFollow.h"

#include "engine/core/Transform.h"
#include "game/race/GamePlayController.h"
#include "game/rider/BikeStatics.h"

namespace motolane {

bool SmoothFollow::rideFollowsBike() {
    return GamePlayController::single || GamePlayController::twoway || GamePlayController::mainmenu;
}

void SmoothFollow::fixedUpdate() {
    if (!rideFollowsBike()) return;
    // Per step, not per second: the pace is tied to the physics step length.
    const float advance = shareOfBikeMovement * BikeStatics::movementstatic.z;
    transform().translate({0.0f, 0.0f, advance}, Space::World);
}

}  // namespace motolane
