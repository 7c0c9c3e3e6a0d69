#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace motolane {

class Transform;

// The view selector of the race camera: a table of views (offset and Euler
// rotation), the current one applied after every frame, the next one on the
// view button.
class BIKECamera : public Behaviour {
public:
    static constexpr float defaultSpeed = 0.2f;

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

    float speed = defaultSpeed;
};

}  // namespace motolane
