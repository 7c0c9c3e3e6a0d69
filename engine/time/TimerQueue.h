#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace motolane {

// Delayed and repeating calls on scaled game time, kept in a binary heap so a
// start and a firing cost O(log n) however many are pending.
class TimerQueue {
public:
    using Callback = std::function<void()>;

    // Calls fn at time due, then every period after (period <= 0: once). The
    // call is skipped and the timer dropped once owner has expired.
    void schedule(double due, double period, std::weak_ptr<void> owner, Callback fn);
    // Fires every timer due by now, in due order, first-come first among equals.
    // Timers started during the pass wait for the next one; a repeating timer
    // catches up on every period that fell inside this pass.
    void fireDue(double now);
    std::size_t pending() const { return heap_.size(); }
    void clear() { heap_.clear(); }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        double period;
        bool repeat;
        std::weak_ptr<void> owner;
        Callback fn;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };

    void push(Entry entry);
    Entry pop();

    std::vector<Entry> heap_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace motolane
