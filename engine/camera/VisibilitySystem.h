#pragma once

#include <vector>

#include "engine/camera/Frustum.h"
#include "engine/core/Handle.h"

namespace motolane {

class Camera;
class GameObject;
class Renderer;

// Tests renderers against every active camera once per frame (the runtime
// calls update() after the late updates). A renderer that was seen and is no
// longer seen by any camera — it left every view, or it or its object was
// switched off — sends becameInvisible to the active behaviours of its
// object. A renderer never seen sends nothing; a removed one sends nothing.
//
// Only renderers whose object listens for becameInvisible are watched: on a
// road of a thousand renderers a handful belong to traffic, and nothing else
// hears the answer. The others are answered on demand (Renderer::isVisible).
class VisibilitySystem {
public:
    void update();

    // Active cameras, in the order they became active.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Every renderer on a live object, active or not.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // The renderers the pass tests.
    const std::vector<Renderer*>& watched() const { return watched_; }
    // Whether the renderer's bounds meet a view of the last pass.
    bool seenByAnyCamera(const Renderer& renderer) const;

    // Called by the cameras' and renderers' component hooks, and by an object
    // when it starts or stops listening.
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    void addRenderer(Renderer& renderer);
    void removeRenderer(Renderer& renderer);
    void watchChanged(Renderer& renderer);

private:
    static void reportBecameInvisible(GameObject& object);
    void watch(Renderer& renderer);
    void unwatch(Renderer& renderer);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> watched_;
    std::vector<Frustum> frustums_;
    // Kept between passes so that a pass allocates nothing once warm.
    std::vector<Handle<Renderer>> noLongerSeen_;
};

}  // namespace motolane
