/*
 * Turns the live scene into plain lists for drawing. cameras() yields the views in drawing order,
 * and collect() fills a SceneDrawList for one of them: each active renderer sets the rain flag or
 * is tested against fog and frustum, then becomes a halo or an instance in a solid or translucent
 * batch. Lamps follow, cut to the nearest few. Renderers and lamps both get their pose from
 * worldMatrix(), which depends on the runtime that collect() stores and on the easing set
 * beforehand.
 */
#include "render/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Frustum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "render/FrameEasing.h"
#include "render/MeshLibrary.h"

namespace motolane {

namespace {

constexpr float degreesToRadians = 3.14159265f / 180.0f;

// The axis-aligned box around the unit box carried by a model matrix.
Bounds boundsOf(const Mat4& model) {
    // Each of the first three columns is one box edge in the world; summing their absolute halves
    // gives the reach along each world axis. A box 2 wide and 4 long, turned a quarter about y,
    // comes out 4 wide and 2 long.
    const Vec3 centre = model.transformPoint({0, 0, 0});
    Vec3 half{};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 c = model.column(axis) * 0.5f;
        half += Vec3{std::fabs(c.x), std::fabs(c.y), std::fabs(c.z)};
    }
    return {centre, half * 2.0f};
}

InstanceData instanceOf(const Mat4& model, const Colour& colour) {
    return {model.m, {colour.r, colour.g, colour.b, colour.a}};
}

void addShadow(const Mat4& model, const Bounds& bounds, SceneDrawList& out) {
    const Vec3 x = model.column(0);
    const Vec3 z = model.column(2);
    ShadowData s{};
    // Lifted just off the bottom of the bounds, so the patch does not share a plane with whatever
    // the object stands on.
    s.centre = {bounds.centre.x, bounds.min().y + 0.04f, bounds.centre.z};
    // Dark enough to read on the darkest road, at night and in the rain.
    s.strength = 0.7f;
    // The patch reaches past the body: a vehicle 4 long and 2 wide gets a half-length of 2.2 and a
    // half-width of 1.2.
    s.along = {z.x * 0.55f, z.z * 0.55f};
    s.across = {x.x * 0.6f, x.z * 0.6f};
    out.shadows.push_back(s);
}

void addHalo(const Bounds& bounds, const Colour& colour, float scale, SceneDrawList& out) {
    const float extent = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    // The floor keeps small lamps visible: an extent of 0.1 at scale 3 would give 0.3 and is
    // raised to 0.6.
    out.halos.push_back({{bounds.centre.x, bounds.centre.y, bounds.centre.z},
                         std::max(extent * scale, 0.6f),
                         {colour.r, colour.g, colour.b, colour.a}});
}

}  // namespace

