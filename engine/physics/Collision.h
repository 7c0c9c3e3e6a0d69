#pragma once

namespace motolane {

class Collider;
class GameObject;
class Rigidbody;

// A solid contact as one side sees it: everything names the OTHER side.
struct Collision {
    Collider* collider = nullptr;
    // The other collider's body, nullptr when it has none.
    Rigidbody* rigidbody = nullptr;
    // The object that carries the other collider.
    GameObject* gameObject = nullptr;
};

}  // namespace motolane
