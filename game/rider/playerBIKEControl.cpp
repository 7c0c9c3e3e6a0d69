/*
 * Drives the living bike once per frame and winds it down after a crash. update first answers a
 * pending crash sound; while live it then sets the nitrous look and turns tilt and carSpeed into
 * the rigid body's velocity, and once dead it runs only the short landing sequence. Position,
 * movement and the speed multiplier are shared through the session's BikeStatics. onEnable must
 * come before the motion, as it sets thisTrans.
 */
#include "game/rider/playerBIKEControl.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// The normalised linear blend of two rotations, along the shorter way round.
// A zero quaternion as target leaves the current rotation as it is.
Quat blendRotations(const Quat& from, const Quat& to, float share) {
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // q and -q are the same rotation; without the sign flip, two near-equal rotations stored with
    // opposite signs would almost cancel out at a share of one half.
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    const float keep = 1.0f - share;
    const float take = share * sign;
    const Quat blend{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                     from.w * keep + to.w * take};
    return blend.normalized();
}

// Lists parents before their children and leaves out an inactive object with everything below it.
void collectActiveDescendants(GameObject& object, std::vector<GameObject*>& out) {
    for (GameObject* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        out.push_back(child);
        collectActiveDescendants(*child, out);
    }
}

}  // namespace

BikeStatics& playerBIKEControl::statics() const { return gameState(*this).bike; }

void playerBIKEControl::onEnable() {
    thisTrans = &transform();
    findNitrousEffect();
    statics().isDoubleSpeed = 1.0f;
}

// An inactive effect is not found, and particleParent keeps its earlier value when nothing
// matches.
void playerBIKEControl::findNitrousEffect() {
    std::vector<GameObject*> visited{&gameObject()};
    collectActiveDescendants(gameObject(), visited);
    // The last match in hierarchy order wins, as the scenes were laid out for.
    for (GameObject* object : visited) {
        if (object->name().find(ObjectName::Effect) != std::string::npos) particleParent = object;
    }
}

void playerBIKEControl::update() {
    answerCrashSound();
    if (currentState == playerstates::playerLive) {
        LiveUpdate();
        playerIFixedUpdate();
    } else if (currentState == playerstates::Playerdead) {
        deadUpdate();
    }
}

void playerBIKEControl::answerCrashSound() {
    // However many vehicles hit the bike since the last frame, one sound.
    BikeStatics& shared = statics();
    if (!shared.carcrashtime) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(carDestroysound);
    shared.carcrashtime = false;
}

void playerBIKEControl::LiveUpdate() {
    if (backAnchor != nullptr) {
        backAnchor->setRotation(blendRotations(backAnchor->rotation(), back_currentRotation, backAnchorEase));
    }
    // onEnable and the crash both store exactly 1 for normal speed, so the exact comparison holds.
    if (statics().isDoubleSpeed == 1.0f) {
        hideNitrousParticle();
    } else {
        showNitrousParticle();
    }
}

void playerBIKEControl::showNitrousParticle() {
    if (particleParent != nullptr) particleParent->setActive(true);
    isUsingNitrous = true;
    back_currentRotation = Back_RotationTarget;
}

void playerBIKEControl::hideNitrousParticle() {
    if (particleParent != nullptr) particleParent->setActive(false);
    isUsingNitrous = false;
    back_currentRotation = Quat::identity();
}

float playerBIKEControl::shapedTilt() const {
    const Input* input = runtime().services().input();
    float a = input != nullptr ? input->accelerationX() : 0.0f;
    const float push = std::min(1.0f, runtime().deltaTime() / tiltPushSeconds);
    if (a < -strongTilt) {
        a += (-1.0f - a) * push;
    } else if (a > strongTilt) {
        a += (1.0f - a) * push;
    }
    return a;
}

void playerBIKEControl::spinWheels() {
    const float turn = -(wheelSpeed * runtime().deltaTime());
    for (Transform* wheel : wheelObjs) {
        if (wheel != nullptr) wheel->rotate({turn, 0.0f, 0.0f}, Space::Self);
    }
}

Rigidbody* playerBIKEControl::body() const { return body_.on(&gameObject()); }

// Returns false only when timetrail or timetrail100 is set and the camera is missing or inactive;
// the caller then skips the limits and the lean for that frame.
bool playerBIKEControl::placeFreeRideCamera() {
    const RaceRecord& race = gameState(*this).race;
    if (!race.timetrail && !race.timetrail100) return true;
    // Looked up until found, then kept: not a search by name every frame.
    if (!camera_) {
        if (GameObject* found = runtime().find(ObjectName::Camera)) camera_ = handleTo(*found);
    }
    GameObject* camera = camera_.get();
    if (camera == nullptr || !camera->activeInHierarchy()) return false;
    const float z = thisTrans->position().z;
    camera->transform().setPosition({0.0f, freeRideCameraHeight, z - freeRideCameraBehind});
    return true;
}

void playerBIKEControl::playerIFixedUpdate() {
    if (thisTrans == nullptr) return;
    BikeStatics& shared = statics();
    shared.thisPosition = thisTrans->position();
    const float a = shapedTilt();
    spinWheels();
    // With tilt 0.5, carSpeed 4, isDoubleSpeed 1 and turnSpeed 25 the movement is (2, 0, 4) and
    // the velocity (50, 0, 100).
    const Vec3 movement{sidewaysPerTilt * a, 0.0f, carSpeed * shared.isDoubleSpeed};
    Rigidbody* rigidbody = body();
    // Each missing piece leaves the rest of this frame's motion undone.
    if (rigidbody == nullptr) return;
    const Vec3 velocity = movement * turnSpeed;
    rigidbody->velocity = velocity;
    // Published without turnSpeed, so a reader has to allow for it: SmoothFollow moves 0.5 * 4 = 2
    // per step here, which is 100 a second at 0.02 s steps.
    shared.movementstatic = movement;
    if (!placeFreeRideCamera()) return;
    if (limits.size() < 2) return;
    const Vec3 p = rigidbody->position();
    // std::clamp needs low <= high; the inner max pins the bike to limits[0] if the pair is
    // reversed. Height is put back to 0 each frame.
    rigidbody->setPosition({std::clamp(p.x, limits[0], std::max(limits[0], limits[1])), 0.0f, p.z});
    // Yaw and lean follow the velocity that was set, not the distance covered,
    // so a bike held at a limit still looks as if it turns.
    const float angle = velocity.x * tilt;
    rigidbody->setRotation(Quat::angleAxis(angle, Vec3::up()));
    if (carBody == nullptr) return;
    carBody->setRotation(Quat::angleAxis(-angle, Vec3::forward()));
}

// Acts once after the crash. If nitrous was on, bringBikeToGround clears it 0.3 s later and sets
// isbikefalldown again, so a second pass runs, schedules nothing and ends the sequence.
void playerBIKEControl::deadUpdate() {
    if (!isbikefalldown) return;
    if (isUsingNitrous) invoke([this] { bringBikeToGround(); }, groundDelay);
    isbikefalldown = false;
}

void playerBIKEControl::bringBikeToGround() {
    isUsingNitrous = false;
    isbikefalldown = true;
}

}  // namespace motolane
