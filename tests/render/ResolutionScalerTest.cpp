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
