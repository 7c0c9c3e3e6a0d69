#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace motolane {

class Behaviour;
class Runtime;
struct RoutineState;

// The return type of a routine: a coroutine that waits in seconds of scaled
// game time with `co_await wait(s)`. A behaviour runs it with startRoutine.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// A running routine, owned by its behaviour.
struct RoutineState {
    Routine::Handle handle;
    std::string name;
    Runtime* runtime = nullptr;
    Behaviour* owner = nullptr;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool running = false;
    bool stopRequested = false;

    RoutineState(Routine::Handle h, std::string n, Runtime* r, Behaviour* o)
        : handle(h), name(std::move(n)), runtime(r), owner(o) {}
    ~RoutineState() {
        if (handle) handle.destroy();
    }
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
};

// Awaiting this suspends the routine for the given seconds of scaled time; a
// wait of 0 resumes in the next frame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return WaitSeconds{seconds}; }

}  // namespace motolane
