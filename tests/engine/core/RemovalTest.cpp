/*
 * Exercises removal at the end of a frame, after a delay, at once, and of a single component.
 * Handles taken beforehand show whether a target still exists, since they turn false where a plain
 * reference would dangle. Where hook calls matter, a HookRecorder writes them to a journal that is
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/support/HookRecorder.h"

using namespace motolane;
using motolane::testing::HookRecorder;

namespace {
constexpr double frame = 1.0 / 60;
}

TEST(Removal, AtEndOfFrameKeepsObjectUntilThenAndHandlesReadNoneAfter) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& car = runtime.createObject("car");
    GameObject& wheel = runtime.createObject("wheel", &car);
    auto& recorder = wheel.addComponent<HookRecorder>(journal, "wheel");
    Handle<GameObject> carHandle = car.handle();
    Handle<HookRecorder> recorderHandle = handleTo(recorder);
    runtime.tick(frame);

    // The next tick removes the car together with its child wheel, so the handle to the wheel's
    // component turns false too.
    runtime.destroy(car);
    EXPECT_TRUE(carHandle);
    EXPECT_EQ(runtime.find("car"), &car);
    runtime.tick(frame);
    EXPECT_FALSE(carHandle);
    EXPECT_FALSE(recorderHandle);
    EXPECT_EQ(runtime.find("wheel"), nullptr);
    EXPECT_EQ(runtime.objectCount(), 0u);
    EXPECT_EQ(journal.back(), "wheel.onDestroy");
}

TEST(Removal, AfterDelayWaitsScaledSecondsAndNowIsImmediate) {
    Runtime runtime;
    GameObject& coin = runtime.createObject("coin");
    GameObject& tree = runtime.createObject("tree");
    Handle<GameObject> coinHandle = coin.handle();
    runtime.destroy(coin, 1.0f);
    runtime.setTimeScale(0.5f);
    // At half speed the 1 s delay takes 120 frames: 110 frames give about 0.92 s of game time, 130
    // give about 1.08 s.
    for (int i = 0; i < 110; ++i) runtime.tick(frame);
    EXPECT_TRUE(coinHandle);
    for (int i = 0; i < 20; ++i) runtime.tick(frame);
    EXPECT_FALSE(coinHandle);

    Handle<GameObject> treeHandle = tree.handle();
    runtime.destroyNow(tree);
    EXPECT_FALSE(treeHandle);
    EXPECT_EQ(runtime.find("tree"), nullptr);
}

TEST(Removal, RemovingAComponentTakesEffectAtOnce) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& object = runtime.createObject("o");
    auto& recorder = object.addComponent<HookRecorder>(journal, "r");
    runtime.tick(frame);
    // Drops what the earlier hooks wrote, leaving just the removal's own entries to compare.
    journal.clear();
    object.removeComponent(recorder);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.onDisable", "r.onDestroy"}));
    EXPECT_EQ(object.getComponent<HookRecorder>(), nullptr);
    runtime.tick(frame);
    EXPECT_EQ(journal.size(), 2u);
}
