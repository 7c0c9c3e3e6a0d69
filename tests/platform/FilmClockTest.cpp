/*
 * Checks how many film frames a clock hands out over 60 simulated refreshes of 1/60 s, first at
 * four key-chosen speeds, then through a pause and a resume, with no window or real time involved.
 */
#include <gtest/gtest.h>

#include "platform/common/FilmClock.h"

namespace {

using namespace motolane;

int framesOver(FilmClock& clock, int refreshes) {
    int frames = 0;
    for (int i = 0; i < refreshes; ++i) frames += clock.framesFor(1.0 / 60.0);
    return frames;
}

// A second of a 60 Hz display at each speed, and paused.
TEST(FilmClock, RunsAtTheChosenSpeedAndHoldsWhilePaused) {
    const struct {
        Key key;
        int frames;
    } speeds[] = {{Key::Digit1, 30}, {Key::Digit2, 60}, {Key::Digit3, 120}, {Key::Digit4, 240}};
    for (const auto& speed : speeds) {
        FilmClock clock;
        EXPECT_TRUE(clock.key(speed.key));
        // At Digit1 half a frame falls due per refresh, so 60 refreshes give about 30; the count
        // may be one off either way.
        EXPECT_NEAR(framesOver(clock, 60), speed.frames, 1) << speed.frames;
    }
    FilmClock clock;
    EXPECT_TRUE(clock.key(Key::Space));
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(framesOver(clock, 60), 0);
    EXPECT_TRUE(clock.key(Key::P));
    EXPECT_EQ(framesOver(clock, 60), 60);
    EXPECT_FALSE(clock.key(Key::Q));
}

}  // namespace
