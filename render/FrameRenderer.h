#pragma once

#include <string>

#include "render/FontSet.h"
#include "render/SceneCollector.h"
#include "render/SceneRenderer.h"
#include "render/UiRenderer.h"

namespace motolane {

class Runtime;

// What one frame cost to draw.
struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    std::size_t triangles = 0;
    int culled = 0;
    int cameras = 0;
    std::string environment;
};

// Draws a whole frame of a runtime into the bound framebuffer: each active
// camera's view of the scene in the look of the active environment, then the
// UI on top. It reads the scene and changes nothing in it.
class FrameRenderer {
public:
    explicit FrameRenderer(const std::string& fontDirectory = FontSet::defaultDirectory, Log log = Log{});

    bool valid() const { return scene_.valid() && ui_.valid(); }
    std::string error() const { return !scene_.valid() ? scene_.error() : ui_.error(); }

    void render(Runtime& runtime, int width, int height);
    const FrameStats& stats() const { return stats_; }

private:
    SceneCollector collector_;
    SceneDrawList list_;
    SceneRenderer scene_;
    bool warmedUp_ = false;
    UiRenderer ui_;
    FrameStats stats_;
};

}  // namespace motolane
