#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "render/Mat4.h"

namespace motolane {

// One copy of a mesh: where it is drawn (the unit box carried onto the
// renderer's bounds in the world) and the renderer's colour.
struct InstanceData {
    std::array<float, 16> model;
    std::array<float, 4> colour;
};

// The copies of one mesh kind, drawn in one instanced call, and the finish
// their renderers carry.
struct InstanceBatch {
    std::vector<InstanceData> instances;
    Finish finish = Finish::Standard;
};

// A glow facing the camera around a lamp or sprite.
struct HaloData {
    std::array<float, 3> centre;
    float size;
    std::array<float, 4> colour;
};

// A soft dark patch on the ground under a vehicle: its centre, strength, and
// the half-length and half-width vectors in the ground plane.
struct ShadowData {
    std::array<float, 3> centre;
    float strength;
    std::array<float, 2> along;
    std::array<float, 2> across;
};

// A light of the scene that shines on what is near it.
struct LampLight {
    Vec3 position{};
    float range = 10.0f;
    Vec3 colour{};
    Vec3 direction{0, 0, 1};
    // Cosine of half the cone for a spot light; below -1 for a point light.
    float cosCutoff = -2.0f;
};

// What a camera sees this frame.
struct CameraView {
    Vec3 position{};
    Quat rotation{};
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspect = 16.0f / 9.0f;
    int depth = 0;
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
};

// Everything the scene pass draws for one camera, grouped so that each mesh
// kind is one instanced draw.
struct SceneDrawList {
    CameraView camera;
    std::unordered_map<std::string, InstanceBatch> batches;
    // See-through renderers by mesh kind, drawn after the solid ones.
    std::unordered_map<std::string, InstanceBatch> translucent;
    std::vector<HaloData> halos;
    std::vector<ShadowData> shadows;
    std::vector<LampLight> lights;
    bool rain = false;
    int drawn = 0;
    int culled = 0;

    // Empties the lists but keeps their storage for the next frame.
    void clear() {
        for (auto& [kind, batch] : batches) batch.instances.clear();
        for (auto& [kind, batch] : translucent) batch.instances.clear();
        halos.clear();
        shadows.clear();
        lights.clear();
        rain = false;
        drawn = 0;
        culled = 0;
    }
    std::size_t instanceCount(const std::string& kind) const {
        const auto it = batches.find(kind);
        return it != batches.end() ? it->second.instances.size() : 0;
    }
};

}  // namespace motolane
