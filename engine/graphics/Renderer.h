#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/Colour.h"
#include "engine/math/Bounds.h"

namespace motolane {

// How a surface takes the light. The scene builder says what a thing is made
// of; the renderer lights it accordingly, whatever its mesh is called.
enum class Finish : std::uint8_t {
    // As the mesh's own surface gives it (paint, road, stone, a lit sign).
    Standard,
    // Metal and gold: a strong, tight highlight (wheels, pickups).
    Polished,
    // The rider's machine: a light along its outline, so it stands out of the traffic.
    RimLit,
};

// How the renderer draws a renderer. The scene builder says it; the mesh's
// name is only what a mesh is called.
enum class DrawMode : std::uint8_t {
    // Its mesh, inside its bounds.
    Mesh,
    // A glow of its colour where it stands (a spark, a lamp's sprite, a flash).
    Halo,
    // Not drawn itself: while it is shown, it rains over the whole view.
    Rain,
};

// Something drawn in the world: a mesh with a colour inside local bounds. The
// visibility system tests its world bounds against the cameras every frame
// when its object listens for becameInvisible; disabling it hides it, which
// also counts as no longer being seen.
class Renderer : public Component {
public:
    Bounds localBounds{};
    // The mesh to draw, by kind or name ("cube", "road", "bike0", ...).
    std::string mesh = "cube";
    Colour colour = Colour::white();
    // Renderers of one mesh kind share one finish: they are drawn in one batch.
    Finish finish = Finish::Standard;
    DrawMode drawMode = DrawMode::Mesh;
    // Below 1 it is drawn see-through, after everything solid (a ghost).
    float opacity = 1.0f;

    // The local bounds carried through the object's world position, rotation
    // and lossy scale, as the smallest axis-aligned box around them.
    Bounds worldBounds() const;
    // Whether some active camera saw it at the last visibility pass (for a
    // renderer the pass does not watch: whether it meets those views now).
    bool isVisible() const;

protected:
    void onAttached() override;
    void onDetached() override;

private:
    friend class VisibilitySystem;
    bool visible_ = false;
    std::size_t registryIndex_ = 0;
    // Where the pass's list of watched renderers holds it, while it is there.
    std::size_t watchIndex_ = 0;
    bool watched_ = false;
};

}  // namespace motolane
