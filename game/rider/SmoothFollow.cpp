#include "game/rider/SmoothFollow.h"

#include "engine/core/Transform.h"
#include "game/state/GameState.h"

namespace motolane {

bool SmoothFollow::rideFollowsBike() const {
    const RaceRecord& race = gameState(*this).race;
    return race.single || race.twoway || race.mainmenu;
}

void SmoothFollow::fixedUpdate() {
    if (!rideFollowsBike()) return;
    // Per step, not per second: the pace is tied to the physics step length.
    const float advance = shareOfBikeMovement * gameState(*this).bike.movementstatic.z;
    transform().translate({0.0f, 0.0f, advance}, Space::World);
}

}  // namespace motolane
