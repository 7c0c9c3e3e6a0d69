#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"

namespace motolane {

class Component;

// An event of the rider's bike that lasts the whole session while its
// listeners come and go with the scenes: a listener that joined with a
// component is skipped and dropped once that component is gone, so the list
// holds the listeners still alive, however many rides there have been.
class BikeEvent {
public:
    // Listens for as long as `owner` exists.
    void listen(Handle<Component> owner, std::function<void()> call);
    // Listens for the rest of the session.
    void listen(std::function<void()> call);
    // Calls every listener still alive, in the order they joined. A listener
    // may join or leave meanwhile: it takes effect from the next raise.
    void raise();
    std::size_t listeners() const { return listeners_.size(); }

private:
    struct Listener {
        std::optional<Handle<Component>> owner;
        std::function<void()> call;
        bool alive() const { return !owner || owner->get() != nullptr; }
    };
    void dropTheGone();

    std::vector<Listener> listeners_;
};

}  // namespace motolane
