/*
 * Checks when delayed and repeating calls fire, in game time, as frames are ticked by hand. The
 * fixture holds one runtime with one Ticker, whose recorded times are compared with the due times.
 * Timers belong to the behaviour that set them: they outlast deactivation but not removal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

// Records the game time of each call it receives.
struct Ticker : Behaviour {
    std::vector<float> calls;
    void record() { calls.push_back(runtime().time()); }
};

class TimerTest : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject& object = runtime.createObject("ticker");
    Ticker& ticker = object.addComponent<Ticker>();

    void runFor(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) runtime.tick(frame);
    }
};

}  // namespace

TEST_F(TimerTest, PeriodZeroFiresOnce) {
    // A period of zero means no repeat, so 3 s of frames still give just the one call at 0.5 s.
    ticker.invokeRepeating([this] { ticker.record(); }, 0.5f, 0.0f);
    runFor(3.0);
    ASSERT_EQ(ticker.calls.size(), 1u);
    EXPECT_NEAR(ticker.calls[0], 0.5f, frame);
}

TEST_F(TimerTest, EveryStartOfTheSameCallIsIndependent) {
    for (int i = 0; i < 4; ++i) {
        ticker.invokeRepeating([this] { ticker.record(); }, 1.0f, 1.0f);
        runFor(0.25);
    }
    runFor(2.0);
    // Four timers started 0.25 s apart, each at 1 s then every 1 s, inside 3 s.
    std::vector<float> expected = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f};
    // Calls from the four timers interleave: the first gives 1 and 2, the second 1.25 and 2.25,
    // and so on. The size is asserted first so that the loop cannot index past the recorded calls.
    ASSERT_EQ(ticker.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ticker.calls[i], expected[i], frame);
}

TEST_F(TimerTest, TimeScaleFreezesAndStretchesThem) {
    ticker.invoke([this] { ticker.record(); }, 1.0f);
    runtime.setTimeScale(0.0f);
    runFor(5.0);
    EXPECT_TRUE(ticker.calls.empty());
    runtime.setTimeScale(0.5f);
    // The frozen 5 s added nothing, so this reaches 0.95 s of the 1 s delay and the next run 1.05
    // s.
    runFor(1.9);
    EXPECT_TRUE(ticker.calls.empty());
    runFor(0.2);
    EXPECT_EQ(ticker.calls.size(), 1u);
}

TEST_F(TimerTest, KeepFiringWhileInactiveAndStopWhenRemoved) {
    int calls = 0;
    ticker.invokeRepeating([&calls] { ++calls; }, 0.1f, 0.1f);
    object.setActive(false);
    runFor(0.55);
    EXPECT_EQ(calls, 5);

    bool otherFired = false;
    auto& other = runtime.createObject("other").addComponent<Ticker>();
    other.invoke([&] { otherFired = true; }, 0.5f);
    // The sixth call would be due at 0.6 s, but the object goes at the end of the next frame, at
    // about 0.57 s.
    runtime.destroy(object);
    runFor(1.0);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(otherFired);
    // The removed behaviour's repeating timer was dropped, not kept pending.
    EXPECT_EQ(runtime.timers().pending(), 0u);
}

TEST_F(TimerTest, ShortPeriodCatchesUpWithinOneFrame) {
    // A period shorter than the frame still fires once per period.
    ticker.invokeRepeating([this] { ticker.record(); }, 0.0f, 0.005f);
    // One call at 0 s and one for each of the 20 periods of 0.005 s in the 0.1 s frame make 21.
    runtime.tick(0.1);
    EXPECT_EQ(ticker.calls.size(), 21u);
}
