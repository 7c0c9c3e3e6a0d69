#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PoolAllocator.h"
#include "game/traffic/trafficstate.h"

namespace motolane {

class Transform;

// One car or truck of the road traffic: drives straight on along its own
// forward axis, spins its wheels, and removes itself after a contact or once
// it has dropped out of view behind the rider.
class trafficCar : public Behaviour {
public:
    trafficCar();

    float speed = 0.0f;
    std::vector<Transform*, PoolAllocator<Transform*>> wheelObjs;
    float wheelTurnSpeed = 0.0f;
    trafficstate currentstate = trafficstate::left;
    std::vector<float, PoolAllocator<float>> trafficPositions;
    bool right = false;
    bool carVisib = true;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void becameInvisible() override;
    void StopCar();

private:
    Transform* thisTrans_ = nullptr;
    bool justOnce_ = false;
};

}  // namespace motolane
