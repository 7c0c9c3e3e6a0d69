/*
 * Sets the voice's pitch from the race speed every frame until the bike's game is over, then stops
 * it.
 */
#include "game/rider/EngineVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"

namespace motolane {

float EngineVoice::pitchFor(float speed) {
    // At 62.5 the pace is 0.25, its root 0.5, and the pitch 1.3.
    const float pace = std::clamp(speed / topSpeed, 0.0f, 1.0f);
    return idlePitch + (topPitch - idlePitch) * std::sqrt(pace);
}

void EngineVoice::lateUpdate() {
    if (voice == nullptr || bike == nullptr) return;
    if (bike->gameover) {
        if (voice->isPlaying()) voice->stop();
        return;
    }
    voice->setPitch(pitchFor(gameState(*this).race.speed));
}

}  // namespace motolane
