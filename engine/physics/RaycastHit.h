#pragma once

#include "engine/math/Vec3.h"

namespace motolane {

class Collider;
class GameObject;
class Rigidbody;

// The nearest collider a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    // The hit collider's body, nullptr when it has none.
    Rigidbody* rigidbody = nullptr;
    // The object that carries the body, or the collider's own object when
    // there is no body: what the game asks "what did I hit?" about.
    GameObject* gameObject = nullptr;
    Vec3 point{};
    // World units from the ray's origin to point.
    float distance = 0.0f;
};

}  // namespace motolane
