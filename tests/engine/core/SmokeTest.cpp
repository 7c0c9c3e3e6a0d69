/*
 * One tick of a fresh runtime must bring its frame count to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

TEST(RuntimeSmoke, TicksFrames) {
    motolane::Runtime runtime;
    runtime.tick(1.0 / 60);
    EXPECT_EQ(runtime.frameCount(), 1u);
}
