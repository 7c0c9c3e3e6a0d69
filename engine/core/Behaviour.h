#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace motolane {

class Collider;
struct Collision;

// A component with the game's hooks. Every hook is optional; the runtime calls
// them only while the behaviour is enabled and its object active in the
// hierarchy, in the order the behaviours were created.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The per-frame hooks' own bodies note that they were not overridden, so
    // the runtime stops calling them: an idle hook then costs a flag test.
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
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
    std::vector<std::pair<std::string, std::function<void()>>> answers_;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookDone_ = false;
    std::size_t registryIndex_ = 0;
    enum IdleHook : unsigned char { IdleFixedUpdate = 1, IdleUpdate = 2, IdleLateUpdate = 4 };
    unsigned char idleHooks_ = 0;

    void resumeRoutine(RoutineState& state);
    void eraseRoutine(RoutineState& state);
};

}  // namespace motolane
