#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class Button;

// Touch steering: while a finger holds ◀ or ▶ the tilt the bike reads moves
// towards full left or right, and back to level when let go, at the keys'
// rate times the player's sensitivity; so the rules see the same tilt value a
// tilted phone gives. It writes the tilt only while held or easing back.
class SteeringPad : public Behaviour {
public:
    static constexpr float tiltRate = 3.0f;

    Button* left = nullptr;
    Button* right = nullptr;
    float gain = 1.0f;

    void update() override;

private:
    float tilt_ = 0.0f;
};

}  // namespace motolane
