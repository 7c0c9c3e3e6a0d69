#pragma once

#include <cstddef>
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
    void add(GameObject& object, const std::string& key);
    // With dropEmpty, a list left empty goes too (for the key an object was renamed from).
    void remove(GameObject& object, const std::string& key, bool dropEmpty = false);
    // Objects filed under key, in creation order (empty when none).
    const std::vector<GameObject*>& under(std::string_view key) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> lists_;
    static const std::vector<GameObject*> none_;
};

}  // namespace motolane
