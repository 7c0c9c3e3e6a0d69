#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

class Runtime;

// Draws a picture between the last two game frames, for a display that
// refreshes more often than the game runs (or out of step with it). The rules
// run whole 1/60 s frames; each picture says how far between the previous
// game frame and the current one it stands (its share, 1 being the current
// frame), and each drawn object, each camera's view and the world's clock are
// eased back by that much toward where they were drawn on the previous frame.
// Only the picture moves: nothing is written into the scene.
//
// Poses are kept per object as they are drawn, so the objects a frame did not
// draw (hidden, new, of another scene) are drawn where they are now. A move
// or a turn too large for one frame is a placement (a car sent ahead, a scene
// rebuilt, a camera cut to another view), and is not eased across.
class FrameEasing {
public:
    // The longest move an object makes in one game frame; farther is a placement.
    static constexpr float longestMove = 5.0f;
    // Cosine of half the widest turn in one game frame (45 degrees); wider is a cut.
    static constexpr float widestTurnCosine = 0.9238795f;
    // Game frames between two pictures beyond which nothing is eased (a stall).
    static constexpr std::uint64_t longestGap = 8;

    // Before a picture of `runtime`; `share` is where it stands between the
    // previous game frame and the current one, 0 to 1.
    void begin(const Runtime& runtime, float share);
    bool easing() const { return easing_; }
    // The share of the way from the pose kept at the previous drawn frame to
    // the current one (below 1 only while easing).
    float along() const { return along_; }

    // An object's pose as drawn now, eased back toward its pose at the
    // previous drawn frame; the pose now is kept for the next frame.
    void ease(std::uint64_t id, Vec3& position, Quat& rotation);
    // The same for a camera's view (its field of view too). `shot` tells a
    // chase picture from the camera's own place: a switch between them is a cut.
    void easeView(std::uint64_t id, bool shot, Vec3& position, Quat& rotation, float& fieldOfView);
    // The world's clock (water, rain and streaks move by it).
    float time() const { return time_; }

private:
    struct Kept {
        Vec3 position{};
        Quat rotation{};
        float fieldOfView = 0.0f;
        bool shot = false;
    };
    using Poses = std::unordered_map<std::uint64_t, Kept>;

    void turnFrame(const Runtime& runtime);
    // Eases position and rotation from `was`; false when it is a placement.
    bool blend(const Kept& was, Vec3& position, Quat& rotation) const;

    const Runtime* runtime_ = nullptr;
    std::uint64_t frame_ = 0;
    // Game frames from the kept poses to the current ones.
    std::uint64_t gap_ = 1;
    bool easing_ = false;
    float along_ = 1.0f;
    double previousTime_ = 0.0;
    double currentTime_ = 0.0;
    float time_ = 0.0f;
    Poses previous_;
    Poses current_;
    Poses previousViews_;
    Poses currentViews_;
};

}  // namespace motolane
