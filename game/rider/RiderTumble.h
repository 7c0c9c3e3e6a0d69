#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

class Transform;
class playerBIKEControl;

// The rider of a crashed bike: thrown off ahead, tumbling head over heels
// along the road and coming to rest lying on it, a scripted fall on the
// crash's slowed clock. It moves only its own object (the rider's mesh) and
// reads the bike's state, so the rules never see it.
class RiderTumble : public Behaviour {
public:
    // Where the rider is, relative to where it sat, this long after the crash
    // (on the crash's clock): forward along +z, to the side it fell to.
    struct Pose {
        Vec3 offset;
        Quat rotation;
    };

    static constexpr float restHeight = 0.4f;
    static constexpr float shortestThrow = 6.0f;
    static constexpr float throwPerSpeed = 0.28f;
    static constexpr float longestThrow = 22.0f;

    // The bike's root, which the rules hold still once it crashes.
    Transform* bikeRoot = nullptr;

    static Pose poseAt(float crashSeconds, float speed, float side, float seatHeight);

    void update() override;

private:
    void leaveTheBike();

    CachedComponent<playerBIKEControl> bike_;
    bool thrown_ = false;
    float crashedAt_ = 0.0f;
    float speed_ = 0.0f;
    float side_ = 1.0f;
    Vec3 seat_{};
    Quat heading_{};
};

}  // namespace motolane
