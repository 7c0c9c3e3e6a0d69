#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"

namespace motolane {

class AudioSource;
class playerBIKEControl;

// A quiet second voice of the engine whose pitch climbs with the bike's
// speed, so the ear hears the pace grow past what the throttle's note says.
// It reads the bike and only plays; it falls silent when the bike crashes.
class EngineVoice : public Behaviour {
public:
    static constexpr float idlePitch = 0.7f;
    static constexpr float topPitch = 1.9f;
    static constexpr float topSpeed = 250.0f;

    AudioSource* voice = nullptr;
    playerBIKEControl* bike = nullptr;

    // The pitch for a shown speed (km/h), rising fast at first and then more slowly.
    static float pitchFor(float speed);

    void lateUpdate() override;
};

}  // namespace motolane
