/*
 * Derives world poses from local ones on demand. A change marks the object and its descendants,
 * and the next worldPose() climbs through the parents to the first clean pose. The world setters
 * convert into the parent's space and store a local value, so they take the same marking path.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace motolane {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::positionChanged() {
    // Only top-level objects are eased; a child's record is read again only
    // once it is at the top, and a new parent has it watched then.
    if (owner_.parent() == nullptr) owner_.watchStepMotion();
}

void Transform::markSubtreeDirty() {
    dirty_ = true;
    // assignRotation() sets this again afterwards, for the turned object alone: its children's
    // world positions swing with it and need the full derivation.
    turnedOnly_ = false;
    ++poseChanges_;
    for (GameObject* child : owner_.children()) child->transform().invalidateWorldPose();
}

void Transform::refreshWorldPose() const {
    // The stored world position and scale still hold here, because a change to either, or to a
    // parent, clears turnedOnly_.
    if (turnedOnly_) {
        const Transform* p = parent();
        world_.rotation = p != nullptr ? p->worldPose().rotation * localRotation_ : localRotation_;
        dirty_ = false;
        turnedOnly_ = false;
        return;
    }
    if (const Transform* p = parent()) {
        const Pose& up = p->worldPose();
        // With an unturned parent at x = 10 and scale 2, local x = 1 lands at 10 + 1 * 2 = 12.
        world_.position = up.position + up.rotation * localPosition_.scaled(up.lossyScale);
        world_.rotation = up.rotation * localRotation_;
        world_.lossyScale = up.lossyScale.scaled(localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    dirty_ = false;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    assignPosition(p != nullptr ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    assignRotation((p != nullptr ? p->rotation().inverse() * world : world).normalized());
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const Pose& pose = worldPose();
    return pose.position + pose.rotation * local.scaled(pose.lossyScale);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Pose& pose = worldPose();
    const Vec3 s = pose.lossyScale;
    const Vec3 unrotated = pose.rotation.inverse() * (world - pose.position);
    // An axis scaled to zero cannot be inverted; it yields 0 instead of an infinity or NaN that
    // would spread into the local position.
    auto safeDivide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDivide(unrotated.x, s.x), safeDivide(unrotated.y, s.y), safeDivide(unrotated.z, s.z)};
}

void Transform::translate(Vec3 offset, Space space) {
    if (space == Space::World) {
        setPosition(position() + offset);
    } else {
        // The offset is turned but not scaled, so it counts in world units: under a parent of
        // scale 2, an offset of 1 changes the local position by 0.5.
        setPosition(position() + rotation() * offset);
    }
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    if (!sameBits(lastTurnEuler_, eulerDegrees)) {
        lastTurnEuler_ = eulerDegrees;
        lastTurn_ = Quat::fromEuler(eulerDegrees);
    }
    const Quat turn = lastTurn_;
    if (space == Space::World) {
        // On the left the turn goes about the world's axes; turnInPlace() multiplies on the right,
        // about the object's own.
        setRotation(turn * rotation());
    } else {
        turnInPlace(turn);
    }
}

}  // namespace motolane
