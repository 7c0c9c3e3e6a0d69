/*
 * Alters the shot that BIKECamera leaves on the camera: it eases the field of view towards a
 * target taken from the bike's speed, then adds the crash shake to the position. It has to run
 * after BIKECamera's late update, which builds the position anew and would otherwise overwrite the
 * shake.
 */
#include "game/rider/ChaseFeel.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/CrashClock.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"

namespace motolane {

const playerBIKEControl* ChaseFeel::bike() const {
    return views != nullptr && views->targetTrans != nullptr ? bike_.on(&views->targetTrans->gameObject()) : nullptr;
}

float ChaseFeel::targetFieldOfView() const {
    const playerBIKEControl* bike = this->bike();
    if (bike == nullptr || bike->currentState != playerstates::playerLive) return restFieldOfView;
    const float boost = gameState(*this).bike.isDoubleSpeed;
    // A carSpeed of 7.25 without boost gives pace 0.5 and 66 degrees; boosted it counts as 14.5,
    // clamps to 1 and gives 72 + 6 = 78.
    const float pace = std::clamp((bike->carSpeed * boost - idleSpeed) / (topSpeed - idleSpeed), 0.0f, 1.0f);
    return restFieldOfView + (fastFieldOfView - restFieldOfView) * pace + (boost > 1.0f ? boostWidening : 0.0f);
}

Vec3 ChaseFeel::shake() {
    const playerBIKEControl* bike = this->bike();
    if (bike == nullptr || !bike->gameover) return {};
    // Negative means no crash has been timed yet; the first frame after it sets the start.
    if (crashedAt_ < 0.0f) crashedAt_ = runtime().time();
    const float t = CrashClock::seconds(runtime().time() - crashedAt_);
    // Measured on the slowed crash clock, so 0.7 seconds here last 1.12 seconds of game time.
    if (t >= shakeSeconds) return {};
    // A fading wobble from fixed frequencies: the same every ride, and no draw
    // from the game's random generator, whose sequence the rules depend on.
    const float fade = (1.0f - t / shakeSeconds) * (1.0f - t / shakeSeconds) * shakeSize;
    return {std::sin(t * 71.0f) * fade, std::sin(t * 53.0f + 1.3f) * fade * 0.7f, std::sin(t * 37.0f) * fade * 0.4f};
}

void ChaseFeel::lateUpdate() {
    if (views == nullptr || views->thisTransform == nullptr) return;
    auto* lens = lens_.on(&views->thisTransform->gameObject());
    if (lens == nullptr || !lens->shot) return;
    const float frames = runtime().deltaTime() * BIKECamera::easingFramesPerSecond;
    // Closes 6% of the gap per 60th of a second, whatever the frame rate.
    fieldOfView_ += (targetFieldOfView() - fieldOfView_) * (1.0f - std::pow(0.94f, frames));
    lens->shot->fieldOfView = fieldOfView_;
    lens->shot->position += shake();
}

}  // namespace motolane
