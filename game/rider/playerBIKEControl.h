#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "game/race/RaceGeometry.h"

namespace motolane {

class AudioSource;
class GameObject;
class Rigidbody;
class Transform;
struct BikeStatics;

enum class playerstates { playerLive = 0, Playerdead = 1 };

// The rider's bike. Every frame it sets its body's velocity from the device
// tilt and its forward speed value, keeps itself between the lateral limits on
// the road surface, yaws and leans with the sideways motion and publishes its
// position and movement for the rest of the game. It does not steer itself:
// the throttle and brake step carSpeed, traffic zeroes it.
class playerBIKEControl : public Behaviour {
public:
    // Sideways velocity per unit of (shaped) tilt, before turnSpeed.
    static constexpr float sidewaysPerTilt = 4.0f;
    // Readings beyond this are pushed towards full deflection.
    static constexpr float strongTilt = 0.5f;
    static constexpr float tiltPushSeconds = 6.0f;
    static constexpr float backAnchorEase = 0.1f;
    static constexpr float groundDelay = 0.3f;
    static constexpr float freeRideCameraHeight = RaceGeometry::cameraHeight;
    static constexpr float freeRideCameraBehind = RaceGeometry::cameraBehind;

    // Where restcarposition puts the bike and the object named "resetcar".
    Transform* resetcar = nullptr;
    Transform* resetcam = nullptr;
    // Raised by a crash; the race controller polls it. A new ride has a new bike.
    bool gameover = false;
    AudioClipRef hitwalls;
    AudioClipRef carDestroysound;
    // The three close-call sounds.
    std::vector<AudioClipRef> closecall;
    // Scale of the whole velocity, sideways and forward alike; 0 after a crash.
    float turnSpeed = 0.0f;
    float carSpeed = 0.0f;
    // Degrees of yaw and of lean per unit of sideways velocity.
    float tilt = 0.0f;
    // Smallest and largest world x the bike may take.
    std::vector<float> limits;
    Transform* carBody = nullptr;
    std::vector<Transform*> wheelObjs;
    // Degrees per second about each wheel's own x axis.
    float wheelSpeed = 0.0f;
    float magnetPowerTime = 3.0f;
    // The nitrous effect; the last active descendant named "...Effect..." wins when enabled.
    GameObject* particleParent = nullptr;
    Transform* backAnchor = nullptr;
    // World rotation backAnchor eases towards while the nitrous effect shows.
    Quat Back_RotationTarget{};
    playerstates currentState = playerstates::playerLive;

    void onEnable() override;
    void update() override;

    void LiveUpdate();
    void playerIFixedUpdate();
    void showNitrousParticle();
    void hideNitrousParticle();
    void bringBikeToGround();

    bool usingNitrous() const { return isUsingNitrous; }

    // Contacts: close calls, walls, pickups, removal triggers and the crash.
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void EndMagnetPower();
    void switchoffmagnet();
    void restcarposition();

private:
    // The session's bike statics: position, movement, crash sound and magnet events.
    BikeStatics& statics() const;
    void answerCrashSound();
    Routine reset();
    AudioSource* voice() const;
    void deadUpdate();
    void findNitrousEffect();
    float shapedTilt() const;
    void spinWheels();
    Rigidbody* body() const;
    bool placeFreeRideCamera();

    Transform* thisTrans = nullptr;
    bool isbikefalldown = true;
    // Zero until the first live frame picks identity or the nitrous target.
    Quat back_currentRotation{0.0f, 0.0f, 0.0f, 0.0f};
    // Close-call lock, used by the contact handlers.
    bool trigcall = false;
    bool isUsingNitrous = false;
    Handle<GameObject> camera_;
    // Asked for every step.
    CachedComponent<Rigidbody> body_;
};

}  // namespace motolane
