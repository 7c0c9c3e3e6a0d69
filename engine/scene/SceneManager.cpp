/*
 * Keeps the ordered scene list and separates asking for a load from carrying it out. Both load
 * overloads only record an index, and a later request before the switch replaces an earlier one.
 * beginPendingLoad then makes that index active and hands back its builder, and notifySceneChanged
 * calls the listeners whose owners still live.
 */
#include "engine/scene/SceneManager.h"

#include <utility>

namespace motolane {

void SceneManager::add(std::string name, Builder builder) { scenes_.push_back({std::move(name), std::move(builder)}); }

bool SceneManager::load(int index) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return false;
    pending_ = index;
    return true;
}

bool SceneManager::load(std::string_view name) {
    const int index = indexOf(name);
    return index >= 0 && load(index);
}

int SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        // An empty name never matches, and among duplicate names the lowest index wins.
        if (!name.empty() && scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& SceneManager::activeName() const {
    static const std::string none;
    return activeIndex_ >= 0 ? scenes_[static_cast<std::size_t>(activeIndex_)].name : none;
}

const SceneManager::Builder* SceneManager::beginPendingLoad() {
    if (!pending_) return nullptr;
    activeIndex_ = *pending_;
    pending_.reset();
    // The pointer leads into scenes_, so adding a scene can invalidate it.
    return &scenes_[static_cast<std::size_t>(activeIndex_)].builder;
}

void SceneManager::whenSceneChanges(std::weak_ptr<int> owner, std::function<void()> fn) {
    sceneChangeListeners_.push_back({std::move(owner), std::move(fn)});
}

void SceneManager::notifySceneChanged() {
    std::erase_if(sceneChangeListeners_, [](const Listener& l) { return l.owner.expired(); });
    // A snapshot: a listener may add another.
    const std::vector<Listener> snapshot = sceneChangeListeners_;
    for (const Listener& listener : snapshot) {
        // Checked again because an earlier listener in this pass may have destroyed this one's
        // owner.
        if (!listener.owner.expired()) listener.fn();
    }
}

}  // namespace motolane
