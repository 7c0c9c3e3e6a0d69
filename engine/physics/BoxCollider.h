#pragma once

#include "engine/physics/Collider.h"

namespace motolane {

// A box of `size` around `centre`, both in the object's own space; the
// object's position, rotation and lossy scale carry it into the world.
class BoxCollider : public Collider {
public:
    Vec3 centre{};
    Vec3 size = Vec3::one();

    BoxCollider() = default;
    explicit BoxCollider(Vec3 boxSize, Vec3 boxCentre = Vec3::zero(), bool trigger = false);

    Vec3 localCentre() const override { return centre; }
    Vec3 localSize() const override { return size; }
};

}  // namespace motolane
