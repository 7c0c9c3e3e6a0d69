/*
 * Keeps the poses of the current game frame and of the one drawn before it, and blends between
 * them for each picture. begin() must run before the objects and views of a picture are eased: it
 * turns the two sets over when the game has advanced and works out the blend factor that ease()
 * and easeView() share.
 */
#include "render/FrameEasing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace motolane {

void FrameEasing::turnFrame(const Runtime& runtime) {
    const std::uint64_t frame = runtime.frameCount();
    // A frame count that went backwards means the runtime started again, even at the same address.
    const bool sameRuntime = runtime_ == &runtime && frame >= frame_;
    // Further pictures of the same game frame keep both sets; only the share differs.
    if (sameRuntime && frame == frame_) return;
    gap_ = sameRuntime ? frame - frame_ : 0;
    if (sameRuntime && gap_ <= longestGap) {
        previous_.swap(current_);
        previousViews_.swap(currentViews_);
        previousTime_ = currentTime_;
    } else {
        // Another runtime, one that started again, or a long stall: nothing to ease from.
        gap_ = 0;
        previous_.clear();
        previousViews_.clear();
    }
    current_.clear();
    currentViews_.clear();
    runtime_ = &runtime;
    frame_ = frame;
    currentTime_ = runtime.preciseTime();
}

void FrameEasing::begin(const Runtime& runtime, float share) {
    turnFrame(runtime);
    const float clamped = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
    // With a gap of 2 frames and a share of 0.5, along_ is 1 - 0.5 / 2 = 0.75. A share that is not
    // finite counts as 1, which turns easing off.
    easing_ = clamped < 1.0f && gap_ > 0;
    // The picture stands `1 - share` of a frame before the current one, over
    // the gap of frames since the poses it eases from.
    along_ = easing_ ? 1.0f - (1.0f - clamped) / static_cast<float>(gap_) : 1.0f;
    time_ = easing_ ? static_cast<float>(previousTime_ + (currentTime_ - previousTime_) * along_)
                    : static_cast<float>(currentTime_);
}

bool FrameEasing::blend(const Kept& was, Vec3& position, Quat& rotation) const {
    // The limit grows with the gap: over 3 frames a move of up to 15 units is still eased.
    if ((position - was.position).length() > longestMove * static_cast<float>(gap_)) return false;
    const float dot = was.rotation.x * rotation.x + was.rotation.y * rotation.y + was.rotation.z * rotation.z +
                      was.rotation.w * rotation.w;
    // The dot product is the cosine of half the angle between the rotations. Its sign is dropped
    // because q and -q are the same rotation.
    if (std::fabs(dot) < widestTurnCosine) return false;
    position = was.position + (position - was.position) * along_;
    rotation = Quat::slerp(was.rotation, rotation, along_);
    return true;
}

void FrameEasing::ease(std::uint64_t id, Vec3& position, Quat& rotation) {
    // Stored before blending, so an eased pose never becomes the start of the next easing.
    // try_emplace keeps the first pose given for an id in a game frame.
    current_.try_emplace(id, Kept{position, rotation, 0.0f, false});
    if (!easing_) return;
    const auto was = previous_.find(id);
    if (was != previous_.end()) blend(was->second, position, rotation);
}

void FrameEasing::easeView(std::uint64_t id, bool shot, Vec3& position, Quat& rotation, float& fieldOfView) {
    currentViews_.try_emplace(id, Kept{position, rotation, fieldOfView, shot});
    if (!easing_) return;
    const auto was = previousViews_.find(id);
    if (was == previousViews_.end() || was->second.shot != shot) return;
    // The field of view follows only when the pose was eased, so a cut changes all three at once.
    if (blend(was->second, position, rotation)) {
        fieldOfView = was->second.fieldOfView + (fieldOfView - was->second.fieldOfView) * along_;
    }
}

}  // namespace motolane
