#pragma once

#include <string>

#include "engine/graphics/Renderer.h"

namespace motolane {

// A flat picture in the world, such as an indicator lamp. Shown while enabled
// (setEnabled(false) hides it); as a renderer it takes part in visibility.
class Sprite : public Renderer {
public:
    Sprite() {
        mesh = "sprite";
        drawMode = DrawMode::Halo;
    }
    explicit Sprite(std::string name) : Sprite() { sprite = std::move(name); }

    std::string sprite;

    bool shown() const { return enabled(); }
    void setShown(bool value) { setEnabled(value); }
};

}  // namespace motolane
