#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;
class Text;

// Shows what the player is told about their saved progress (the session's
// storage notice) in a strip, and hides the strip while there is nothing to
// say. It reads the notice every frame, so one given at exit, or a file that
// comes free, shows on the next frame.
class StorageNoticeStrip : public Behaviour {
public:
    GameObject* strip = nullptr;
    Text* caption = nullptr;

    void start() override;
    void update() override;
};

}  // namespace motolane
