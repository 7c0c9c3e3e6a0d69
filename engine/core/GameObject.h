#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/PresentationScope.h"
#include "engine/core/StepMotion.h"
#include "engine/core/Transform.h"

namespace motolane {

class Runtime;

// One object of a scene: a name, a tag, an active switch, a place in the
// hierarchy, a transform and its components. The runtime owns it.
class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Objects come and go with every passing vehicle: their blocks are reused.
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::give(block, size); }

    using Children = std::vector<GameObject*, PoolAllocator<GameObject*>>;
    using Components = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    const std::string& name() const { return name_; }
    void setName(std::string value);
    const std::string& tag() const { return tag_; }
    void setTag(std::string value);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool value);

    GameObject* parent() const { return parent_; }
    const Children& children() const { return children_; }
    // Keeps the world position and rotation unless worldStays is false.
    void setParent(GameObject* newParent, bool worldStays = true);
    GameObject* findChild(std::string_view childName) const;
    GameObject* root();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Runtime& runtime() const { return runtime_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Searches this object and its descendants, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // The same, added to a list the caller keeps, so a look-up in a ride allocates nothing.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    // Takes the component off at once: it leaves its systems before this returns.
    void removeComponent(Component& component);
    const Components& components() const { return components_; }

    // Delivers a by-name message to every behaviour of this object that answers it.
    void sendMessage(std::string_view message);

    void setSurvivesLoads(bool value) { survivesLoads_ = value; }
    bool survivesLoads() const { return survivesLoads_; }
    bool removed() const { return token_ == nullptr; }
    // Carries a behaviour that answers becameInvisible, so its renderers need a visibility test.
    bool listensForVisibility() const { return visibilityListeners_ > 0; }
    // Every contact hook a behaviour ever put on this object answers (a
    // superset of those answered now): reports for none of them skip the object.
    unsigned char contactHooks() const { return contactHooks_; }

    // Has the runtime visit this object at the next steps' record of motion
    // (its transform asks when it moves at the top of the hierarchy).
    void watchStepMotion();

    Handle<GameObject> handle() { return {this, token_}; }
    std::weak_ptr<int> token() const { return token_; }
    std::uint64_t id() const { return id_; }
    // Made inside a PresentationScope (or under such an object): it only dresses the picture.
    bool isPresentation() const { return id_ >= firstPresentationId; }

private:
    friend class Runtime;
    friend class StepMotion;
    void attach(std::unique_ptr<Component> component);
    void refreshHierarchyActivation();
    void collectSubtree(std::vector<GameObject*>& out);
    void visibilityListenerChanged(int change);

    Runtime& runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoads_ = false;
    GameObject* parent_ = nullptr;
    Children children_;
    Components components_;
    Transform transform_;
    std::shared_ptr<int> token_ = makePooledToken();
    std::uint64_t id_ = 0;
    // Where the runtime's list of objects holds it.
    std::size_t slot_ = 0;
    int visibilityListeners_ = 0;
    unsigned char contactHooks_ = 0;
    // The runtime's last activation pass that brought this object in line.
    std::uint64_t activationPass_ = 0;
    StepMotion::Record stepRecord_;
    // The runtime's lists of objects of this name and of this tag, which hold it.
    ObjectIndex::List* nameList_ = nullptr;
    ObjectIndex::List* tagList_ = nullptr;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        ref.frameHooks_ = Behaviour::frameHooksOf<T>();
        ref.contactHooks_ = Behaviour::contactHooksOf<T>();
    }
    attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (GameObject* child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    getComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    for (GameObject* child : children_) child->getComponentsInChildren(found, includeInactive);
}

}  // namespace motolane
