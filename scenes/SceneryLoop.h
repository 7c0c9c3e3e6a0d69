#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/state/SceneNames.h"

namespace motolane {

// Keeps a stretch of roadside scenery around the camera: the scenery repeats
// every `period` units along z, so snapping its root to a multiple of the
// period behind the camera shows an endless roadside without new objects.
class SceneryLoop : public Behaviour {
public:
    float period = 400.0f;
    // Whose z the scenery follows: the first active object with this name,
    // kept from then on while it stays active under that name.
    std::string followName = ObjectName::Camera;

    void lateUpdate() override;

private:
    // Found once and kept while it stays active, not looked up every frame.
    Handle<GameObject> followed_;
};

}  // namespace motolane
