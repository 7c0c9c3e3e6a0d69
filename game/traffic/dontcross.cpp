/*
 * Logs contact with tagged zones, and lowers the shared no-crossing flag when a contact ends.
 */
#include "game/traffic/dontcross.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

void dontcross::onTriggerEnter(Collider& other) { zoneTest(other); }

void dontcross::onTriggerStay(Collider& other) { zoneTest(other); }

void dontcross::zoneTest(const Collider& other) const {
    if (other.gameObject().compareTag(Tag::dontcross)) runtime().log().line("dont cross");
}

void dontcross::onTriggerExit(Collider& /*other*/) {
    runtime().log().line("car can cross now");
    // Movers with checksDontcros read this once, before their nudge, so a change does not affect a
    // move already waiting to snap.
    gameState(*this).lanes.dontcros = false;
}

}  // namespace motolane
