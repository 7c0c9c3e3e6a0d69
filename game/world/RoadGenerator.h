#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class Collider;
class GameObject;

// One block of the leapfrogging road. When the rider's bike enters this block's
// trigger, the block it names jumps ahead along its own length, so a handful
// of blocks make an endless road.
class RoadGenerator : public Behaviour {
public:
    static constexpr float rearmDelay = 0.5f;

    GameObject* otherRoadBlock = nullptr;
    // How far otherRoadBlock moves along its own z axis per jump.
    float BlockDistance = 0.0f;
    // A jump happened and the re-arm delay is running.
    bool justOnce = false;

    void onTriggerEnter(Collider& other) override;
    void SwitchRoadBlocks();
    // Reloads the current scene; for a control the scene may bind to it.
    void btn();

private:
    static bool isRider(const Collider& other);
    void jumpOtherBlock();
};

}  // namespace motolane
