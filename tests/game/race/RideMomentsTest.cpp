/*
 * Checks the small calculations behind what the rider sees and hears: result titles, counting
 * numbers, the horn and power texts, the engine's pitch and the dial's needle. They are called
 * directly with fixed inputs, without building a scene or running frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Dial.h"
#include "game/race/PowerTimers.h"
#include "game/race/RideResultPanel.h"
#include "game/rider/EngineVoice.h"
#include "game/rider/HornRestIcon.h"

using namespace motolane;

TEST(RideResultPanel, TheTitleSaysHowTheRideEnded) {
    EXPECT_STREQ(RideResultPanel::titleFor("crash"), "CRASHED");
    EXPECT_STREQ(RideResultPanel::titleFor("timeover"), "TIME UP");
    EXPECT_STREQ(RideResultPanel::titleFor(nullptr), "RIDE OVER");
    EXPECT_STREQ(RideResultPanel::titleFor("something else"), "RIDE OVER");
}

// A small sum counts at the slowest pace; a large one takes the same time whatever its size.
TEST(RideResultPanel, CountersReachTheirTargetInAboutASecond) {
    struct Case {
        float shown, target, seconds, expected;
    };
    // 6 counts at 60 a second, so one frame shows 1. 1200 counts at 1000 a second, so half a
    // second shows 500. A number already above its target goes straight to the target.
    for (const Case& c : {Case{0, 6, 1.0f / 60.0f, 1}, Case{0, 6, 1.0f, 6}, Case{0, 1200, 0.5f, 500},
                          Case{100, 100, 0.1f, 100}, Case{120, 100, 0.1f, 100}, Case{0, 1200, 5.0f, 1200}}) {
        EXPECT_NEAR(RideResultPanel::countedOn(c.shown, c.target, c.seconds), c.expected, 1e-3f)
            << c.shown << " -> " << c.target << " in " << c.seconds;
    }
}

TEST(HornRestIcon, ReadyOrTheWholeSecondsLeft) {
    EXPECT_EQ(HornRestIcon::textFor(false, 0.0f), "READY");
    EXPECT_EQ(HornRestIcon::textFor(false, 4.0f), "READY");
    EXPECT_EQ(HornRestIcon::textFor(true, 10.0f), "10 s");
    // Part of a second counts as a whole one, so 0.1 still reads 1 s; a negative rest is held at
    // 0.
    EXPECT_EQ(HornRestIcon::textFor(true, 9.2f), "10 s");
    EXPECT_EQ(HornRestIcon::textFor(true, 0.1f), "1 s");
    EXPECT_EQ(HornRestIcon::textFor(true, -1.0f), "0 s");
}

TEST(PowerTimers, TheTimeLeftInTenths) {
    EXPECT_EQ(PowerTimers::textFor("MAGNET", 4.16f), "MAGNET 4.2 s");
    EXPECT_EQ(PowerTimers::textFor("BOOST", 3.0f), "BOOST 3.0 s");
    // Tenths are rounded up, so a power that is still running doesn't read 0.0.
    EXPECT_EQ(PowerTimers::textFor("BOOST", 0.01f), "BOOST 0.1 s");
    EXPECT_EQ(PowerTimers::textFor("BOOST", 0.0f), "BOOST 0.0 s");
}

TEST(EngineVoice, ThePitchClimbsWithSpeedWithinItsRange) {
    // Starting from 0 also requires the idle pitch to be above zero.
    float last = 0.0f;
    for (float speed : {0.0f, 40.0f, 100.0f, 150.0f, 250.0f}) {
        const float pitch = EngineVoice::pitchFor(speed);
        EXPECT_GT(pitch, last) << speed;
        last = pitch;
    }
    EXPECT_FLOAT_EQ(EngineVoice::pitchFor(0.0f), EngineVoice::idlePitch);
    EXPECT_FLOAT_EQ(EngineVoice::pitchFor(250.0f), EngineVoice::topPitch);
    EXPECT_FLOAT_EQ(EngineVoice::pitchFor(900.0f), EngineVoice::topPitch);
}

// The face runs from the left (0) over the top to the right (250).
TEST(Dial, TheNeedlesAngleForAValueHeldToTheFace) {
    const Dial dial;
    struct Case {
        float value, angle;
    };
    // The 250 units of the face span 180 degrees, 0.72 each: 40 gives 180 - 28.8 = 151.2. Values
    // outside the face rest at its ends.
    for (const Case& c :
         {Case{-10, 180}, Case{0, 180}, Case{40, 151.2f}, Case{125, 90}, Case{150, 72}, Case{250, 0}, Case{400, 0}}) {
        EXPECT_NEAR(dial.angleOf(c.value), c.angle, 1e-3f) << c.value;
    }
    const Rect screen{{100.0f, 0.0f}, {400.0f, 170.0f}};
    // The pivot lies midway across the rectangle, between 100 and 400.
    EXPECT_EQ(dial.pivotIn(screen).x, 250.0f);
    EXPECT_NEAR(dial.pivotIn(screen).y, 68.0f, 1e-3f);
    EXPECT_NEAR(dial.radiusIn(screen), 98.0f, 1e-3f);
}
