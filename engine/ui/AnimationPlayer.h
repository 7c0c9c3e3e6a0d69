#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace motolane {

// Plays a named clip while enabled and active: its time runs on scaled game
// time from 0 at every enabling, wrapping at the clip's length when looping or
// resting at the end otherwise. What the clip does is the animate function,
// called every frame it plays with the player to read the time from (a
// template might blink a sprite with it); the renderer may also read clip
// and time to pose a model.
class AnimationPlayer : public Behaviour {
public:
    AnimationPlayer() = default;
    explicit AnimationPlayer(std::string clipName, float clipLength = 1.0f, bool loop = true)
        : clip(std::move(clipName)), length(clipLength), looping(loop) {}

    std::string clip;
    // Seconds.
    float length = 1.0f;
    bool looping = true;
    float speed = 1.0f;
    std::function<void(AnimationPlayer&)> animate;

    // Seconds into the clip.
    float time() const { return time_; }
    // 0 to 1 through the clip.
    float normalizedTime() const { return length > 0.0f ? time_ / length : 0.0f; }
    // Completed passes since it was last enabled.
    int loops() const { return loops_; }
    bool isPlaying() const { return isActiveAndEnabled() && (looping || time_ < length); }

    void onEnable() override;
    void update() override;

private:
    float time_ = 0.0f;
    int loops_ = 0;
};

}  // namespace motolane
