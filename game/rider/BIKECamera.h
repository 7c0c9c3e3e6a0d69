#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

class Transform;

// The view selector of the race camera: a table of views (offset and Euler
// rotation), the current one applied after every frame, the next one on the
// view button. The picture itself is taken from the bike's place plus the
// view's offset, eased at `speed` (sideways too), so every view keeps the bike
// in the middle of the picture and stays on it after a crash; the camera's own
// place, which decides what the rules count as seen, is left to the follower.
class BIKECamera : public Behaviour {
public:
    static constexpr float defaultSpeed = 0.2f;
    // `speed` is the share of the way the picture eases in a 60th of a second.
    static constexpr float easingFramesPerSecond = 60.0f;
    // Sideways the picture trails a little more, so steering reads as motion.
    static constexpr float sidewaysEasing = 0.55f;

    // The bike; handed over by the race controller at race start.
    Transform* targetTrans = nullptr;
    // The camera object that is turned to the view's rotation.
    Transform* thisTransform = nullptr;
    // One entry per view; camRotations needs at least as many as OffectTypes.
    std::vector<Vec3> OffectTypes;
    std::vector<Vec3> camRotations;
    Vec3 offset{};
    int camIndex = 0;

    void start() override;
    void lateUpdate() override;

    // The handler of the on-screen view button: the next view, wrapping to 0.
    void ChangeCamera();
    void disableScript();

private:
    bool currentViewExists() const;
    void frameShot();

    float speed = defaultSpeed;
    // The eased picture: its offset from the bike, its x and its rotation.
    bool framed_ = false;
    Vec3 shotOffset_{};
    float shotX_ = 0.0f;
    Quat shotRotation_{};
    CachedComponent<Camera> lens_;
};

}  // namespace motolane
