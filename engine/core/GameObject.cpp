/*
 * Carries out changes to a scene object's name, tag, active state, place in the hierarchy and
 * components. Whether an object is active in the hierarchy is cached; setActive and setParent
 * bring that flag up to date through refreshHierarchyActivation, which settles the subtree before
 * the runtime is told. Components are owned here until removeComponent hands them to the runtime.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"

namespace motolane {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string value) {
    if (value == name_) return;
    // The runtime is told while name_ still holds the old value, so both names are at hand; a
    // removed object only changes its own string.
    if (!removed()) runtime_.renamed(*this, value, true);
    name_ = std::move(value);
}

void GameObject::setTag(std::string value) {
    if (value == tag_) return;
    if (!removed()) runtime_.renamed(*this, value, false);
    tag_ = std::move(value);
}

void GameObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    refreshHierarchyActivation();
}

void GameObject::refreshHierarchyActivation() {
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Children follow before the hooks run, so that hooks see a settled hierarchy.
    std::vector<GameObject*> subtree;
    collectSubtree(subtree);
    // Parents come before their children in the list, so the parent's flag read here is already
    // final; a child switched off itself stays inactive, with everything below it.
    for (GameObject* o : subtree) {
        if (o == this) continue;
        o->activeInHierarchy_ = o->activeSelf_ && o->parent_->activeInHierarchy_;
    }
    runtime_.refreshActivation(*this);
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (GameObject* child : children_) child->collectSubtree(out);
}

void GameObject::setParent(GameObject* newParent, bool worldStays) {
    if (newParent == parent_ || newParent == this) return;
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    transform_.invalidateWorldPose();
    watchStepMotion();
    runtime_.hierarchyChanged();
    if (worldStays) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
    }
    // A move between two active parents leaves the flag alone and runs no activation; an active
    // object put under an inactive one takes the full path.
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    const bool now = activeSelf_ && parentActive;
    if (now != activeInHierarchy_) {
        // Reuse the activation path by toggling through the computed state.
        activeInHierarchy_ = !now;
        refreshHierarchyActivation();
    }
}

void GameObject::watchStepMotion() {
    if (!stepRecord_.watched) runtime_.watchStepMotion(*this);
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* child : children_) {
        if (child->name_ == childName) return child;
    }
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return top;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is set first because gameObject() dereferences it. Activation comes last, so awake
    // and onEnable run on a component that is already registered and attached.
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    if (Behaviour* behaviour = ref.asBehaviour()) {
        contactHooks_ |= behaviour->contactHooks();
        if ((behaviour->contactHooks() & TriggerStayHook) != 0) runtime_.physics().stayAnswererAdded();
        runtime_.registerBehaviour(*behaviour);
        if ((behaviour->frameHooks() & BecameInvisibleHook) != 0) visibilityListenerChanged(+1);
    }
    ref.onAttached();
    runtime_.refreshActivation(*this);
}

void GameObject::visibilityListenerChanged(int change) {
    const bool before = listensForVisibility();
    visibilityListeners_ += change;
    // Only crossing zero matters: 0 to 1 listeners updates the renderers, 1 to 2 returns here. The
    // count changes first because watchChanged asks the object again.
    if (before == listensForVisibility()) return;
    for (const auto& c : components_) {
        if (auto* renderer = dynamic_cast<Renderer*>(c.get())) runtime_.visibility().watchChanged(*renderer);
    }
}

void GameObject::removeComponent(Component& component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    // Ownership leaves the list before the runtime retires the component, so look-ups on this
    // object no longer find it by then.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    runtime_.retire(std::move(owned));
}

void GameObject::sendMessage(std::string_view message) {
    // A handler may add or remove components, so the receivers are listed beforehand: a behaviour
    // added meanwhile misses this message. Disabled behaviours still get it.
    std::vector<Behaviour*> receivers;
    for (const auto& c : components_) {
        if (Behaviour* b = c->asBehaviour()) receivers.push_back(b);
    }
    for (Behaviour* b : receivers) {
        if (!b->removed()) b->receive(message);
    }
}

}  // namespace motolane
