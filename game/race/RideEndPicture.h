#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class Camera;
class GamePlayController;

// Holds the picture of a ride's end: from the crash (or the time running
// out) the race camera keeps a copy of each picture, and once the result
// panel opens it shows the last one, so the panel sits over the moment the
// ride ended and not over a world the rules go on emptying.
class RideEndPicture : public Behaviour {
public:
    GamePlayController* race = nullptr;
    Camera* lens = nullptr;

    void lateUpdate() override;
};

}  // namespace motolane
