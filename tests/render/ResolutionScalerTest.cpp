#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "render/ResolutionScaler.h"

using namespace motolane;

namespace {

constexpr double budget = 1.0 / 60.0;

// A renderer whose frames cost a fixed part plus a part that grows with the pixels drawn.
struct Machine {
    double fixed;
    double fullSizeFill;
    double frame(float scale) const { return fixed + fullSizeFill * static_cast<double>(scale * scale); }
};

void run(ResolutionScaler& scaler, int frames, const std::function<double(float)>& cost) {
    for (int i = 0; i < frames; ++i) scaler.addFrame(cost(scaler.scale()));
}

}  // namespace

TEST(ResolutionScaler, AFastMachineStaysAtFullSize) {
    ResolutionScaler scaler;
    const Machine fast{0.002, 0.006};
    run(scaler, 600, [&](float s) { return fast.frame(s); });
    EXPECT_FLOAT_EQ(scaler.scale(), 1.0f);
}

TEST(ResolutionScaler, ASlowMachineStepsDownUntilItsFramesFit) {
    ResolutionScaler scaler;
    // Full size takes 35 ms, mostly filling pixels: a software renderer on two threads.
    const Machine slow{0.004, 0.031};
    run(scaler, 600, [&](float s) { return slow.frame(s); });
    EXPECT_LT(scaler.scale(), 1.0f);
    EXPECT_LE(slow.frame(scaler.scale()), budget * 1.1);
    // It settles: another ten seconds change nothing.
    const float settled = scaler.scale();
    run(scaler, 600, [&](float s) { return slow.frame(s); });
    EXPECT_FLOAT_EQ(scaler.scale(), settled);
}

TEST(ResolutionScaler, NeverBelowHalfSize) {
    ResolutionScaler scaler;
    run(scaler, 2000, [](float) { return 0.1; });
    EXPECT_FLOAT_EQ(scaler.scale(), 0.5f);
}

TEST(ResolutionScaler, StepsBackUpWhenThereIsHeadroomAgain) {
    ResolutionScaler scaler;
    const Machine busy{0.004, 0.031};
    run(scaler, 600, [&](float s) { return busy.frame(s); });
    ASSERT_LT(scaler.scale(), 1.0f);
    // The load goes away (another program stopped): back to full size.
    const Machine idle{0.002, 0.005};
    run(scaler, 1200, [&](float s) { return idle.frame(s); });
    EXPECT_FLOAT_EQ(scaler.scale(), 1.0f);
}

TEST(ResolutionScaler, AFewSlowFramesAreAHitchNotASlowMachine) {
    ResolutionScaler scaler;
    int frame = 0;
    run(scaler, 600, [&](float) { return ++frame % 100 == 0 ? 0.05 : 0.008; });
    EXPECT_FLOAT_EQ(scaler.scale(), 1.0f);
}

// Full size draws straight into the window; every smaller level pays for a
// scene target and the copy that scales it up, so its pixels alone say it
// costs more than it does against the level below.
TEST(ResolutionScaler, ASlowSpellPassesAndFullSizeComesBack) {
    ResolutionScaler scaler;
    const auto frame = [](float s) { return 0.005 + 0.0085 * static_cast<double>(s * s) + (s < 1.0f ? 0.002 : 0.0); };
    run(scaler, 300, frame);
    ASSERT_FLOAT_EQ(scaler.scale(), 1.0f);
    // Another program takes the cores for a moment.
    run(scaler, 12, [&](float s) { return frame(s) * 1.6; });
    ASSERT_LT(scaler.scale(), 1.0f);
    run(scaler, 1200, frame);
    EXPECT_FLOAT_EQ(scaler.scale(), 1.0f);
}

// Full size had room, then the ride turns heavier for good: a level that
// once fitted is tried again at most once, not every few seconds.
TEST(ResolutionScaler, ALevelThatStaysTooSlowIsRetriedAtMostOnce) {
    struct Case {
        const char* what;
        std::function<double(float)> heavier;
        float settled;
        int changes;
    };
    const Case cases[] = {
        // Down, up once on the memory of full size, down again for good.
        {"90% fits", [](float s) { return s < 1.0f ? 0.012 : 0.020; }, 0.9f, 3},
        // Down twice; 90% too slow as well, so full size is forgotten.
        {"80% fits", [](float s) { return s < 0.85f ? 0.012 : 0.020; }, 0.8f, 2},
    };
    for (const Case& c : cases) {
        ResolutionScaler scaler;
        run(scaler, 300, [](float) { return 0.010; });
        int changes = 0;
        float last = scaler.scale();
        for (int i = 0; i < 3600; ++i) {
            scaler.addFrame(c.heavier(scaler.scale()));
            changes += scaler.scale() != last ? 1 : 0;
            last = scaler.scale();
        }
        EXPECT_FLOAT_EQ(scaler.scale(), c.settled) << c.what;
        EXPECT_EQ(changes, c.changes) << c.what;
    }
}
