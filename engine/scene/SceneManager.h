#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motolane {

class Runtime;

// The build list: scenes by index and by name. A load is only a request; the
// runtime carries it out at the end of the frame.
class SceneManager {
public:
    using Builder = std::function<void(Runtime&)>;

    // Adds a scene at the next build index.
    void add(std::string name, Builder builder);
    std::size_t count() const { return scenes_.size(); }

    // Unknown indexes and names are ignored; they return false.
    bool load(int index);
    bool load(std::string_view name);

    int activeIndex() const { return activeIndex_; }
    const std::string& activeName() const;
    std::optional<int> pendingLoad() const { return pending_; }
    int indexOf(std::string_view name) const;

    // Calls fn at every load, once the old scene has gone and before the new
    // one is built; dropped once the owner's token expires.
    void whenSceneChanges(std::weak_ptr<int> owner, std::function<void()> fn);

private:
    friend class Runtime;
    struct Entry {
        std::string name;
        Builder builder;
    };
    // Called by the runtime: takes the pending load and marks it active.
    const Builder* beginPendingLoad();
    void notifySceneChanged();

    std::vector<Entry> scenes_;
    int activeIndex_ = -1;
    std::optional<int> pending_;
    struct Listener {
        std::weak_ptr<int> owner;
        std::function<void()> fn;
    };
    std::vector<Listener> sceneChangeListeners_;
};

}  // namespace motolane
