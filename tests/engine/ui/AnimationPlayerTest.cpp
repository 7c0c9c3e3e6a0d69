/*
 * Drives animation players with fixed 0.1 s ticks and checks their clock, loop count and playing
 * state. The looping player passes its normalised time to a callback that switches a sprite. The
 * one-shot player has no callback and is checked on its clock alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/AnimationPlayer.h"

using namespace motolane;

namespace {

constexpr double frame = 0.1;

// An indicator lamp blinking with a one-second clip: lit in the first half.
TEST(AnimationPlayer, PlaysWhileEnabledLoopsAndRestartsOnEnable) {
    Runtime runtime;
    GameObject& lamp = runtime.createObject("yellowl");
    Sprite& sprite = lamp.addComponent<Sprite>("indicator");
    AnimationPlayer& blink = lamp.addComponent<AnimationPlayer>("blink", 1.0f);
    // The callback holds a handle, not a reference, so it can test whether the sprite still
    // exists.
    blink.animate = [handle = handleTo(sprite)](AnimationPlayer& player) {
        if (Sprite* s = handle.get()) s->setShown(player.normalizedTime() < 0.5f);
    };

    for (int i = 0; i < 7; ++i) runtime.tick(frame);
    EXPECT_NEAR(blink.time(), 0.7f, 1e-4f);
    EXPECT_FALSE(sprite.shown());
    // Twelve ticks make 1.2 s: one loop and 0.2 s into the next, so lit again.
    for (int i = 0; i < 5; ++i) runtime.tick(frame);
    EXPECT_EQ(blink.loops(), 1);
    EXPECT_TRUE(sprite.shown());

    blink.setEnabled(false);
    runtime.tick(frame);
    EXPECT_FALSE(blink.isPlaying());
    EXPECT_NEAR(blink.time(), 0.2f, 1e-4f) << "a switched-off player stands still";
    blink.setEnabled(true);
    EXPECT_EQ(blink.time(), 0.0f);
    EXPECT_EQ(blink.loops(), 0);
}

TEST(AnimationPlayer, OneShotClipRestsAtItsEnd) {
    Runtime runtime;
    AnimationPlayer& lean = runtime.createObject("speedb").addComponent<AnimationPlayer>("lean", 0.25f, false);
    // Five ticks make 0.5 s, twice the clip's length, yet the time stays at 0.25.
    for (int i = 0; i < 5; ++i) runtime.tick(frame);
    EXPECT_FLOAT_EQ(lean.time(), 0.25f);
    EXPECT_FALSE(lean.isPlaying());
}

}  // namespace
