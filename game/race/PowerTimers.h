#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;
class Image;
class PickupEffects;
class Text;

// The magnet's and the boost's chips under the top bar: each shows while its
// power-up runs, with the seconds left and a bar that shrinks.
class PowerTimers : public Behaviour {
public:
    struct Chip {
        GameObject* chip = nullptr;
        Text* label = nullptr;
        Image* bar = nullptr;
        float barWidth = 0.0f;
        float fullSeconds = 1.0f;
        const char* name = "";
    };

    // The bike whose pickups are timed.
    GameObject* bike = nullptr;
    Chip magnet;
    Chip boost;

    // "MAGNET 4.2 s": a tenth of a second is what the eye follows.
    static std::string textFor(const char* name, float secondsLeft);

    void update() override;

private:
    static void show(Chip& chip, float secondsLeft);

    const PickupEffects* effects_ = nullptr;
};

}  // namespace motolane
