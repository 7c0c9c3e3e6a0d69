#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// Spins its object about its own z axis. The step is per frame on purpose:
// decorations spin faster when the game renders faster.
class Rotate : public Behaviour {
public:
    static constexpr float degreesPerFrame = -1.0f;

    void update() override;
};

}  // namespace motolane
