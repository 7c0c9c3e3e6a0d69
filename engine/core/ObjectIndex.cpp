#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace motolane {

const std::vector<GameObject*> ObjectIndex::none_;

namespace {

bool madeBefore(const GameObject* a, const GameObject* b) { return a->id() < b->id(); }

}  // namespace

void ObjectIndex::add(GameObject& object, const std::string& key) {
    std::vector<GameObject*>& list = lists_[key];
    // New objects come last; only a renamed old one lands in the middle.
    if (list.empty() || madeBefore(list.back(), &object)) {
        list.push_back(&object);
    } else {
        list.insert(std::upper_bound(list.begin(), list.end(), &object, madeBefore), &object);
    }
}

void ObjectIndex::remove(GameObject& object, const std::string& key, bool dropEmpty) {
    auto found = lists_.find(key);
    if (found == lists_.end()) return;
    std::vector<GameObject*>& list = found->second;
    const auto at = std::lower_bound(list.begin(), list.end(), &object, madeBefore);
    if (at != list.end() && *at == &object) list.erase(at);
    // The list stays, empty, for the next copy of the same name, unless the
    // name was left by a rename: the road's blocks take a new number each
    // time, and a day's ride would keep a list for every number ever used.
    if (dropEmpty && list.empty()) lists_.erase(found);
}

const std::vector<GameObject*>& ObjectIndex::under(std::string_view key) const {
    const auto found = lists_.find(key);
    return found != lists_.end() ? found->second : none_;
}

}  // namespace motolane
