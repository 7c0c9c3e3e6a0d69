#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PoolAllocator.h"
#include "engine/time/Routine.h"

namespace motolane {

class Collider;
struct Collision;

// The per-frame hooks, as bits of a set; becameInvisible counts among them,
// as only renderers whose object listens for it need a visibility test.
enum FrameHook : unsigned char { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4, BecameInvisibleHook = 8 };

// The hooks that contact reports call, as bits of a set: a report passes over
// the behaviours of its object that answer none of it.
enum ContactHook : unsigned char {
    TriggerEnterHook = 1,
    TriggerStayHook = 2,
    TriggerExitHook = 4,
    CollisionEnterHook = 8,
    CollisionExitHook = 16,
    EveryContactHook = 31
};

// A component with the game's hooks. Every hook is optional; the runtime calls
// them only while the behaviour is enabled and its object active in the
// hierarchy, in the order the behaviours were created.
//
// The per-frame hooks are switched on by the class: addComponent<T> reads at
// compile time which of fixedUpdate, update, lateUpdate and becameInvisible T
// (or a class between it and Behaviour) overrides, and the frame loop calls
// only those. A hook that calls the base one stays on. The hooks are public.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    Behaviour* asBehaviour() final { return this; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void becameInvisible() {}

    // Calls fn once after delay seconds of scaled time.
    void invoke(std::function<void()> fn, float delay);
    // Calls fn after firstDelay and then every period; a period of 0 means a single call.
    void invokeRepeating(std::function<void()> fn, float firstDelay, float period);
    // Runs the routine's first step now; later steps resume after its waits.
    void startRoutine(std::string name, Routine routine);
    void startRoutine(Routine routine) { startRoutine({}, std::move(routine)); }
    // Ends every routine of this behaviour that carries the name.
    void stopRoutines(std::string_view name);
    void stopAllRoutines();
    std::size_t runningRoutines() const;

    // Registers the answer to a by-name message.
    void answer(std::string name, std::function<void()> handler);
    bool receive(std::string_view message);

    // The per-frame hooks the frame loop calls for this behaviour.
    unsigned char frameHooks() const { return frameHooks_; }

    template <class T>
    static constexpr unsigned char frameHooksOf() {
        unsigned char hooks = 0;
        if (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>) hooks |= FixedUpdateHook;
        if (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) hooks |= UpdateHook;
        if (!std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>) hooks |= LateUpdateHook;
        if (!std::is_same_v<decltype(&T::becameInvisible), void (Behaviour::*)()>) hooks |= BecameInvisibleHook;
        return hooks;
    }

    // The contact hooks reports call for this behaviour, read from the class
    // the same way.
    unsigned char contactHooks() const { return contactHooks_; }

    template <class T>
    static constexpr unsigned char contactHooksOf() {
        using OnCollider = void (Behaviour::*)(Collider&);
        using OnCollision = void (Behaviour::*)(const Collision&);
        unsigned char hooks = 0;
        if (!std::is_same_v<decltype(&T::onTriggerEnter), OnCollider>) hooks |= TriggerEnterHook;
        if (!std::is_same_v<decltype(&T::onTriggerStay), OnCollider>) hooks |= TriggerStayHook;
        if (!std::is_same_v<decltype(&T::onTriggerExit), OnCollider>) hooks |= TriggerExitHook;
        if (!std::is_same_v<decltype(&T::onCollisionEnter), OnCollision>) hooks |= CollisionEnterHook;
        if (!std::is_same_v<decltype(&T::onCollisionExit), OnCollision>) hooks |= CollisionExitHook;
        return hooks;
    }

protected:
    Behaviour();

private:
    friend class Runtime;
    friend class GameObject;
    friend struct WaitSeconds;
    void refreshActivation() override;
    void runActivationHooks();
    // Enabled on an active object with onEnable run: what the frame loop asks,
    // kept as a flag so the loop need not walk to the object for it.
    bool takesPart() const { return enabledHookDone_; }

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<std::pair<std::string, std::function<void()>>,
                PoolAllocator<std::pair<std::string, std::function<void()>>>>
        answers_;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookDone_ = false;
    // Where the runtime's list of each per-frame hook holds it.
    std::array<std::size_t, 3> registryIndex_{};
    unsigned char frameHooks_ = 0;
    unsigned char contactHooks_ = EveryContactHook;

    void resumeRoutine(RoutineState& state);
    void eraseRoutine(RoutineState& state);
    template <class Matches>
    void stopRoutinesWhere(Matches matches);
};

}  // namespace motolane
