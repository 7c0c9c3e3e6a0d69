#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/rider/playerBIKEControl.h"
#include "scenes/BikeFactory.h"
#include "scenes/SoundBank.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// The rider's bike as the race scene builds it (BikeFactory's bike 0:
// "small_truck", tagged "Player", with its body, collider, sounds, leaning
// body and wheels), tuned for the tests: turnSpeed 1, carSpeed 6, tilt 2 and
// lateral limits -20 and 14. Built as one batch, like a scene, so the bike
// sees its children when it is enabled.
struct BikeScene {
    static constexpr float leftLimit = -20.0f;
    static constexpr float rightLimit = 14.0f;

    explicit BikeScene(Vec3 start = {}) {
        session.handTo(runtime, {.audio = &audio, .input = &input});
        runtime.beginBuild();
        build(start);
        runtime.endBuild();
    }
    BikeScene(const BikeScene&) = delete;
    BikeScene& operator=(const BikeScene&) = delete;

    void frames(int count, double frame = 0.02) {
        for (int i = 0; i < count; ++i) runtime.tick(frame);
    }
    Vec3 position() const { return bikeObject->transform().position(); }
    // Yaw of the bike and lean of its body, in degrees from -180 to 180.
    float yaw() const { return signedDegrees(bikeObject->transform().eulerAngles().y); }
    float lean() const { return signedDegrees(bodyObject->transform().eulerAngles().z); }
    static float signedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

    // The session's services and sound outlive the runtime, whose behaviours
    // and sources hold on to them.
    SessionServices session;
    GameState& state = session.state;
    NullAudioService audio;
    SoundBank sounds;
    Runtime runtime;
    ScriptedInput input{runtime};
    GameObject* bikeObject = nullptr;
    GameObject* bodyObject = nullptr;
    GameObject* frontWheel = nullptr;
    GameObject* rearWheel = nullptr;
    Rigidbody* rigidbody = nullptr;
    AudioSource* sound = nullptr;
    playerBIKEControl* bike = nullptr;

private:
    void build(Vec3 start) {
        bikeObject = BikeFactory::build(runtime, sounds)[0].bike;
        bikeObject->transform().setPosition(start);
        bikeObject->setActive(true);
        rigidbody = bikeObject->getComponent<Rigidbody>();
        sound = bikeObject->getComponent<AudioSource>();
        bike = bikeObject->getComponent<playerBIKEControl>();
        bodyObject = &bike->carBody->gameObject();
        frontWheel = &bike->wheelObjs[0]->gameObject();
        rearWheel = &bike->wheelObjs[1]->gameObject();
        bike->turnSpeed = 1.0f;
        bike->carSpeed = 6.0f;
        bike->tilt = 2.0f;
        bike->wheelSpeed = 0.0f;
        bike->limits = {leftLimit, rightLimit};
    }
};

}  // namespace motolane::testing
