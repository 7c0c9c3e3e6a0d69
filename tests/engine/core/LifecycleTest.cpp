/*
 * Checks the order in which behaviours get their hooks, and how objects are found and sent
 * messages. Recorders write each hook into a shared journal as "name.hook", and the tests compare
 * that journal after a few ticks. Awake and onEnable come first, start waits for a frame, and then
 * fixedUpdate, update and lateUpdate follow in that order. Objects made by a running update,
 * inactive objects and scene builds each shift when those first hooks run. The journal must
 * outlive the runtime, so it is declared first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "tests/support/HookRecorder.h"

using namespace motolane;
using motolane::testing::HookRecorder;

namespace {

constexpr double frame = 1.0 / 60;

// The frame hooks of one recorder, leaving out physics steps, whose count depends on the frame time.
std::vector<std::string> only(const std::vector<std::string>& journal, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                 [&](const std::string& s) { return s.starts_with(prefix) && !s.ends_with(".fixedUpdate"); });
    return out;
}

// Spawns a copy of a recorder during its first update.
class Spawner : public Behaviour {
public:
    Spawner(std::vector<std::string>& journal) : journal_(journal) {}
    void update() override {
        if (spawned_) return;
        // Update runs every frame; the flag keeps it to a single copy.
        spawned_ = true;
        Template copy{"copy", [this](Runtime& rt) -> GameObject& {
                          GameObject& o = rt.createObject("copy");
                          o.addComponent<HookRecorder>(journal_, "copy");
                          return o;
                      }};
        runtime().instantiate(copy);
        // Marks the moment instantiate returned: entries before this one were written inside that
        // call.
        journal_.push_back("spawner.instantiated");
    }

private:
    std::vector<std::string>& journal_;
    bool spawned_ = false;
};

}  // namespace

TEST(Lifecycle, SceneObjectGetsHooksInContractOrder) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& object = runtime.createObject("a");
    object.addComponent<HookRecorder>(journal, "a");
    // 0.03 s holds one physics step: fixedUpdate comes first, after start.
    runtime.tick(0.03);
    // The first tick held only one step, so a step is longer than 0.015 s and 0.011 s alone cannot
    // hold one. The second fixedUpdate shows that time left over from one tick counts towards the
    // next.
    runtime.tick(0.011);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.onEnable", "a.start", "a.fixedUpdate", "a.update",
                                                 "a.lateUpdate", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST(Lifecycle, CopyMadeDuringFrameIsAwakeAtOnceAndStartsNextFrame) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    runtime.createObject("spawner").addComponent<Spawner>(journal);
    runtime.tick(frame);
    // The whole journal is compared, so this also proves that the copy got no start or update in
    // the frame that made it.
    EXPECT_EQ(journal, (std::vector<std::string>{"copy.awake", "copy.onEnable", "spawner.instantiated"}));
    runtime.tick(frame);
    // The prefix leaves out the spawner's own entry, which is still in the journal.
    EXPECT_EQ(only(journal, "copy."), (std::vector<std::string>{"copy.awake", "copy.onEnable", "copy.start",
                                                                "copy.update", "copy.lateUpdate"}));
}

TEST(Lifecycle, InactiveObjectGetsNoHooksUntilActivatedAndStartsOnce) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& object = runtime.createObject("late");
    // Switched off before the recorder is added, since on an active object awake could run
    // straight away.
    object.setActive(false);
    object.addComponent<HookRecorder>(journal, "late");
    runtime.tick(frame);
    EXPECT_TRUE(journal.empty());

    object.setActive(true);
    runtime.tick(frame);
    object.setActive(false);
    runtime.tick(frame);
    object.setActive(true);
    runtime.tick(frame);
    // The second activation brings onEnable again but neither awake nor start; those two run once
    // in a behaviour's life.
    EXPECT_EQ(only(journal, "late."),
              (std::vector<std::string>{"late.awake", "late.onEnable", "late.start", "late.update", "late.lateUpdate",
                                        "late.onDisable", "late.onEnable", "late.update", "late.lateUpdate"}));
}

TEST(Lifecycle, DeactivatingParentSilencesChildren) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& parent = runtime.createObject("parent");
    GameObject& child = runtime.createObject("child", &parent);
    child.addComponent<HookRecorder>(journal, "child");
    runtime.tick(frame);
    // Drops the hooks of the first frame, so that only the effect of the deactivation is compared.
    journal.clear();
    parent.setActive(false);
    runtime.tick(frame);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; only the state that takes its parents into account
    // changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"child.onDisable"});
}

TEST(Lifecycle, SceneBuildLetsAwakeFindObjectsBuiltLater) {
    // A behaviour that looks up a later object at awake, as the game's do.
    struct Finder : Behaviour {
        bool found = false;
        void awake() override { found = runtime().find("later") != nullptr; }
    };
    Runtime runtime;
    Finder* finder = nullptr;
    // Finder is added before "later" exists, so its awake can only succeed if it waits until the
    // whole build function has run.
    runtime.scenes().add("only", [&](Runtime& rt) {
        finder = &rt.createObject("first").addComponent<Finder>();
        rt.createObject("later");
    });
    runtime.loadSceneNow(0);
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->found);
}

TEST(Messages, ReachAnsweringBehavioursAndAreIgnoredOtherwise) {
    struct Stopper : Behaviour {
        int stops = 0;
        Stopper() {
            // The answer is registered in the constructor, so it is there before any hook runs.
            answer("StopCar", [this] { ++stops; });
        }
    };
    Runtime runtime;
    GameObject& car = runtime.createObject("car");
    auto& stopper = car.addComponent<Stopper>();
    car.sendMessage("StopCar");
    car.sendMessage("Unknown");
    // This object has no behaviour to answer, and the message must not reach the car: the count
    // stays at 1.
    runtime.createObject("nobody").sendMessage("StopCar");
    EXPECT_EQ(stopper.stops, 1);
}

TEST(Lookups, ByTagNameAndChildSkipInactiveObjects) {
    Runtime runtime;
    GameObject& bike = runtime.createObject("small_truck");
    bike.setTag("Player");
    GameObject& effect = runtime.createObject("Effect", &bike);
    GameObject& hidden = runtime.createObject("small_truck");
    hidden.setTag("Player");
    hidden.setActive(false);
    runtime.createObject("car").setTag("trafficCar");
    runtime.createObject("car2").setTag("trafficCar");

    EXPECT_EQ(runtime.findWithTag("Player"), &bike);
    // A tag has to match in full; the start of one is not enough.
    EXPECT_EQ(runtime.findWithTag("Playe"), nullptr);
    EXPECT_EQ(runtime.findAllWithTag("trafficCar").size(), 2u);
    // Two objects share this name and tag, but the second is inactive and passed over.
    EXPECT_EQ(runtime.find("small_truck"), &bike);
    EXPECT_EQ(bike.findChild("Effect"), &effect);
    EXPECT_EQ(bike.findChild("Missing"), nullptr);
    // Both objects tagged Player are inactive now, so the lookup has nothing left to return.
    bike.setActive(false);
    EXPECT_EQ(runtime.findWithTag("Player"), nullptr);
}
