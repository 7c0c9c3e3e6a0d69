#pragma once

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/SceneDrawList.h"

namespace motolane {

class FrameEasing;
class Frustum;
class GameObject;
class Renderer;
class Runtime;

// Reads the scene for the renderer without changing it: the active cameras,
// and for one camera every active and enabled Renderer inside its view,
// grouped by mesh kind, with the halos, ground shadows and lights that go
// with them. Plain CPU work, so it is tested without a GPU.
class SceneCollector {
public:
    static constexpr int maxLights = 8;
    // Beyond this distance vehicles are drawn in their far version.
    static constexpr float farDetailDistance = 130.0f;

    // Active cameras, lowest depth first; the aspect is the camera's own or,
    // when it has none, that of the framebuffer. With an easing, each view is
    // eased back toward the one of the previous game frame.
    static std::vector<CameraView> cameras(Runtime& runtime, float framebufferAspect, FrameEasing* easing = nullptr);
    static CameraView viewOf(Vec3 position, const Quat& rotation, float fieldOfView, float nearClip, float farClip,
                             float aspect);

    // Things wholly beyond fogEnd are the fog's colour and are left out.
    void collect(Runtime& runtime, const CameraView& camera, SceneDrawList& out,
                 float fogEnd = std::numeric_limits<float>::infinity());
    // The world matrix of an object through all its parents, scale included.
    Mat4 worldMatrix(const GameObject& object) const;
    // Objects are drawn eased between game frames by this (none: as they stand).
    void setEasing(FrameEasing* easing) { easing_ = easing; }

private:
    void addRenderer(const Renderer& renderer, const Frustum& frustum, const CameraView& camera, float fogEnd,
                     SceneDrawList& out);
    const std::string& batchFor(const std::string& kind, bool far);
    void collectLights(Runtime& runtime, const CameraView& camera, SceneDrawList& out);

    const Runtime* runtime_ = nullptr;
    FrameEasing* easing_ = nullptr;
    std::unordered_map<std::string, std::string> farNames_;
};

}  // namespace motolane
