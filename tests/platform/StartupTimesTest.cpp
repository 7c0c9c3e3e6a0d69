/*
 * Checks that StartupTimes cuts the time since its construction into named phases, each closed by
 * a mark, and that the total is their sum.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/StartupTimes.h"

using namespace motolane;

TEST(StartupTimes, EachMarkClosesAPhaseAndTheSummaryAddsThemUp) {
    StartupTimes times;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    times.mark("window");
    times.mark("renderer");
    ASSERT_EQ(times.phases().size(), 2u);
    EXPECT_EQ(times.phases()[0].first, "window");
    // sleep_for may oversleep but not wake early, so only a lower bound holds.
    EXPECT_GE(times.phases()[0].second, 3.0);
    EXPECT_NEAR(times.totalMs(), times.phases()[0].second + times.phases()[1].second, 1e-6);
    const std::string summary = times.summary();
    // rfind from position 0 can match only at the start.
    EXPECT_EQ(summary.rfind("first frame ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" ms: window "), std::string::npos) << summary;
    EXPECT_NE(summary.find(", renderer "), std::string::npos) << summary;
}
