#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace motolane {

class Transform;

// Drives the demo: the bike rides forward weaving between lanes with its body
// leaning and wheels turning, the traffic drives on, the camera follows.
class DemoRide : public Behaviour {
public:
    float speed = 60.0f;
    float trafficSpeed = 35.0f;
    Transform* body = nullptr;
    std::vector<Transform*> wheels;
    std::vector<Transform*> vehicles;
    Transform* camera = nullptr;

    void update() override;

private:
    float phase_ = 0.0f;
};

// Switches a lamp's renderer on and off, as an indicator blinks.
class DemoBlink : public Behaviour {
public:
    float period = 0.7f;
    void update() override;

private:
    float clock_ = 0.0f;
};

}  // namespace motolane
