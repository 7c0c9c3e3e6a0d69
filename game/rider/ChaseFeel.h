#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/math/Vec3.h"

namespace motolane {

class BIKECamera;
class Camera;
class playerBIKEControl;

// What the chase picture adds to the view selector's easing: a field of view
// that widens with speed (and more under a boost), and a short shake when the
// bike crashes. It only touches the picture, never the camera the rules see.
class ChaseFeel : public Behaviour {
public:
    static constexpr float restFieldOfView = 60.0f;
    static constexpr float fastFieldOfView = 72.0f;
    static constexpr float boostWidening = 6.0f;
    // carSpeed from idle to the top limit spans the widening.
    static constexpr float idleSpeed = 2.5f;
    static constexpr float topSpeed = 12.0f;
    static constexpr float shakeSeconds = 0.7f;
    static constexpr float shakeSize = 1.2f;

    BIKECamera* views = nullptr;

    void lateUpdate() override;

private:
    float targetFieldOfView() const;
    Vec3 shake();
    const playerBIKEControl* bike() const;

    float fieldOfView_ = restFieldOfView;
    float crashedAt_ = -1.0f;
    CachedComponent<playerBIKEControl> bike_;
    CachedComponent<Camera> lens_;
};

}  // namespace motolane
