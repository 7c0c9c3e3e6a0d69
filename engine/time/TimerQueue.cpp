/*
 * Runs callbacks once their due time has come, using a heap of small keys that point into a pool
 * of reusable slots. schedule fills a slot and pushes its key; fireDue pops the due keys, drops
 * those whose owner has expired, and calls the rest. A slot stays taken while its key is queued
 * and is released before a one-shot call or when its owner is gone.
 */
#include "engine/time/TimerQueue.h"

#include <algorithm>

namespace motolane {

void TimerQueue::schedule(double due, double period, std::weak_ptr<void> owner, Callback fn,
                          std::uint64_t earliestFrame) {
    const std::uint32_t slot = allocate();
    Slot& s = slots_[slot];
    s.period = period;
    s.earliestFrame = earliestFrame;
    s.repeat = false;
    s.owner = std::move(owner);
    s.fn = std::move(fn);
    push(Key{due, nextOrder_++, slot});
}

std::uint32_t TimerQueue::allocate() {
    if (!freeSlots_.empty()) {
        const std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void TimerQueue::release(std::uint32_t slot) {
    slots_[slot].fn = nullptr;
    slots_[slot].owner.reset();
    freeSlots_.push_back(slot);
}

void TimerQueue::push(Key key) {
    heap_.push_back(key);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

TimerQueue::Key TimerQueue::pop() {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    const Key key = heap_.back();
    heap_.pop_back();
    return key;
}

void TimerQueue::clear() {
    heap_.clear();
    slots_.clear();
    freeSlots_.clear();
}

void TimerQueue::fireDue(double now, std::uint64_t frame) {
    // Orders from here on belong to keys pushed during this pass.
    const std::uint64_t startedBefore = nextOrder_;
    // Kept between passes so that a pass allocates nothing once warm.
    std::vector<Key> deferred;
    deferred.swap(deferred_);
    deferred.clear();
    while (!heap_.empty() && heap_.front().due <= now) {
        Key key = pop();
        Slot& slot = slots_[key.slot];
        if (slot.owner.expired()) {
            release(key.slot);
            continue;
        }
        if ((key.order >= startedBefore && !slot.repeat) || slot.earliestFrame > frame) {
            // Set aside rather than pushed back, or the loop would pop the same due key again
            // without end. A timer started by a callback thus waits for a later pass, even with no
            // delay.
            deferred.push_back(key);
            continue;
        }
        if (slot.period > 0.0) {
            slot.repeat = true;
            // Copy the call first: it may start timers that grow the pool.
            Callback fn = slot.fn;
            // Counted from the due time, not from now, so no drift builds up and missed periods
            // are caught up: due 1.0 with period 0.5 at now 2.1 fires for 1.0, 1.5 and 2.0,
            // leaving 2.5 queued.
            push(Key{key.due + slot.period, nextOrder_++, key.slot});
            fn();
        } else {
            Callback fn = std::move(slot.fn);
            // Released before the call, so the callback can reuse the slot for a timer of its own.
            release(key.slot);
            fn();
        }
    }
    for (const Key& key : deferred) push(key);
    deferred.clear();
    deferred_.swap(deferred);
}

}  // namespace motolane
