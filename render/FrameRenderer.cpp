/*
 * Draws a frame in layers: the world through each camera, speed streaks for the last camera, then
 * the UI. The easing is begun first because camera views, scene objects and UI all take their
 * poses from it. The world goes straight to the framebuffer bound by the caller, or through a
 * separate target when multisampling or scaling is on. A held picture can stand in for the world,
 * streaks included, while the UI is still drawn afresh.
 */
#include "render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "render/EnvironmentLook.h"

namespace motolane {

FrameRenderer::FrameRenderer(const std::string& fontDirectory, Log log) : scene_(log), ui_(fontDirectory, log) {
    // easing_ is declared before collector_, so it outlives the collector that is given its
    // address.
    collector_.setEasing(&easing_);
}

namespace {

// The most held of the active cameras' pictures.
Camera::Picture pictureOf(Runtime& runtime) {
    Camera::Picture picture = Camera::Picture::Live;
    for (const Camera* camera : runtime.visibility().cameras()) {
        // The comparison relies on the order of the enumerators, where a greater value wins.
        // Without an active camera the result is Live.
        if (camera->isActiveAndEnabled() && camera->picture > picture) picture = camera->picture;
    }
    return picture;
}

}  // namespace

bool FrameRenderer::keepsPicture(Runtime& runtime) { return pictureOf(runtime) == Camera::Picture::Keep; }

void FrameRenderer::setSceneScale(float scale) { sceneScale_ = std::clamp(scale, 0.1f, 1.0f); }

void FrameRenderer::render(Runtime& runtime, int width, int height, float share) {
    // A zero height would also divide by zero in the aspect ratio below.
    if (width <= 0 || height <= 0) return;
    stats_ = {};
    easing_.begin(runtime, share);
    const EnvironmentLook look = EnvironmentLook::of(runtime);
    stats_.environment = look.name;
    GLint output = 0;
    // Remembered because drawWorld() may bind another target and has to find its way back to the
    // caller's framebuffer.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    const auto cameras =
        SceneCollector::cameras(runtime, static_cast<float>(width) / static_cast<float>(height), &easing_);
    const Camera::Picture picture = pictureOf(runtime);
    // show() is tried only for Hold; when it returns false the world is drawn as usual.
    const bool held = picture == Camera::Picture::Hold && held_.show(static_cast<GLuint>(output), width, height);
    if (!held) {
        drawWorld(runtime, cameras, look, static_cast<GLuint>(output), width, height);
        // Copied before the UI is drawn, so a held picture contains no UI and the current one can
        // go over it.
        if (picture == Camera::Picture::Keep) held_.keep(static_cast<GLuint>(output), width, height);
    }
    if (picture == Camera::Picture::Live) held_.forget();
    stats_.cameras = static_cast<int>(cameras.size());
    stats_.drawCalls = scene_.stats().drawCalls + (stats_.streaks > 0 ? 1 : 0);
    stats_.instances = scene_.stats().instances;
    stats_.triangles = scene_.stats().triangles;
    ui_.draw(runtime, width, height, cameras.empty() ? nullptr : &cameras.back(), &easing_);
    stats_.drawCalls += ui_.drawCalls();
}

void FrameRenderer::drawWorld(Runtime& runtime, const std::vector<CameraView>& cameras, const EnvironmentLook& look,
                              GLuint output, int width, int height) {
    // A width of 1280 at scale 0.5 gives 640. The minimum of 1 matters for tiny outputs: 4 pixels
    // at 0.1 would round to 0.
    int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * sceneScale_)));
    int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * sceneScale_)));
    bool offscreen = samples_ > 0 || sceneWidth != width || sceneHeight != height;
    if (offscreen && !target_.begin(sceneWidth, sceneHeight, samples_)) {
        // Without a target of its own the scene is drawn as before: straight, full size.
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        offscreen = false;
    }
    if (!offscreen) {
        sceneWidth = width;
        sceneHeight = height;
        glViewport(0, 0, width, height);
    }
    stats_.sceneWidth = sceneWidth;
    stats_.sceneHeight = sceneHeight;
    // Done once, on the first world drawn, with the framebuffer already bound. The clear after it
    // removes whatever warming up left in colour and depth.
    if (!warmedUp_) {
        scene_.warmUp(look);
        streaks_.warmUp();
        warmedUp_ = true;
        glClearColor(look.fog.x, look.fog.y, look.fog.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (cameras.empty()) {
        // Nothing looks at the world yet (the race camera comes on a moment
        // after the start): the fog colour is the calmest backdrop for the UI.
        glClearColor(look.fog.x, look.fog.y, look.fog.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const float time = easing_.time();
    // list_ is reused from view to view, so each one is drawn before the next is collected. The
    // last argument of draw() is true for the first view alone.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        collector_.collect(runtime, cameras[i], list_, look.fogEnd);
        scene_.draw(list_, look, time, i == 0);
        stats_.culled += list_.culled;
    }
    // This has to come before the streaks, which are drawn onto the output itself and would
    // otherwise be covered by the scene.
    if (offscreen) target_.finish(output, width, height);
    // Drawn at the output's full size, under the UI, for the view on top.
    if (!cameras.empty()) {
        glViewport(0, 0, width, height);
        stats_.streaks = streaks_.draw(runtime, cameras.back(), time);
    }
}

}  // namespace motolane
