#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// Keeps a stretch of roadside scenery around the camera: the scenery repeats
// every `period` units along z, so snapping its root to a multiple of the
// period behind the camera shows an endless roadside without new objects.
class SceneryLoop : public Behaviour {
public:
    float period = 400.0f;
    // Whose z the scenery follows; the first active object with this name.
    std::string followName = "Camera";

    void lateUpdate() override;
};

}  // namespace motolane
