/*
 * Runs coroutine routines on behaviours and checks when their steps run and what ends them. A
 * routine runs up to its first wait inside startRoutine, and later ticks resume it once enough
 * scaled time has passed. Small behaviours count or log their steps, so a test sees both a step
 * that ran and one that must not run. Stopping by name, deactivating the object and removing it
 * each end waiting routines.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

struct Stepper : Behaviour {
    std::vector<std::string> steps;
    int finished = 0;

    // The label is taken by value because it is read again after the wait. A coroutine keeps its
    // own copy of a value parameter, while a reference to the caller's temporary string would
    // dangle by then.
    Routine twoSteps(std::string label, float pause) {
        steps.push_back(label + ".first");
        co_await wait(pause);
        steps.push_back(label + ".second");
        ++finished;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Members are initialised in this order, so the runtime must come before the object and
    // behaviour made from it.
    Runtime runtime;
    GameObject& object = runtime.createObject("stepper");
    Stepper& stepper = object.addComponent<Stepper>();

    void runFor(double seconds) {
        // Rounding matters because the quotient may fall just below a whole number, and plain
        // truncation would then lose a frame. For example, 1.9 s gives 114 frames.
        const auto frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) runtime.tick(frame);
    }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsAreInScaledTime) {
    stepper.startRoutine("r", stepper.twoSteps("a", 1.0f));
    EXPECT_EQ(stepper.steps, std::vector<std::string>{"a.first"});
    runtime.setTimeScale(0.5f);
    // At half speed 1.9 s is 0.95 s of game time, just short of the 1 s wait; the next 0.2 s
    // brings it to 1.05 s.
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
    // Ends both routines called blink on this behaviour, but neither its keep routine nor the
    // blink of the other behaviour.
    stepper.stopRoutines("blink");
    runFor(1.5);
    EXPECT_EQ(stepper.steps, (std::vector<std::string>{"a.first", "b.first", "c.first", "c.second"}));
    EXPECT_EQ(other.finished, 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsThem) {
    stepper.startRoutine("r", stepper.twoSteps("a", 1.0f));
    runFor(0.5);
    object.setActive(false);
    // Activating the object again does not revive the routine: its 1 s wait would have ended
    // within the 1.5 s run in total, yet nothing finishes.
    object.setActive(true);
    runFor(1.0);
    EXPECT_EQ(stepper.finished, 0);
    EXPECT_EQ(stepper.runningRoutines(), 0u);
    // Starting one on an inactive object does nothing.
    object.setActive(false);
    // Calling twoSteps only creates the routine; its body first runs when it is started. As the
    // start is refused here, not even b.first is logged and the size stays 1.
    stepper.startRoutine("r", stepper.twoSteps("b", 0.1f));
    EXPECT_EQ(stepper.steps.size(), 1u);
}

TEST_F(RoutineTest, OneStartedEveryFrameGivesIndependentRoutinesThatAllFinish) {
    constexpr int frames = 30;
    for (int i = 0; i < frames; ++i) {
        stepper.startRoutine("r", stepper.twoSteps("x", 0.3f));
        runtime.tick(frame);
    }
    // A 0.3 s wait lasts about 18 frames, so after 30 frames the routines started last are still
    // waiting. Another 30 frames are enough for them too.
    EXPECT_LT(stepper.finished, frames);
    runFor(0.5);
    EXPECT_EQ(stepper.finished, frames);
    EXPECT_EQ(stepper.runningRoutines(), 0u);
}

TEST_F(RoutineTest, RemovedBehaviourFreesItsSuspendedRoutines) {
    stepper.startRoutine("r", stepper.twoSteps("a", 5.0f));
    runtime.destroy(object);
    runtime.tick(frame);
    // Runs past the 5 s wait, the moment at which a routine left behind would resume on a
    // destroyed behaviour. The fixture's object and stepper references are dangling from here on,
    // so only the runtime is queried.
    runFor(6.0);
    EXPECT_EQ(runtime.objectCount(), 0u);
}

namespace {

// Starts a routine from one of its hooks, in a chosen frame, and notes in
// which frame each of its steps ran.
struct ZeroWaiter : Behaviour {
    enum class From { Start, Update, LateUpdate, FixedUpdate };
    From from = From::Update;
    std::uint64_t startFrame = 1;
    std::vector<std::uint64_t> stepFrames;

    Routine steps() {
        stepFrames.push_back(runtime().frameCount());
        co_await wait(0.0f);
        stepFrames.push_back(runtime().frameCount());
        co_await wait(0.0f);
        stepFrames.push_back(runtime().frameCount());
    }
    void startHere(From hook) {
        // The frame check keeps hooks that run every frame from starting a new routine each time.
        // It does not limit fixedUpdate within a frame, so two physics steps in the start frame
        // would start two routines.
        if (hook == from && runtime().frameCount() == startFrame) startRoutine("zero", steps());
    }
    void start() override { startHere(From::Start); }
    void fixedUpdate() override { startHere(From::FixedUpdate); }
    void update() override { startHere(From::Update); }
    void lateUpdate() override { startHere(From::LateUpdate); }
};

}  // namespace

TEST(RoutineWaitZero, ResumesInTheNextFrameFromEveryHook) {
    for (ZeroWaiter::From from : {ZeroWaiter::From::Start, ZeroWaiter::From::FixedUpdate, ZeroWaiter::From::Update,
                                  ZeroWaiter::From::LateUpdate}) {
        Runtime runtime;
        ZeroWaiter& waiter = runtime.createObject("waiter").addComponent<ZeroWaiter>();
        waiter.from = from;
        // 0.02 s frames, so every frame has one physics step.
        for (int i = 0; i < 6; ++i) runtime.tick(Runtime::physicsStep);
        EXPECT_EQ(waiter.stepFrames, (std::vector<std::uint64_t>{1, 2, 3})) << "from hook " << static_cast<int>(from);
    }
}

TEST(RoutineWaitZero, ResumesInTheNextFrameWhilePaused) {
    Runtime runtime;
    ZeroWaiter& waiter = runtime.createObject("waiter").addComponent<ZeroWaiter>();
    // Game time stands still, so a zero wait has to be resumed by the passing of frames and not by
    // the clock moving on.
    runtime.setTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) runtime.tick(frame);
    EXPECT_EQ(waiter.stepFrames, (std::vector<std::uint64_t>{1, 2, 3}));
}

namespace {

struct SelfStopper : Behaviour {
    int stepsAfterStop = 0;
    Routine stopsItsKin() {
        co_await wait(0.1f);
        // Called from inside a routine that bears the stopped name. The current step still runs on
        // to its next co_await, so the first increment happens and the second does not.
        stopRoutines("blink");
        ++stepsAfterStop;
        co_await wait(0.1f);
        ++stepsAfterStop;
    }
    Routine blinks() {
        co_await wait(1.0f);
        ++stepsAfterStop;
    }
};

}  // namespace

TEST(RoutineStopByName, ARoutineThatStopsItsOwnNameFinishesItsStepThenEnds) {
    Runtime runtime;
    SelfStopper& b = runtime.createObject("b").addComponent<SelfStopper>();
    b.startRoutine("blink", b.blinks());
    // Started between two others of the same name, so the stop has to remove routines on both
    // sides of the one that is running.
    b.startRoutine("blink", b.stopsItsKin());
    b.startRoutine("blink", b.blinks());
    b.startRoutine("keep", b.blinks());
    EXPECT_EQ(b.runningRoutines(), 4u);
    for (int i = 0; i < 12; ++i) runtime.tick(frame);
    // The stopping step ran to its end; the two blinks of that name are gone at once.
    EXPECT_EQ(b.stepsAfterStop, 1);
    EXPECT_EQ(b.runningRoutines(), 1u);
    // Brings the total to 72 frames, or 1.2 s, past the 1 s wait of keep. Its single increment
    // takes the count from 1 to 2; a surviving blink would add more.
    for (int i = 0; i < 60; ++i) runtime.tick(frame);
    EXPECT_EQ(b.stepsAfterStop, 2);
    EXPECT_EQ(b.runningRoutines(), 0u);
}
