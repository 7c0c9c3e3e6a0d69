#pragma once

#include <string>

#include "render/FontSet.h"
#include "render/FrameEasing.h"
#include "render/HeldPicture.h"
#include "render/SceneCollector.h"
#include "render/SceneRenderer.h"
#include "render/SceneTarget.h"
#include "render/SpeedStreaks.h"
#include "render/UiRenderer.h"

namespace motolane {

class Runtime;
struct EnvironmentLook;

// What one frame cost to draw.
struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    std::size_t triangles = 0;
    int culled = 0;
    int cameras = 0;
    // Speed streaks drawn over the scene.
    int streaks = 0;
    // The size the 3D scene was drawn at before it was scaled to the output.
    int sceneWidth = 0;
    int sceneHeight = 0;
    std::string environment;
};

// Draws a whole frame of a runtime into the bound framebuffer: each active
// camera's view of the scene in the look of the active environment, then the
// UI on top. It reads the scene and changes nothing in it. The scene can be
// drawn multisampled, or at a share of the output size and scaled up (a slow
// renderer's way to keep its frame rate); the UI is always drawn at full size.
class FrameRenderer {
public:
    explicit FrameRenderer(const std::string& fontDirectory = FontSet::defaultDirectory, Log log = Log{});

    bool valid() const { return scene_.valid() && ui_.valid(); }
    std::string error() const { return !scene_.valid() ? scene_.error() : ui_.error(); }

    // `share` is where between the last two game frames the picture stands
    // (1: the last one, as the rules left it; below, eased back toward the one before).
    void render(Runtime& runtime, int width, int height, float share = 1.0f);
    // Multisampling of the scene (0 for none: drawn straight into the output at full size).
    void setSamples(int samples) { samples_ = samples; }
    // Share of the output size, along each side, that the scene is drawn at (0.1 to 1).
    void setSceneScale(float scale);
    float sceneScale() const { return sceneScale_; }
    const FrameStats& stats() const { return stats_; }
    // Whether a camera keeps copies of its pictures now, for a held picture to come.
    static bool keepsPicture(Runtime& runtime);

private:
    FrameEasing easing_;
    SceneCollector collector_;
    SceneDrawList list_;
    SceneRenderer scene_;
    bool warmedUp_ = false;
    SceneTarget target_;
    int samples_ = 0;
    float sceneScale_ = 1.0f;
    SpeedStreaks streaks_;
    UiRenderer ui_;
    HeldPicture held_;
    FrameStats stats_;

    void drawWorld(Runtime& runtime, const std::vector<CameraView>& cameras, const EnvironmentLook& look, GLuint output,
                   int width, int height);
};

}  // namespace motolane
