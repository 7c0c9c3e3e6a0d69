/*
 * Turns presses of the throttle into bike speed, shown speed and engine sound. The pointer
 * handlers mostly set flags, and update acts on them each frame: it counts passes, steps the shown
 * speed, then either accelerates or coasts. handOver has to supply the bike's parts first, since
 * without a bike update does nothing beyond counting.
 */
#include "game/rider/carcontroller.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/rider/PointerWiring.h"
#include "game/rider/RiderParts.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"

namespace motolane {

void carcontroller::awake() { wirePointerToOwnElement(*this); }

void carcontroller::handOver(const RiderParts& parts) {
    carcont = parts.bike;
    engineSoundOn = parts.engine;
    carbody = parts.speedb;
}

playerBIKEControl* carcontroller::bike() const { return bike_.on(carcont); }

AnimationPlayer* carcontroller::bodyAnimator() const { return bodyAnimator_.on(carbody); }

void carcontroller::OnPointerDown() {
    carspeed = true;
    speedevent = false;
    if (AnimationPlayer* animator = bodyAnimator()) animator->setEnabled(true);
    speedt = true;
}

void carcontroller::OnPointerUp() {
    speed_down = true;
    carspeed = false;
    speedevent = true;
    if (engineSoundOn != nullptr) {
        // One step at the release, most of the way at the game's usual frame rates.
        const float share = std::min(1.0f, 50.0f * runtime().deltaTime());
        // A frame of 0.02 s or longer lands on releasePitch; at 60 frames a second the share is
        // 0.83, taking 1.3 to about 1.13.
        engineSoundOn->setPitch(engineSoundOn->pitch() + (releasePitch - engineSoundOn->pitch()) * share);
    }
    speedt = false;
}

void carcontroller::update() {
    countPassesOver100();
    playerBIKEControl* rider = bike();
    if (rider == nullptr) return;
    stepShownSpeed(*rider);
    AnimationPlayer* animator = bodyAnimator();
    if (animator == nullptr) return;
    // One hold at a time: it switches the animator off 0.5 s after it started.
    if (animator->enabled() && !holding_) startRoutine("wait", wait());
    // accelerate and coastDown use the engine sound unchecked, so this test has to stay ahead of
    // them.
    if (engineSoundOn == nullptr) return;
    if (accelerate(*rider)) return;
    coastDown(*rider);
}

// Counts one pass per climb: 100, 95, 105 counts once, and only a fall to 80 or below arms the
// next.
void carcontroller::countPassesOver100() {
    RaceRecord& race = gameState(*this).race;
    if (race.speed >= passMark && !above100) {
        race.above100 += 1;
        runtime().log().line("hahaha to seppedu");
        above100 = true;
    }
    if (race.speed <= passRearm) above100 = false;
}

// The step grows with the real speed: carSpeed 4 moves the display 0.4 a frame. Limits are tested
// before stepping, so the value can pass them by up to one step.
void carcontroller::stepShownSpeed(const playerBIKEControl& rider) {
    float& shown = gameState(*this).race.speed;
    const float step = rider.carSpeed / 10.0f;
    if (speedt) {
        if (shown < static_cast<float>(carmaxsp)) shown += step;
    } else if (shown > lowestShownSpeed) {
        shown -= step;
    }
}

// Returns true when it stepped the speed, which keeps coastDown from running in the same frame.
bool carcontroller::accelerate(playerBIKEControl& rider) {
    if (!carspeed || speedevent || !(rider.carSpeed < static_cast<float>(carmaxspeed))) return false;
    rider.carSpeed += speedStep;
    rider.wheelSpeed += wheelStep;
    const float volume = engineSoundOn->volume();
    engineSoundOn->setVolume(volume + (accelerationVolume - volume) * volumeEase);
    engineSoundOn->setPitch(accelerationPitch);
    return true;
}

// Runs on after a release until carSpeed is at or below 2, then clears speed_down so that later
// frames leave the speed alone.
void carcontroller::coastDown(playerBIKEControl& rider) {
    if (!speed_down || !(rider.carSpeed > coastFloor)) {
        speed_down = false;
        return;
    }
    rider.carSpeed -= coastStep;
    rider.wheelSpeed -= coastStep;
    const float target = std::min(idleVolumeCap, maxEngineSoundVolume);
    const float volume = engineSoundOn->volume();
    engineSoundOn->setVolume(volume + (target - volume) * volumeEase);
}

Routine carcontroller::wait() {
    holding_ = true;
    // The motolane:: prefix is needed, as the member of the same name hides the free function.
    co_await motolane::wait(animatorHold);
    holding_ = false;
    if (AnimationPlayer* animator = bodyAnimator()) animator->setEnabled(false);
}

}  // namespace motolane
