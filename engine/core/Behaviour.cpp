#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() = default;

void Behaviour::invoke(std::function<void()> fn, float delay) {
    Runtime& rt = runtime();
    rt.timers().schedule(rt.preciseTime() + delay, 0.0, token(), std::move(fn));
}

void Behaviour::invokeRepeating(std::function<void()> fn, float firstDelay, float period) {
    Runtime& rt = runtime();
    rt.timers().schedule(rt.preciseTime() + firstDelay, period, token(), std::move(fn));
}

void Behaviour::startRoutine(std::string name, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    // A routine cannot run on an object that is not active; it ends unstarted.
    if (!gameObject().activeInHierarchy()) {
        handle.destroy();
        return;
    }
    auto state = std::make_unique<RoutineState>(handle, std::move(name), &runtime(), this);
    handle.promise().state = state.get();
    RoutineState& ref = *state;
    routines_.push_back(std::move(state));
    resumeRoutine(ref);
}

void Behaviour::resumeRoutine(RoutineState& state) {
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done() || state.stopRequested) eraseRoutine(state);
}

void Behaviour::eraseRoutine(RoutineState& state) {
    // A routine that stops itself mid-step is erased once that step returns.
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& r) { return r.get() == &state; });
    if (it != routines_.end()) routines_.erase(it);
}

void Behaviour::stopRoutines(std::string_view name) {
    stopRoutinesWhere([name](const RoutineState& r) { return r.name == name; });
}

void Behaviour::stopAllRoutines() {
    stopRoutinesWhere([](const RoutineState&) { return true; });
}

template <class Matches>
void Behaviour::stopRoutinesWhere(Matches matches) {
    // One pass: a routine in the middle of its step (it stops itself or its
    // kin) is only marked, and goes once that step returns.
    std::erase_if(routines_, [&](const std::unique_ptr<RoutineState>& r) {
        if (!matches(*r)) return false;
        if (!r->running) return true;
        r->stopRequested = true;
        return false;
    });
}

std::size_t Behaviour::runningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->stopRequested; }));
}

void Behaviour::answer(std::string name, std::function<void()> handler) {
    answers_.emplace_back(std::move(name), std::move(handler));
}

bool Behaviour::receive(std::string_view message) {
    bool answered = false;
    for (auto& [name, handler] : answers_) {
        if (name == message) {
            handler();
            answered = true;
        }
    }
    return answered;
}

void Behaviour::refreshActivation() {
    if (removed()) return;
    if (!gameObject().activeInHierarchy()) stopAllRoutines();
    runActivationHooks();
}

void Behaviour::runActivationHooks() {
    const bool objectActive = gameObject().activeInHierarchy();
    if (objectActive && !awoken_) {
        awoken_ = true;
        awake();
    }
    const bool shouldBeEnabled = awoken_ && enabled() && gameObject().activeInHierarchy() && !removed();
    if (shouldBeEnabled && !enabledHookDone_) {
        enabledHookDone_ = true;
        if (!started_) runtime().startBecameDue();
        onEnable();
    } else if (!shouldBeEnabled && enabledHookDone_) {
        enabledHookDone_ = false;
        onDisable();
    }
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    RoutineState* state = handle.promise().state;
    Runtime& rt = *state->runtime;
    std::weak_ptr<int> alive = state->alive;
    // Never in the frame that is running: a wait of 0 started from an update
    // would otherwise fall due in this frame's own timer pass.
    rt.timers().schedule(
        rt.preciseTime() + static_cast<double>(seconds), 0.0, alive,
        [state, alive] {
            if (alive.expired()) return;
            state->owner->resumeRoutine(*state);
        },
        rt.frameCount() + 1);
}

}  // namespace motolane
