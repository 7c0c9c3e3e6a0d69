#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/PhysicsLayers.h"

namespace motolane {

class Rigidbody;

// A shape that takes part in contacts and ray casts while it is enabled and
// its object is active. It belongs to the body on its own object or on the
// nearest ancestor, and to none when there is no such body. Two colliders of
// one body never touch each other, nor do two colliders without a body.
class Collider : public Component {
public:
    // A trigger reports overlaps (enter, stay, exit) instead of collisions.
    bool isTrigger = false;
    // Which ray casts see it (PhysicsLayers); contacts do not look at it.
    int layer = PhysicsLayers::defaultLayer;

    // The body this collider belongs to now, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // The box in world space, where the object stands now.
    OrientedBox worldBox() const;

    // The box in the object's own space.
    virtual Vec3 localCentre() const = 0;
    virtual Vec3 localSize() const = 0;

protected:
    Collider() = default;
    // Joining and leaving the world on activation means a disabled collider,
    // or one on an inactive object, costs the step nothing.
    void onActivated() override;
    void onDeactivated() override;
    void onDetached() override;

private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t noSlot = UINT32_MAX;
    // Where the physics world keeps it while it is active.
    std::uint32_t slot_ = noSlot;
};

}  // namespace motolane
