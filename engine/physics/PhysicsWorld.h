#pragma once

namespace motolane {

// Moves bodies and reports contacts once per physics step.
class PhysicsWorld {
public:
    void step(float seconds);
};

}  // namespace motolane
