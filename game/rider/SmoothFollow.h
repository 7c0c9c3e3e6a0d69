#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// Pushes its object forward with the bike on every physics step of a one-way
// or two-way ride (and whenever the menu flag is up), so the camera it carries
// keeps up without being parented to the bike.
class SmoothFollow : public Behaviour {
public:
    // Half of the bike's movement per step: with turnSpeed 25 and 0.02 s steps
    // that is exactly the bike's own rate.
    static constexpr float shareOfBikeMovement = 0.5f;

    void fixedUpdate() override;

private:
    bool rideFollowsBike() const;
};

}  // namespace motolane
