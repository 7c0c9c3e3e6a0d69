#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
#include "render/FrameEasing.h"
#include "tests/render/DrawnPlaces.h"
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

// Called after each refresh with the race and the clock, as the window draws.
using Draw = std::function<void(Runtime& runtime, const GameClock& clock)>;

// The same 20 s scripted ride through the window's refresh function, with
// real time simulated at a display rate: the bike's speed and position at
// every game frame.
std::vector<Sample> rideAt(double hz, const Draw& draw = {}) {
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
        if (draw) draw(race.runtime, clock);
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

TEST(GameClock, PutsThePictureBetweenTheLastTwoFramesAsRealTimeGoes) {
    // At 60 Hz on time: the last frame, as it is.
    GameClock sixty;
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(sixty.framesFor(1.0 / 60.0), 1);
        ASSERT_EQ(sixty.drawShare(), 1.0f) << i;
    }
    // At 144 Hz: every refresh 60/144 of a frame further on, inside the last two.
    GameClock fast;
    double shown = 0.0;
    int frames = 0;
    for (int i = 0; i < 1440; ++i) {
        frames += fast.framesFor(1.0 / 144.0);
        const double now = frames - 1.0 + fast.drawShare();
        ASSERT_GE(fast.drawShare(), 0.0f);
        ASSERT_LE(fast.drawShare(), 1.0f);
        // Held for a few refreshes at most while it settles behind the frames.
        if (i > 10) {
            ASSERT_NEAR(now - shown, 60.0 / 144.0, 1e-5) << i;
        }
        shown = now;
    }
    // On a slow display each refresh runs several frames and shows the last.
    GameClock slow;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(slow.framesFor(1.0 / 20.0), 3);
        ASSERT_EQ(slow.drawShare(), 1.0f);
    }
    // After a stall the picture catches up with the game at once.
    fast.framesFor(1.0);
    EXPECT_EQ(fast.drawShare(), 1.0f);
}

using Drawn = motolane::testing::DrawnPlaces;
using motolane::testing::drawnPlaces;

TEST(DisplayRate, AtOneHundredFortyFourHertzEachRefreshDrawsFurtherOnBetweenTheLastTwoFrames) {
    // What each game frame draws as the rules left it, and what each refresh draws eased.
    std::vector<Drawn> frames(1, Drawn{});
    std::vector<Drawn> refreshes;
    FrameEasing easing;
    const std::vector<Sample> drawnAt144 = rideAt(144.0, [&](Runtime& runtime, const GameClock& clock) {
        if (runtime.frameCount() >= frames.size()) frames.resize(runtime.frameCount() + 1);
        frames[runtime.frameCount()] = drawnPlaces(runtime, nullptr, 1.0f);
        refreshes.push_back(drawnPlaces(runtime, &easing, clock.drawShare()));
    });
    // The rules ride the same whether or not each refresh is drawn eased.
    EXPECT_EQ(drawnAt144, rideAt(60.0));
    ASSERT_GT(refreshes.size(), 2800u);
    // How far along from the frame before to the last one a drawn place is.
    const auto share = motolane::testing::alongSegment;
    int between = 0;
    int placements = 0;
    double shownBefore = 0.0;
    for (std::size_t i = 1; i < refreshes.size(); ++i) {
        const Drawn& now = refreshes[i];
        // From 2 s on the bike is under way; every frame since was drawn.
        if (now.frame < 120 || frames[now.frame - 1].frame == 0) continue;
        const Drawn& last = frames[now.frame];
        const Drawn& before = frames[now.frame - 1];
        // Where the bike stands (the ride's crash) there is nothing to ease.
        if ((last.bike - before.bike).length() < 1e-3f) {
            shownBefore = 0.0;
            continue;
        }
        // The ride puts the bike back now and then: a placement is drawn
        // where it now is, the camera too, never on the way there.
        if ((last.bike - before.bike).length() > FrameEasing::longestMove) {
            ASSERT_EQ(now.bike, last.bike) << "refresh " << i;
            ASSERT_EQ(now.camera, last.camera) << "refresh " << i;
            ++placements;
            shownBefore = 0.0;
            continue;
        }
        const float along = share(now.bike, before.bike, last.bike);
        ASSERT_GE(along, -1e-3f) << "refresh " << i;
        ASSERT_LE(along, 1.0f + 1e-3f) << "refresh " << i;
        // On the straight line between them, not beside it.
        const Vec3 onLine = before.bike + (last.bike - before.bike) * along;
        ASSERT_LT((now.bike - onLine).length(), 1e-3f) << "refresh " << i;
        // The camera eases with the bike, so the bike keeps its place in the picture.
        ASSERT_NEAR(share(now.camera, before.camera, last.camera), along, 0.02f) << "refresh " << i;
        // Every refresh shows a later moment than the one before.
        const double shown = static_cast<double>(now.frame) - 1.0 + along;
        if (shownBefore > 0.0) {
            ASSERT_GT(shown, shownBefore + 0.2) << "refresh " << i;
        }
        shownBefore = shown;
        if (now.share < 1.0f) ++between;
    }
    // Seconds of riding, most refreshes between two frames.
    EXPECT_GT(between, 400);
    EXPECT_GT(placements, 0);
}

TEST(DisplayRate, AtSixtyHertzThePictureIsTheLastFrameAsTheRulesLeftIt) {
    FrameEasing easing;
    int drawn = 0;
    rideAt(60.0, [&](Runtime& runtime, const GameClock& clock) {
        ASSERT_EQ(clock.drawShare(), 1.0f);
        const Drawn plain = drawnPlaces(runtime, nullptr, 1.0f);
        const Drawn eased = drawnPlaces(runtime, &easing, clock.drawShare());
        ASSERT_EQ(eased.bike, plain.bike);
        ASSERT_EQ(eased.camera, plain.camera);
        ++drawn;
    });
    EXPECT_GE(drawn, 1199);
}

}  // namespace
