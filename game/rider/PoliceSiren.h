#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace motolane {

class AudioSource;
class Button;

// The police bike's siren, switched on and off by holding HORN for half a
// second or by the P key. It only sounds: the horn's rules see the press as
// any other (a long press also honks), and nothing else reads the siren.
class PoliceSiren : public Behaviour {
public:
    static constexpr float holdSeconds = 0.5f;

    AudioSource* siren = nullptr;
    // The HORN buttons of both control layouts.
    std::vector<Button*> horns;

    bool sounding() const { return on_; }
    void toggle();

    void update() override;

private:
    bool hornHeld() const;

    bool on_ = false;
    float heldFor_ = 0.0f;
    bool switchedThisHold_ = false;
};

}  // namespace motolane
