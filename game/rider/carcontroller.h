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

// The throttle button. While held it steps the bike's speed value and wheel
// spin up by fixed amounts every frame, drives the shown speed and counts the
// passes over 100; after a release the bike coasts down to just below 2.5.
class carcontroller : public Behaviour {
public:
    static constexpr float speedStep = 0.05f;
    static constexpr float wheelStep = 0.09f;
    static constexpr float coastStep = 0.01f;
    static constexpr float coastFloor = 2.0f;
    static constexpr float lowestShownSpeed = 40.0f;
    static constexpr float passMark = 100.0f;
    static constexpr float passRearm = 80.0f;
    static constexpr float accelerationPitch = 1.3f;
    static constexpr float releasePitch = 1.1f;
    static constexpr float accelerationVolume = 0.9f;
    static constexpr float idleVolumeCap = 0.24f;
    static constexpr float volumeEase = 0.01f;
    static constexpr float animatorHold = 0.5f;

    // Handed over by the scene (see handOver): the bike, its engine sound and "speedb".
    GameObject* carcont = nullptr;
    bool carspeed = false;
    bool speedevent = true;
    bool speed_down = false;
    // Raised by the race controller as the distance grows.
    int carmaxspeed = 6;
    int carmaxsp = 150;
    // Hysteresis of the pass counter: reached 100, not yet back to 80.
    bool above100 = false;
    AudioSource* engineSoundOn = nullptr;
    float maxEngineSoundVolume = 0.7f;
    GameObject* carbody = nullptr;
    bool speedt = false;

    void awake() override;
    void update() override;
    // The scene gives the control the parts of the bike it drives.
    void handOver(const RiderParts& parts);

    void OnPointerDown();
    void OnPointerUp();

private:
    playerBIKEControl* bike() const;
    AnimationPlayer* bodyAnimator() const;
    CachedComponent<playerBIKEControl> bike_;
    CachedComponent<AnimationPlayer> bodyAnimator_;
    void countPassesOver100();
    void stepShownSpeed(const playerBIKEControl& bike);
    bool accelerate(playerBIKEControl& bike);
    void coastDown(playerBIKEControl& bike);
    Routine wait();
    // The animator's hold is running; one routine serves however many frames it spans.
    bool holding_ = false;
};

}  // namespace motolane
