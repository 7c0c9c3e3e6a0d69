/*
 * Slows the bike while the brake is held and lifts it back up when it falls below idle speed.
 * Pointer events set flags, lamps and the brake sound; update then applies the flags to the bike
 * and the engine sound. The animator doubles as a trigger: a press enables it, update starts wait
 * on seeing that, and wait switches it off and frees the brake sound.
 */
#include "game/rider/speeddown.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/rider/PointerWiring.h"
#include "game/rider/RiderParts.h"
#include "game/rider/playerBIKEControl.h"

namespace motolane {

void speeddown::awake() { wirePointerToOwnElement(*this); }

void speeddown::handOver(const RiderParts& parts) {
    carcont = parts.bike;
    boday_car_anim = parts.body;
    engineSoundOn = parts.engine;
    brake = parts.brake;
    carbrakelihts = parts.brakelights;
}

void speeddown::start() { showBrakeLamps(false); }

playerBIKEControl* speeddown::bike() const { return bike_.on(carcont); }

void speeddown::showBrakeLamps(bool shown) {
    if (carbrakelihts != nullptr) carbrakelihts->setActive(shown);
}

void speeddown::OnPointerDown() {
    carspeed = true;
    speedevent = false;
    if (boday_car_anim != nullptr) boday_car_anim->setEnabled(true);
    showBrakeLamps(true);
    // A new press during a running hold does not restart the sound, as brakeT stays set until wait
    // ends.
    if (!brakeT && brake != nullptr) {
        brake->play();
        brakeT = true;
    }
}

void speeddown::OnPointerUp() {
    runtime().log().line("Point Up");
    showBrakeLamps(false);
    carspeed = false;
    speedevent = true;
}

void speeddown::update() {
    if (brake == nullptr) return;
    // Also cuts a sound that outlasts the hold, even with the brake still pressed.
    if (!brakeT) brake->stop();
    if (boday_car_anim == nullptr) return;
    // One hold at a time: 0.5 s after it started it stops the animator and re-arms the sound.
    if (boday_car_anim->enabled() && !holding_) startRoutine("wait", wait());
    playerBIKEControl* rider = bike();
    if (rider == nullptr || engineSoundOn == nullptr) return;
    applyBrake(*rider);
    recoverIdleSpeed(*rider);
}

void speeddown::applyBrake(playerBIKEControl& rider) {
    if (!carspeed || speedevent || !(static_cast<double>(rider.carSpeed) > slowestBraked)) return;
    rider.carSpeed -= brakeStep;
    engineSoundOn->setVolume(brakingVolume);
    engineSoundOn->setPitch(brakingPitch);
    runtime().log().line("sound on");
}

// Runs right after applyBrake, pressed or not, so below idleSpeed its volume and pitch replace the
// braking ones in the same frame.
void speeddown::recoverIdleSpeed(playerBIKEControl& rider) {
    if (!(rider.carSpeed < idleSpeed)) return;
    rider.carSpeed += idleStep;
    engineSoundOn->setVolume(idleVolume);
    engineSoundOn->setPitch(idlePitch);
}

Routine speeddown::wait() {
    holding_ = true;
    co_await motolane::wait(brakeSoundHold);
    holding_ = false;
    if (boday_car_anim != nullptr) boday_car_anim->setEnabled(false);
    brakeT = false;
}

}  // namespace motolane
