/*
 * Keeps callbacks in joining order and clears out those whose owner is gone before each join and
 * each raise.
 */
#include "game/state/BikeEvent.h"

#include <utility>

namespace motolane {

void BikeEvent::listen(Handle<Component> owner, std::function<void()> call) {
    dropTheGone();
    listeners_.push_back({std::move(owner), std::move(call)});
}

void BikeEvent::listen(std::function<void()> call) {
    dropTheGone();
    listeners_.push_back({std::nullopt, std::move(call)});
}

void BikeEvent::raise() {
    dropTheGone();
    // A copy, so a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const Listener& listener : listeners) {
        // Asked again although the list was just purged: an earlier listener in this same raise
        // may have destroyed the owner.
        if (listener.alive() && listener.call) listener.call();
    }
}

void BikeEvent::dropTheGone() {
    std::erase_if(listeners_, [](const Listener& l) { return !l.alive(); });
}

}  // namespace motolane
