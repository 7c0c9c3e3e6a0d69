#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// Removes its object a fixed time after creation, so copies that nobody tracks
// (coins, power-ups) do not pile up behind the rider.
class Destroyer : public Behaviour {
public:
    static constexpr float firstCall = 20.0f;
    static constexpr float period = 15.0f;
    static constexpr float removalDelay = 5.0f;

    void start() override;
    // Asks for the removal of the object removalDelay seconds from now.
    void waitanddestroy();
};

}  // namespace motolane
