#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

struct Stepper : Behaviour {
    std::vector<std::string> steps;
    int finished = 0;

    Routine twoSteps(std::string label, float pause) {
        steps.push_back(label + ".first");
        co_await wait(pause);
        steps.push_back(label + ".second");
        ++finished;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject& object = runtime.createObject("stepper");
    Stepper& stepper = object.addComponent<Stepper>();

    void runFor(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) runtime.tick(frame);
    }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsAreInScaledTime) {
    stepper.startRoutine("r", stepper.twoSteps("a", 1.0f));
    EXPECT_EQ(stepper.steps, std::vector<std::string>{"a.first"});
    runtime.setTimeScale(0.5f);
    runFor(1.9);
    EXPECT_EQ(stepper.finished, 0);
    runFor(0.2);
    EXPECT_EQ(stepper.finished, 1);
    EXPECT_EQ(stepper.runningRoutines(), 0u);
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatNameOfThatBehaviour) {
    Stepper& other = runtime.createObject("other").addComponent<Stepper>();
    stepper.startRoutine("blink", stepper.twoSteps("a", 1.0f));
    stepper.startRoutine("blink", stepper.twoSteps("b", 1.0f));
    stepper.startRoutine("keep", stepper.twoSteps("c", 1.0f));
    other.startRoutine("blink", other.twoSteps("d", 1.0f));
    stepper.stopRoutines("blink");
    runFor(1.5);
    EXPECT_EQ(stepper.steps, (std::vector<std::string>{"a.first", "b.first", "c.first", "c.second"}));
    EXPECT_EQ(other.finished, 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsThem) {
    stepper.startRoutine("r", stepper.twoSteps("a", 1.0f));
    runFor(0.5);
    object.setActive(false);
    object.setActive(true);
    runFor(1.0);
    EXPECT_EQ(stepper.finished, 0);
    EXPECT_EQ(stepper.runningRoutines(), 0u);
    // Starting one on an inactive object does nothing.
    object.setActive(false);
    stepper.startRoutine("r", stepper.twoSteps("b", 0.1f));
    EXPECT_EQ(stepper.steps.size(), 1u);
}

TEST_F(RoutineTest, OneStartedEveryFrameGivesIndependentRoutinesThatAllFinish) {
    constexpr int frames = 30;
    for (int i = 0; i < frames; ++i) {
        stepper.startRoutine("r", stepper.twoSteps("x", 0.3f));
        runtime.tick(frame);
    }
    EXPECT_LT(stepper.finished, frames);
    runFor(0.5);
    EXPECT_EQ(stepper.finished, frames);
    EXPECT_EQ(stepper.runningRoutines(), 0u);
}

TEST_F(RoutineTest, RemovedBehaviourFreesItsSuspendedRoutines) {
    stepper.startRoutine("r", stepper.twoSteps("a", 5.0f));
    runtime.destroy(object);
    runtime.tick(frame);
    runFor(6.0);
    EXPECT_EQ(runtime.objectCount(), 0u);
}
