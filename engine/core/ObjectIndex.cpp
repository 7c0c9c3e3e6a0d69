#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace motolane {

const ObjectIndex::List ObjectIndex::none_;

namespace {

bool madeBefore(const ObjectIndex::Entry& a, std::uint64_t id) { return a.id < id; }
bool madeAfter(std::uint64_t id, const ObjectIndex::Entry& a) { return id < a.id; }
// Holes are let stand until there are this many and they are half the list.
constexpr std::size_t fewestHolesToClose = 16;

}  // namespace

ObjectIndex::List* ObjectIndex::add(GameObject& object, const std::string& key) {
    List& list = lists_[key];
    std::vector<Entry>& entries = list.parts[object.isPresentation() ? 1 : 0].entries;
    // New objects come last; only a renamed old one lands in the middle.
    if (entries.empty() || entries.back().id < object.id()) {
        entries.push_back({object.id(), &object});
    } else {
        entries.insert(std::upper_bound(entries.begin(), entries.end(), object.id(), madeAfter),
                       {object.id(), &object});
    }
    return &list;
}

void ObjectIndex::remove(GameObject& object, List& list) {
    Part& part = list.parts[object.isPresentation() ? 1 : 0];
    std::vector<Entry>& entries = part.entries;
    const auto at = std::lower_bound(entries.begin(), entries.end(), object.id(), madeBefore);
    if (at == entries.end() || at->object != &object) return;
    at->object = nullptr;
    ++part.holes;
    if (part.holes == entries.size()) {
        entries.clear();
        part.holes = 0;
    } else if (part.holes >= fewestHolesToClose && part.holes * 2 >= entries.size()) {
        std::erase_if(entries, [](const Entry& e) { return e.object == nullptr; });
        part.holes = 0;
    }
}

void ObjectIndex::remove(GameObject& object, const std::string& key, bool dropEmpty) {
    auto found = lists_.find(key);
    if (found == lists_.end()) return;
    List& list = found->second;
    remove(object, list);
    // The list stays, empty, for the next copy of the same name, unless the
    // name was left by a rename: the road's blocks take a new number each
    // time, and a day's ride would keep a list for every number ever used.
    if (dropEmpty && list.empty()) lists_.erase(found);
}

const ObjectIndex::List& ObjectIndex::under(std::string_view key) const {
    const auto found = lists_.find(key);
    return found != lists_.end() ? found->second : none_;
}

}  // namespace motolane
