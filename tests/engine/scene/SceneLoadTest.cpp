/*
 * Checks that asking for a scene only queues it: the swap happens in the next tick, which removes
 * the old scene's objects except those marked to survive and builds the new scene. The fixture
 * registers three scenes, numbered from 0 in that order, and loads the first at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

// Stands in for a game class with process-wide fields.
struct Counter : Behaviour {
    static inline int loads = 0;
    void awake() override { ++loads; }
};

class SceneLoadTest : public ::testing::Test {
protected:
    Runtime runtime;
    void SetUp() override {
        // The count outlives the fixture, so a value left by an earlier test must be cleared
        // first.
        Counter::loads = 0;
        runtime.scenes().add("splash", [](Runtime& rt) { rt.createObject("logo"); });
        runtime.scenes().add("mainmenu", [](Runtime& rt) { rt.createObject("menu").addComponent<Counter>(); });
        runtime.scenes().add("race", [](Runtime& rt) { rt.createObject("road"); });
        runtime.loadSceneNow(0);
    }
};

}  // namespace

TEST_F(SceneLoadTest, LoadTakesEffectAtEndOfFrameAndKeepsSurvivors) {
    GameObject& ads = runtime.createObject("admanager");
    ads.setSurvivesLoads(true);
    // The handle pairs the pointer with the object's token, so it can be tested after the object
    // is destroyed, when a bare pointer would dangle.
    Handle<GameObject> logo{runtime.find("logo"), runtime.find("logo")->token()};

    ASSERT_TRUE(runtime.scenes().load("mainmenu"));
    EXPECT_TRUE(logo);
    EXPECT_EQ(runtime.scenes().activeIndex(), 0);
    runtime.tick(frame);
    EXPECT_FALSE(logo);
    EXPECT_EQ(runtime.scenes().activeIndex(), 1);
    EXPECT_EQ(runtime.scenes().activeName(), "mainmenu");
    EXPECT_NE(runtime.find("menu"), nullptr);
    EXPECT_EQ(runtime.find("admanager"), &ads);
}

TEST_F(SceneLoadTest, StaticsKeepTheirValuesAcrossLoads) {
    // Each round enters the menu once and leaves it again, so awake runs three times.
    for (int i = 0; i < 3; ++i) {
        runtime.scenes().load(1);
        runtime.tick(frame);
        runtime.scenes().load(2);
        runtime.tick(frame);
    }
    EXPECT_EQ(Counter::loads, 3);
    EXPECT_EQ(runtime.find("menu"), nullptr);
    EXPECT_NE(runtime.find("road"), nullptr);
}

TEST_F(SceneLoadTest, UnknownScenesAreRefused) {
    // Three scenes give the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(runtime.scenes().load(3));
    EXPECT_FALSE(runtime.scenes().load("garage"));
    EXPECT_FALSE(runtime.scenes().load(-1));
    runtime.tick(frame);
    EXPECT_EQ(runtime.scenes().activeIndex(), 0);
}
