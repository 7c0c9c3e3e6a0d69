#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// A body: the colliders on its object and on descendants without a body of
// their own move and report as one. Each physics step moves it by velocity x
// step duration unless it is kinematic or frozen; nothing ever pushes it, so
// it moves only as code and velocity say.
class Rigidbody : public Component {
public:
    // World units per second.
    Vec3 velocity{};
    // Moved only by code, never by the step.
    bool isKinematic = false;
    // All motion and rotation frozen: the step never moves it, whatever its velocity.
    bool freezeAll = false;

    // The object's world position and rotation.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);

protected:
    void onAttached() override;
    void onDetached() override;

private:
    friend class PhysicsWorld;
    // Non-zero while registered; unique per body for the life of the world.
    std::uint32_t key_ = 0;
    std::size_t registryIndex_ = 0;
};

}  // namespace motolane
