#pragma once

#include <string>
#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;
class Image;
class Text;
class raycasttrest;

// Shows on the HORN button whether the horn can move a car now: READY, or
// the seconds of its rest left with a bar that shrinks. The rest is the
// lane-change driver's own (a move decided, then ten seconds, or sooner
// when its periodic reset comes); this only reads it.
class HornRestIcon : public Behaviour {
public:
    static constexpr float restSeconds = 10.0f;

    // The bike that carries the horn's lane-change driver.
    GameObject* bike = nullptr;
    Text* label = nullptr;
    Image* bar = nullptr;
    // The bar's full width, in canvas units.
    float barWidth = 0.0f;

    // "READY", or the whole seconds left ("7 s").
    static std::string textFor(bool resting, float secondsLeft);

    void update() override;

private:
    const raycasttrest* driver();

    const raycasttrest* driver_ = nullptr;
    bool resting_ = false;
    float restedAt_ = 0.0f;
};

}  // namespace motolane
