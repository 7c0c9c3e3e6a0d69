#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "app/ControlTable.h"
#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "game/rider/playerBIKEControl.h"
#include "platform/common/FrameStep.h"
#include "platform/common/GameClock.h"
#include "platform/common/KeyboardControls.h"
#include "tests/support/HeadlessRace.h"

namespace {

using namespace motolane;

int framesOver(GameClock& clock, double refreshSeconds, int refreshes) {
    int frames = 0;
    for (int i = 0; i < refreshes; ++i) frames += clock.framesFor(refreshSeconds);
    return frames;
}

TEST(GameClock, OwesSixtyFramesAGameSecondAtEveryDisplayRate) {
    for (const double hz : {20.0, 24.0, 30.0, 50.0, 60.0, 75.0, 120.0, 144.0, 240.0}) {
        GameClock clock;
        const int refreshes = static_cast<int>(hz * 10);
        EXPECT_NEAR(framesOver(clock, 1.0 / hz, refreshes), 600, 1) << hz << " Hz";
    }
}

TEST(GameClock, GivesAJitteryDisplayAtSixtyHertzExactlyOneFrameEachRefresh) {
    // Each refresh is seen up to 2 ms off its vertical blank, either way.
    GameClock clock;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> jitter(-0.002, 0.002);
    double seen = 0.0;
    for (int i = 1; i <= 6000; ++i) {
        const double now = i / 60.0 + jitter(random);
        ASSERT_EQ(clock.framesFor(now - seen), 1) << i;
        seen = now;
    }
}

TEST(GameClock, RunsNoFrameEarlySeveralLateAndAHandfulAfterAStall) {
    GameClock clock;
    EXPECT_EQ(clock.framesFor(0.004), 0);
    EXPECT_EQ(clock.framesFor(0.0), 0);
    EXPECT_EQ(clock.framesFor(-1.0), 0);
    EXPECT_EQ(clock.framesFor(std::nan("")), 0);
    EXPECT_EQ(clock.framesFor(3.0 / 60.0), 3);
    // A stall of a second: the game slows down rather than run 60 frames in one refresh.
    EXPECT_EQ(clock.framesFor(1.0), GameClock::mostFramesPerRefresh);
    EXPECT_EQ(clock.framesFor(1.0 / 60.0), 1);
}

struct Sample {
    float speed;
    Vec3 position;
    bool operator==(const Sample&) const = default;
};

const playerBIKEControl* bikeOf(Runtime& runtime) {
    for (GameObject* object : runtime.objects()) {
        if (const auto* bike = object->getComponent<playerBIKEControl>()) return bike;
    }
    return nullptr;
}

// The same 20 s scripted ride through the window's refresh function, with
// real time simulated at a display rate: the bike's speed and position at
// every game frame.
std::vector<Sample> rideAt(double hz) {
    motolane::testing::HeadlessRace race(5);
    race.start("single", "grass");
    KeyboardControls controls(race.input, controlTable());
    auto script = std::get<InputScript>(InputScript::parse(
        "0.5 press throttle\n4 tilt 0.6\n6 tilt -0.4\n8 tilt 0\n9 key Right\n12 press brake\n13 release brake\n"));
    std::vector<Sample> samples;
    const FrameStep::BeforeFrame before = [&](double played) { ScriptPlayer::performDue(script, played, race.input); };
    const FrameStep::AfterFrame after = [&] {
        const playerBIKEControl* bike = bikeOf(race.runtime);
        samples.push_back(bike != nullptr ? Sample{bike->carSpeed, bike->transform().position()} : Sample{});
        return samples.size() < 20u * 60u;
    };
    GameClock clock;
    double played = 0.0;
    while (FrameStep::refresh(race.runtime, controls, clock, before, after, 1.0 / hz, played)) {
    }
    return samples;
}

TEST(DisplayRate, TheSameRideAtTwentyThirtySixtyAndOneHundredFortyFourHertz) {
    const std::vector<Sample> atSixty = rideAt(60.0);
    ASSERT_EQ(atSixty.size(), 1200u);
    EXPECT_GT(atSixty.back().speed, 0.0f);
    EXPECT_NE(atSixty[600].position.x, atSixty[100].position.x);
    for (const double hz : {20.0, 30.0, 144.0}) {
        const std::vector<Sample> other = rideAt(hz);
        ASSERT_EQ(other.size(), atSixty.size()) << hz;
        for (std::size_t frame = 0; frame < other.size(); ++frame) {
            ASSERT_EQ(other[frame], atSixty[frame]) << hz << " Hz, frame " << frame;
        }
    }
}

}  // namespace
