#include <gtest/gtest.h>

#include <cmath>

#include "game/rider/CrashClock.h"
#include "game/rider/RiderTumble.h"

using namespace motolane;

// The crash's first 0.6 s run at 0.3 of the game's speed, then at full speed.
TEST(CrashClock, SlowForItsFirstMomentsThenFullSpeed) {
    struct Case {
        float since;
        float seconds;
    };
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.3f, 0.09f}, Case{0.6f, 0.18f}, Case{1.0f, 0.58f},
                          Case{2.0f, 1.58f}}) {
        EXPECT_NEAR(CrashClock::seconds(c.since), c.seconds, 1e-5f) << c.since;
    }
}

// Thrown ahead and to the side it fell to, coming down to the road and to
// rest; a faster bike throws its rider farther, up to a limit.
TEST(RiderTumble, ThrownAheadToTheFallenSideAndComesToRestOnTheRoad) {
    const float seat = 1.85f;
    const RiderTumble::Pose start = RiderTumble::poseAt(0.0f, 50.0f, 1.0f, seat);
    EXPECT_NEAR(start.offset.length(), 0.0f, 1e-4f);
    const RiderTumble::Pose mid = RiderTumble::poseAt(0.5f, 50.0f, 1.0f, seat);
    const RiderTumble::Pose rest = RiderTumble::poseAt(8.0f, 50.0f, 1.0f, seat);
    EXPECT_GT(mid.offset.z, 4.0f);
    EXPECT_GT(rest.offset.z, mid.offset.z);
    EXPECT_GT(rest.offset.x, 1.5f);
    EXPECT_LT(RiderTumble::poseAt(8.0f, 50.0f, -1.0f, seat).offset.x, -1.5f);
    // Lying on the road: the hip at its resting height, the body flat (its up turned to lie along the road).
    EXPECT_NEAR(seat + rest.offset.y, RiderTumble::restHeight, 0.05f);
    EXPECT_LT(std::abs((rest.rotation * Vec3::up()).y), 0.5f);
    const float slow = RiderTumble::poseAt(8.0f, 0.0f, 1.0f, seat).offset.z;
    const float fast = RiderTumble::poseAt(8.0f, 500.0f, 1.0f, seat).offset.z;
    EXPECT_NEAR(slow, RiderTumble::shortestThrow, 0.05f);
    EXPECT_NEAR(fast, RiderTumble::longestThrow, 0.05f);
}
