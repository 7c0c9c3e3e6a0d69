/*
 * Checks that the engine works out from a behaviour's class which hooks it overrides, and that
 * frame hooks run accordingly. The result is a bit mask per class, one for frame hooks and one for
 * contact reports, and instances carry the same masks. The small structs cover own overrides,
 * inherited ones, a mixture of both and none at all. The counting ones are then ticked to show
 * that the hooks really run.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

struct Counting : Behaviour {
    int fixed = 0;
    int updates = 0;
    int late = 0;
    void fixedUpdate() override { ++fixed; }
    void update() override { ++updates; }
    void lateUpdate() override { ++late; }
};

// Calls the base hooks, as a subclass that extends its parent's step does.
struct CallsBase : Counting {
    // Reaching the empty base hook must not be taken to mean that the class has no hook of its
    // own, or counting would stop after the first frame.
    void fixedUpdate() override {
        Counting::fixedUpdate();
        Behaviour::fixedUpdate();
    }
    void update() override {
        Counting::update();
        Behaviour::update();
    }
    void lateUpdate() override {
        Counting::lateUpdate();
        Behaviour::lateUpdate();
    }
};

// Overrides nothing itself: inherits its parent's hooks.
struct Inherits : Counting {};

struct UpdateOnly : Behaviour {
    void update() override {}
};

// It overrides a hook, but start is not called per frame, so its frame mask is still 0.
struct NoFrameHooks : Behaviour {
    void start() override {}
};

struct StaysAndCrashes : Behaviour {
    void onTriggerStay(Collider& /*other*/) override {}
    void onCollisionEnter(const Collision& /*collision*/) override {}
};

// Its mask must join the two hooks of its parent with its own, giving three bits.
struct InheritsContacts : StaysAndCrashes {
    void onTriggerExit(Collider& /*other*/) override {}
};

}  // namespace

TEST(FrameHooks, TheClassSwitchesOnTheHooksItOverrides) {
    EXPECT_EQ(Behaviour::frameHooksOf<NoFrameHooks>(), 0);
    EXPECT_EQ(Behaviour::frameHooksOf<UpdateOnly>(), UpdateHook);
    EXPECT_EQ(Behaviour::frameHooksOf<Inherits>(), FixedUpdateHook | UpdateHook | LateUpdateHook);
    Runtime runtime;
    // The class query needs no instance; this checks that an added component reports the same
    // mask.
    EXPECT_EQ(runtime.createObject("a").addComponent<UpdateOnly>().frameHooks(), UpdateHook);
}

TEST(FrameHooks, ContactReportsAreSwitchedOnByTheHooksTheClassOverrides) {
    EXPECT_EQ(Behaviour::contactHooksOf<NoFrameHooks>(), 0);
    EXPECT_EQ(Behaviour::contactHooksOf<StaysAndCrashes>(), TriggerStayHook | CollisionEnterHook);
    EXPECT_EQ(Behaviour::contactHooksOf<InheritsContacts>(), TriggerStayHook | TriggerExitHook | CollisionEnterHook);
    Runtime runtime;
    EXPECT_EQ(runtime.createObject("a").addComponent<StaysAndCrashes>().contactHooks(),
              TriggerStayHook | CollisionEnterHook);
}

TEST(FrameHooks, HooksThatCallTheBaseOneKeepRunningEveryFrame) {
    Runtime runtime;
    CallsBase& calls = runtime.createObject("calls").addComponent<CallsBase>();
    Inherits& inherits = runtime.createObject("inherits").addComponent<Inherits>();
    // 0.02 s frames: one physics step each.
    for (int i = 0; i < 10; ++i) runtime.tick(Runtime::physicsStep);
    // A braced list needs a single element type, so both pointers are cast to the shared parent.
    for (const Counting* b : {static_cast<Counting*>(&calls), static_cast<Counting*>(&inherits)}) {
        EXPECT_EQ(b->fixed, 10);
        EXPECT_EQ(b->updates, 10);
        EXPECT_EQ(b->late, 10);
    }
}

TEST(FrameHooks, RunOnlyWhileEnabledOnAnActiveObject) {
    Runtime runtime;
    GameObject& object = runtime.createObject("o");
    Counting& b = object.addComponent<Counting>();
    runtime.tick(Runtime::physicsStep);
    // Four ticks follow one another, but the second finds the behaviour disabled and the third
    // finds its object inactive. Only the first and the last count, hence 2 for each hook.
    b.setEnabled(false);
    runtime.tick(Runtime::physicsStep);
    b.setEnabled(true);
    object.setActive(false);
    runtime.tick(Runtime::physicsStep);
    object.setActive(true);
    runtime.tick(Runtime::physicsStep);
    EXPECT_EQ(b.fixed, 2);
    EXPECT_EQ(b.updates, 2);
    EXPECT_EQ(b.late, 2);
}
