/*
 * Sounds the horn, shows its lamps and raises a shared flag for the traffic from press to release.
 * handOver supplies the sound and the lamps; either may be null, and the flag still changes.
 */
#include "game/rider/carhorn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/rider/PointerWiring.h"
#include "game/rider/RiderParts.h"
#include "game/state/GameState.h"

namespace motolane {

void carhorn::awake() { wirePointerToOwnElement(*this); }

void carhorn::handOver(const RiderParts& parts) {
    engineSoundOn = parts.horn;
    hornlights = parts.hornlights;
}

// Hides the lamps whatever state they were built in, provided handOver has already run.
void carhorn::start() { showHornLamps(false); }

void carhorn::showHornLamps(bool shown) {
    if (hornlights != nullptr) hornlights->setActive(shown);
}

void carhorn::OnPointerDown() {
    if (engineSoundOn != nullptr) engineSoundOn->play();
    showHornLamps(true);
    // Every lane-change driver's forward ray is live while this is up.
    gameState(*this).lanes.carhorns = true;
}

void carhorn::OnPointerUp() {
    if (engineSoundOn != nullptr) engineSoundOn->stop();
    showHornLamps(false);
    gameState(*this).lanes.carhorns = false;
}

}  // namespace motolane
