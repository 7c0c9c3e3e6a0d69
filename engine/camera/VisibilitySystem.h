#pragma once

#include <vector>

#include "engine/camera/Frustum.h"

namespace motolane {

class Camera;
class GameObject;
class Renderer;

// Tests every renderer against every active camera once per frame (the runtime
// calls update() after the late updates). A renderer that was seen and is no
// longer seen by any camera — it left every view, or it or its object was
// switched off — sends becameInvisible to the active behaviours of its
// object. A renderer never seen sends nothing; a removed one sends nothing.
class VisibilitySystem {
public:
    void update();

    // Active cameras, in the order they became active.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Every renderer on a live object, active or not.
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // Called by the cameras' and renderers' component hooks.
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    void addRenderer(Renderer& renderer);
    void removeRenderer(Renderer& renderer);

private:
    bool seenByAnyCamera(const Renderer& renderer) const;
    static void reportBecameInvisible(GameObject& object);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Frustum> frustums_;
};

}  // namespace motolane
