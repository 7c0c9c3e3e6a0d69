#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class AudioSource;
class GameObject;

// The horn button: sounds and lights while held, and makes the traffic ahead
// look for another lane.
class carhorn : public Behaviour {
public:
    // Looked up at creation: the sound on "horn", the lamps "hornlights".
    AudioSource* engineSoundOn = nullptr;
    GameObject* hornlights = nullptr;

    void awake() override;
    void start() override;

    void OnPointerDown();
    void OnPointerUp();

private:
    void showHornLamps(bool shown);
};

}  // namespace motolane
