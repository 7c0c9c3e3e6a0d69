/*
 * Ties a collider to the physics world by registering it on activation and removing it on
 * deactivation. Its body and its world box are worked out anew at each call, so they follow
 * changes of parent and pose.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

Rigidbody* Collider::attachedRigidbody() const {
    const PhysicsWorld& world = runtime().physics();
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (Rigidbody* body = world.bodyOn(*o)) return body;
    }
    return nullptr;
}

OrientedBox Collider::worldBox() const {
    return OrientedBox::fromLocal(localCentre(), localSize(), transform().worldPose());
}

void Collider::onActivated() { runtime().physics().addCollider(*this); }

void Collider::onDeactivated() { runtime().physics().removeCollider(*this); }

void Collider::onDetached() { runtime().physics().colliderDetached(*this); }

}  // namespace motolane
