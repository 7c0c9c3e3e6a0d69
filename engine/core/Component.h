#pragma once

#include <memory>

#include "engine/core/BlockPool.h"
#include "engine/core/Handle.h"
#include "engine/core/PoolAllocator.h"

namespace motolane {

class Behaviour;
class GameObject;
class Runtime;
class Transform;

// Anything attached to a scene object. Engine components (bodies, colliders,
// renderers, cameras, UI elements) register with their systems through the
// attach and detach hooks; behaviours add the game's hooks on top.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Components come and go with every passing vehicle: their blocks are reused.
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::give(block, size); }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled and carried by an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool removed() const { return token_ == nullptr; }
    // This component as a behaviour, or nullptr: the runtime asks it of every
    // component it attaches, removes or reports a contact to, and a virtual
    // call costs far less than a dynamic_cast (in WebAssembly above all).
    virtual Behaviour* asBehaviour() { return nullptr; }
    const Behaviour* asBehaviour() const { return const_cast<Component*>(this)->asBehaviour(); }
    // Weak-handle liveness: expires the moment the component is removed.
    std::weak_ptr<int> token() const { return token_; }

protected:
    Component() = default;
    // Brings the activation hooks in line with isActiveAndEnabled().
    virtual void refreshActivation();
    // Called once the component sits on its object, and once before it leaves it.
    virtual void onAttached() {}
    virtual void onDetached() {}
    // Called when the component starts or stops taking part in the frame.
    virtual void onActivated() {}
    virtual void onDeactivated() {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool activated_ = false;
    std::shared_ptr<int> token_ = makePooledToken();
};

// A weak handle to a component or object, reading as none once it is removed.
template <class T>
Handle<T> handleTo(T& target) {
    return Handle<T>(&target, target.token());
}

}  // namespace motolane
