#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class Dial;

// Puts the speedometer's needle on the speed the HUD shows.
class SpeedDial : public Behaviour {
public:
    Dial* dial = nullptr;

    void lateUpdate() override;
};

}  // namespace motolane