CameraView SceneCollector::viewOf(Vec3 position, const Quat& rotation, float fieldOfView, float nearClip, float farClip,
                                  float aspect) {
    CameraView v;
    v.position = position;
    v.rotation = rotation;
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClip;
    v.farClip = farClip;
    v.aspect = aspect;
    v.view = Mat4::view(position, rotation);
    v.projection = Mat4::perspective(fieldOfView, aspect, nearClip, farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

std::vector<CameraView> SceneCollector::cameras(Runtime& runtime, float framebufferAspect, FrameEasing* easing) {
    std::vector<const Camera*> active(runtime.visibility().cameras().begin(), runtime.visibility().cameras().end());
    // Stable, so cameras of equal depth keep the order the runtime lists them in.
    std::stable_sort(active.begin(), active.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<CameraView> views;
    for (const Camera* camera : active) {
        if (!camera->isActiveAndEnabled()) continue;
        const float aspect = camera->aspect > 0.0f ? camera->aspect : framebufferAspect;
        // A shot overrides the camera's own pose and field of view, and is taken without the
        // runtime's drawn position.
        Vec3 position = camera->shot ? camera->shot->position : runtime.drawnPosition(camera->gameObject());
        Quat rotation = camera->shot ? camera->shot->rotation : camera->transform().rotation();
        float fieldOfView = camera->shot ? camera->shot->fieldOfView : camera->fieldOfView;
        if (easing != nullptr) {
            // Eased before viewOf(), which bakes these values into the matrices.
            easing->easeView(camera->gameObject().id(), camera->shot.has_value(), position, rotation, fieldOfView);
        }
        CameraView v = viewOf(position, rotation, fieldOfView, camera->nearClip, camera->farClip, aspect);
        v.depth = camera->depth;
        views.push_back(v);
    }
    return views;
}

Mat4 SceneCollector::worldMatrix(const GameObject& object) const {
    // The transform keeps its world pose; the scenes scale nothing, so the
    // pose's lossy scale is the whole of it. The easing between physics steps
    // of its top-level object carries it along.
    const Pose& pose = object.transform().worldPose();
    const GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    const Vec3 eased = runtime_ != nullptr ? runtime_->drawOffset(*root) : Vec3{};
    if (easing_ == nullptr) return Mat4::trs(pose.position + eased, pose.rotation, pose.lossyScale);
    // Between game frames, eased back toward where the last one drew it.
    Vec3 position = pose.position + eased;
    Quat rotation = pose.rotation;
    easing_->ease(object.id(), position, rotation);
    return Mat4::trs(position, rotation, pose.lossyScale);
}

void SceneCollector::collect(Runtime& runtime, const CameraView& camera, SceneDrawList& out, float fogEnd) {
    out.clear();
    out.camera = camera;
    // Set before any renderer is added, since worldMatrix() reads it.
    runtime_ = &runtime;
    const Frustum frustum = Frustum::perspective(camera.position, camera.rotation, camera.fieldOfView, camera.aspect,
                                                 camera.nearClip, camera.farClip);
    for (const Renderer* renderer : runtime.visibility().renderers()) {
        if (renderer->isActiveAndEnabled()) addRenderer(*renderer, frustum, camera, fogEnd, out);
    }
    collectLights(runtime, camera, out);
}

// Near names come back as the caller's own string; far ones come from farNames_, which spares
// building the string each frame. References into an unordered_map survive later insertions, so
// the result stays valid. A kind without a far version maps to itself and shares the near batch.
const std::string& SceneCollector::batchFor(const std::string& kind, bool far) {
    if (!far) return kind;
    auto it = farNames_.find(kind);
    if (it == farNames_.end()) {
        const std::string name = MeshLibrary::hasFarVersion(kind) ? kind + std::string(MeshLibrary::farSuffix) : kind;
        it = farNames_.emplace(kind, name).first;
    }
    return it->second;
}

void SceneCollector::addRenderer(const Renderer& renderer, const Frustum& frustum, const CameraView& camera,
                                 float fogEnd, SceneDrawList& out) {
    // Rain is only a flag in the list, so it skips culling and the counts.
    if (renderer.drawMode == DrawMode::Rain) {
        out.rain = true;
        return;
    }
    const Bounds& local = renderer.localBounds;
    // Applied right to left: the unit box is stretched to the local size, moved to the local
    // centre, then placed in the world.
    const Mat4 model = worldMatrix(renderer.gameObject()) * Mat4::translation(local.centre) * Mat4::scale(local.size);
    const Bounds world = boundsOf(model);
    const float distanceToCentre = distance(world.centre, camera.position);
    // The half diagonal makes a sphere around the box, so nothing is dropped while a corner may
    // still show: with fogEnd 300 and a half diagonal of 10, the centre must be beyond 310.
    const bool hiddenByFog = distanceToCentre - world.extents().length() > fogEnd;
    if (hiddenByFog || !frustum.intersects(world)) {
        ++out.culled;
        return;
    }
    ++out.drawn;
    if (renderer.drawMode == DrawMode::Halo) {
        addHalo(world, renderer.colour, 1.6f, out);
        return;
    }
    const bool far = distanceToCentre > farDetailDistance;
    // The opacity replaces the colour's alpha, and see-through copies get no ground shadow or
    // halo.
    if (renderer.opacity < 1.0f) {
        const Colour c = renderer.colour;
        InstanceBatch& batch = out.translucent[batchFor(renderer.mesh, far)];
        batch.instances.push_back(instanceOf(model, {c.r, c.g, c.b, renderer.opacity}));
        batch.finish = renderer.finish;
        return;
    }
    InstanceBatch& batch = out.batches[batchFor(renderer.mesh, far)];
    batch.instances.push_back(instanceOf(model, renderer.colour));
    // One finish serves the whole batch; the last renderer added decides it.
    batch.finish = renderer.finish;
    const MeshKindInfo info = MeshLibrary::info(renderer.mesh);
    if (info.blobShadow) addShadow(model, world, out);
    if (info.halo) addHalo(world, renderer.colour, 3.0f, out);
}

void SceneCollector::collectLights(Runtime& runtime, const CameraView& camera, SceneDrawList& out) {
    for (GameObject* object : runtime.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const Light* light : object->getComponents<Light>()) {
            if (!light->isActiveAndEnabled() || light->type == Light::Type::Directional) continue;
            const Mat4 world = worldMatrix(*object);
            LampLight l;
            l.position = world.transformPoint({0, 0, 0});
            l.range = light->range;
            l.colour = Vec3{light->colour.r, light->colour.g, light->colour.b} * light->intensity;
            l.direction = world.transformDirection({0, 0, 1}).normalized();
            // spotAngle is the full cone: 60 degrees gives the cosine of 30, about 0.87. Point
            // lights keep -2, below any cosine.
            if (light->type == Light::Type::Spot) l.cosCutoff = std::cos(light->spotAngle * 0.5f * degreesToRadians);
            out.lights.push_back(l);
        }
    }
    // The nearest lamps matter most; the shader takes a handful.
    std::sort(out.lights.begin(), out.lights.end(), [&camera](const LampLight& a, const LampLight& b) {
        return distance(a.position, camera.position) < distance(b.position, camera.position);
    });
    // Cut only after sorting, so the farthest are the ones dropped.
    if (out.lights.size() > static_cast<std::size_t>(maxLights)) out.lights.resize(maxLights);
}

}  // namespace motolane
