#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace motolane {

// The handlers wired to one event of a UI element. A handler added with an
// owner component is dropped once that component is removed, so a scene can
// wire a behaviour's method without the element outliving it dangerously.
template <class... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { entries_.push_back({std::move(handler), {}, false}); }
    void add(const Component& owner, Handler handler) { entries_.push_back({std::move(handler), owner.token(), true}); }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    // Calls a snapshot of the handlers: a handler may add others or remove the
    // element itself without upsetting the loop.
    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (entry.bound && entry.owner.expired()) continue;
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        Handler handler;
        std::weak_ptr<int> owner;
        bool bound = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace motolane
