#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace motolane {

class GameObject;

// Live objects filed by one of their keys (name or tag), each list in creation
// order, so "the first active object with this name" costs a hash and a short
// walk instead of a pass over the whole scene.
class ObjectIndex {
public:
    // An object of the list by its id; a removed one leaves a hole (a null
    // object) until holes are half the list, so that removing the objects of
    // a long list one by one, oldest first, does not shift the rest each time.
    struct Entry {
        std::uint64_t id;
        GameObject* object;
    };
    struct Part {
        std::vector<Entry> entries;
        std::size_t holes = 0;
        bool empty() const { return entries.size() == holes; }
    };
    // Objects of the game, then those that only dress the picture: each part
    // in creation order, and every object of the first made before (an id
    // below) any of the second, so a new object of either joins at the end of
    // its part instead of in the middle of the list.
    struct List {
        std::array<Part, 2> parts;
        bool empty() const { return parts[0].empty() && parts[1].empty(); }
    };

    // The list the object went into: it stays where it is while it holds an
    // object, so a removal need not look the key up again.
    List* add(GameObject& object, const std::string& key);
    void remove(GameObject& object, List& list);
    // With dropEmpty, a list left empty goes too (for the key an object was renamed from).
    void remove(GameObject& object, const std::string& key, bool dropEmpty = false);
    // Objects filed under key, in creation order part after part, holes included (empty when none).
    const List& under(std::string_view key) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, List, Hash, std::equal_to<>> lists_;
    static const List none_;
};

}  // namespace motolane
