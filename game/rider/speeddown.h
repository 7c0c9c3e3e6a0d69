#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/time/Routine.h"

namespace motolane {

class AnimationPlayer;
class AudioSource;
class GameObject;
class playerBIKEControl;
struct RiderParts;

// The brake button. While held it takes a fixed amount off the bike's speed
// value every frame, down to about 0.7; whatever the buttons, a slow bike
// creeps back up to 2.5 (idle recovery).
class speeddown : public Behaviour {
public:
    static constexpr float brakeStep = 0.09f;
    // Compared in double precision: a carSpeed of 0.7f sits just below it.
    static constexpr double slowestBraked = 0.7;
    static constexpr float idleSpeed = 2.5f;
    static constexpr float idleStep = 0.01f;
    static constexpr float brakingVolume = 0.18f;
    static constexpr float brakingPitch = 0.95f;
    static constexpr float idleVolume = 0.25f;
    static constexpr float idlePitch = 1.0f;
    static constexpr float brakeSoundHold = 0.5f;

    // Handed over by the scene (see handOver): the bike, the animator tagged
    // "body", the engine and brake sounds and "brakelights".
    GameObject* carcont = nullptr;
    bool carspeed = false;
    bool speedevent = true;
    AnimationPlayer* boday_car_anim = nullptr;
    AudioSource* engineSoundOn = nullptr;
    AudioSource* brake = nullptr;
    // The brake sound started less than 0.5 s ago; a new press does not restart it.
    bool brakeT = false;
    GameObject* carbrakelihts = nullptr;

    void awake() override;
    void start() override;
    void update() override;
    // The scene gives the control the parts of the bike it drives.
    void handOver(const RiderParts& parts);

    void OnPointerDown();
    void OnPointerUp();

private:
    playerBIKEControl* bike() const;
    CachedComponent<playerBIKEControl> bike_;
    void showBrakeLamps(bool shown);
    void applyBrake(playerBIKEControl& bike);
    void recoverIdleSpeed(playerBIKEControl& bike);
    Routine wait();
    // The animator's hold is running; one routine serves however many frames it spans.
    bool holding_ = false;
};

}  // namespace motolane
