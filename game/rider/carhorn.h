#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class AudioSource;
class GameObject;
struct RiderParts;

// The horn button: sounds and lights while held, and makes the traffic ahead
// look for another lane.
class carhorn : public Behaviour {
public:
    // Handed over by the scene (see handOver): the bike's horn sound and its lamps.
    AudioSource* engineSoundOn = nullptr;
    GameObject* hornlights = nullptr;

    void awake() override;
    void start() override;
    // The scene gives the control the parts of the bike it sounds.
    void handOver(const RiderParts& parts);

    void OnPointerDown();
    void OnPointerUp();

private:
    void showHornLamps(bool shown);
};

}  // namespace motolane
