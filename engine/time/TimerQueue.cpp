#include "engine/time/TimerQueue.h"

#include <algorithm>

namespace motolane {

void TimerQueue::schedule(double due, double period, std::weak_ptr<void> owner, Callback fn) {
    push(Entry{due, nextOrder_++, period, false, std::move(owner), std::move(fn)});
}

void TimerQueue::push(Entry entry) {
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

TimerQueue::Entry TimerQueue::pop() {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    return entry;
}

void TimerQueue::fireDue(double now) {
    const std::uint64_t startedBefore = nextOrder_;
    std::vector<Entry> deferred;
    while (!heap_.empty() && heap_.front().due <= now) {
        Entry entry = pop();
        if (entry.owner.expired()) continue;
        if (entry.order >= startedBefore && !entry.repeat) {
            deferred.push_back(std::move(entry));
            continue;
        }
        // Copy the call first: it may start timers that grow the heap.
        Callback fn = entry.fn;
        if (entry.period > 0.0) {
            entry.due += entry.period;
            entry.order = nextOrder_++;
            entry.repeat = true;
            push(std::move(entry));
        }
        fn();
    }
    for (Entry& entry : deferred) push(std::move(entry));
}

}  // namespace motolane
