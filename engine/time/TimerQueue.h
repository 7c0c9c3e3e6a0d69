#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace motolane {

// Delayed and repeating calls on scaled game time. The heap orders small keys
// and the calls sit in a pool beside it, so a start and a firing cost
// O(log n) cheap swaps however many timers are pending.
class TimerQueue {
public:
    using Callback = std::function<void()>;

    // Calls fn at time due, then every period after (period <= 0: once), and
    // not in a pass for a frame before earliestFrame. The call is skipped and
    // the timer dropped once owner has expired.
    void schedule(double due, double period, std::weak_ptr<void> owner, Callback fn, std::uint64_t earliestFrame = 0);
    // Fires every timer due by now, in due order, first-come first among equals.
    // Timers started during the pass, and those held for a later frame, wait
    // for the next one; a repeating timer catches up on every period that
    // fell inside this pass.
    void fireDue(double now, std::uint64_t frame = UINT64_MAX);
    std::size_t pending() const { return heap_.size(); }
    void clear();

private:
    struct Key {
        double due;
        std::uint64_t order;
        std::uint32_t slot;
    };
    struct Later {
        bool operator()(const Key& a, const Key& b) const { return a.due != b.due ? a.due > b.due : a.order > b.order; }
    };
    struct Slot {
        double period = 0.0;
        std::uint64_t earliestFrame = 0;
        bool repeat = false;
        std::weak_ptr<void> owner;
        Callback fn;
    };

    void push(Key key);
    Key pop();
    std::uint32_t allocate();
    void release(std::uint32_t slot);

    std::vector<Key> heap_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Key> deferred_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace motolane
