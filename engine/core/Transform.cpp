#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace motolane {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p != nullptr ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    localRotation_ = (p != nullptr ? p->rotation().inverse() * world : world).normalized();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale().scaled(localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return position() + rotation() * local.scaled(lossyScale()); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 s = lossyScale();
    const Vec3 unrotated = rotation().inverse() * (world - position());
    auto safeDivide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDivide(unrotated.x, s.x), safeDivide(unrotated.y, s.y), safeDivide(unrotated.z, s.z)};
}

void Transform::translate(Vec3 offset, Space space) {
    if (space == Space::World) {
        setPosition(position() + offset);
    } else {
        setPosition(position() + rotation() * offset);
    }
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = Quat::fromEuler(eulerDegrees);
    if (space == Space::World) {
        setRotation(turn * rotation());
    } else {
        localRotation_ = (localRotation_ * turn).normalized();
    }
}

}  // namespace motolane
