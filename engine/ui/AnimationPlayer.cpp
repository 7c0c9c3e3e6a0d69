/*
 * Advances the clip time by the frame's delta times speed, then hands the player to animate.
 */
#include "engine/ui/AnimationPlayer.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace motolane {

void AnimationPlayer::onEnable() {
    time_ = 0.0f;
    loops_ = 0;
}

void AnimationPlayer::update() {
    if (length <= 0.0f) return;
    // The frame that reaches the end still animates, at exactly length; later ones stop here.
    if (!looping && time_ >= length) return;
    time_ += runtime().deltaTime() * speed;
    if (looping) {
        while (time_ >= length) {
            time_ -= length;
            ++loops_;
        }
        // Playing backwards, -0.25 with length 1 becomes 0.75.
        if (time_ < 0.0f) time_ = std::fmod(time_, length) + length;
    } else if (time_ >= length) {
        time_ = length;
        loops_ = 1;
    }
    if (animate) animate(*this);
}

}  // namespace motolane
