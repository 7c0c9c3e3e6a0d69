/*
 * Draws a collected scene with OpenGL, one instanced call for each mesh batch. The constructor
 * compiles programs, uploads the meshes and fills the fixed quad and rain buffers. For one camera,
 * draw() runs the solid batches, then ground and sky if it is the first, then shadows, halos,
 * translucent meshes and rain, which test depth without writing it. The passes share GL state, so
 * each sets the depth and blend modes it needs and turns depth writing back on. Solid and
 * translucent passes share the programs in scene_, and stats_ adds up over the cameras of a frame.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "render/MeshLibrary.h"
#include "render/Shaders.h"

namespace motolane {

namespace {

constexpr int rainDrops = 2600;

// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

void setFog(ShaderProgram& p, const EnvironmentLook& look) {
    p.set("uFogColour", look.fog);
    p.set("uFog", look.fogStart, look.fogEnd);
}

constexpr float bikeRimLight = 0.6f;

int lampCount(const SceneDrawList& list) {
    return std::min(static_cast<int>(list.lights.size()), ScenePrograms::maxLamps);
}

// Specular strength, exponent, whether snow settles, and unlit, from the
// mesh's surface and the finish its renderers carry.
std::array<float, 4> materialOf(Finish finish, const MeshKindInfo& info) {
    const float snow = info.snowCover ? 1.0f : 0.0f;
    // The first match wins: unlit kinds take no highlight whatever their finish, and a kind with a
    // blob shadow keeps its own values even when Polished. Snow reaches only kinds that fall
    // through to the last line.
    if (info.unlit) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (info.blobShadow) return {0.3f, 32.0f, 0.0f, 0.0f};
    if (finish == Finish::Polished) return {0.7f, 30.0f, 0.0f, 0.0f};
    if (info.surface == MeshSurface::Road) return {0.12f, 20.0f, 0.0f, 0.0f};
    return {0.06f, 12.0f, snow, 0.0f};
}

// How near the camera comes to any copy, each taken as its box: meshes fill
// the unit box, so the model matrix gives the box's centre and extent.
float nearestDistance(const std::vector<InstanceData>& instances, const Vec3& camera) {
    float nearest = std::numeric_limits<float>::max();
    const float eye[3] = {camera.x, camera.y, camera.z};
    for (const InstanceData& instance : instances) {
        const auto& m = instance.model;
        float squared = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            // Elements 0, 4 and 8 hold the x parts of the three box edges (1, 5 and 9 the y
            // parts), and their absolute halves add up to the half extent on that axis.
            const float extent =
                0.5f * (std::abs(m[static_cast<std::size_t>(axis)]) + std::abs(m[static_cast<std::size_t>(4 + axis)]) +
                        std::abs(m[static_cast<std::size_t>(8 + axis)]));
            // Zero when the eye is within the box on this axis. With the centre at 10, a half
            // extent of 2 and the eye at 3, 5 remains.
            const float outside = std::max(std::abs(eye[axis] - m[static_cast<std::size_t>(12 + axis)]) - extent, 0.0f);
            squared += outside * outside;
        }
        nearest = std::min(nearest, squared);
    }
    return std::sqrt(nearest);
}

}  // namespace

SceneRenderer::SceneRenderer(Log log) : log_(log) {
    // The first failure is kept and later ones do not replace it; setup still runs to its end.
    if (!scene_.valid()) error_ = scene_.error();
    sky_ = std::make_unique<ShaderProgram>("sky", Shaders::skyVertex, Shaders::skyFragment);
    ground_ = std::make_unique<ShaderProgram>("ground", Shaders::groundVertex, Shaders::groundFragment);
    halo_ = std::make_unique<ShaderProgram>("halo", Shaders::haloVertex, Shaders::haloFragment);
    shadow_ = std::make_unique<ShaderProgram>("shadow", Shaders::shadowVertex, Shaders::shadowFragment);
    rain_ = std::make_unique<ShaderProgram>("rain", Shaders::rainVertex, Shaders::rainFragment);
    for (const ShaderProgram* p : {sky_.get(), ground_.get(), halo_.get(), shadow_.get(), rain_.get()}) {
        if (!p->valid() && error_.empty()) error_ = p->error();
    }
    // The sky and ground are drawn without vertex attributes, yet a core profile still wants a
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao_);
    // Every mesh up front, so the first bus of a ride costs no frame.
    for (const std::string& kind : MeshLibrary::kinds()) {
        meshFor(kind);
        if (MeshLibrary::hasFarVersion(kind)) meshFor(kind + std::string(MeshLibrary::farSuffix));
    }

    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenBuffers(1, &quadBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    // Two attributes of four floats match HaloData and ShadowData, 32 bytes each, so a field added
    // to either struct needs this layout changed too. quadBuffer_ must exist by now, as the vertex
    // array records it.
    setupQuadBatch(haloVao_, haloInstances_, 2);
    setupQuadBatch(shadowVao_, shadowInstances_, 2);

    // Drops in the unit cube, each a streak of two ends.
    std::mt19937 rng(20240611u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> drops;
    for (int i = 0; i < rainDrops; ++i) {
        const float x = unit(rng);
        const float y = unit(rng);
        const float z = unit(rng);
        // Both ends share one position; the fourth value, 0 or 1, tells the shader which end it
        // is.
        drops.insert(drops.end(), {x, y, z, 0.0f, x, y, z, 1.0f});
    }
    // Two vertices to a drop: 2600 drops make 5200.
    rainVertices_ = rainDrops * 2;
    glGenVertexArrays(1, &rainVao_);
    glBindVertexArray(rainVao_);
    glGenBuffers(1, &rainBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, rainBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drops.size() * sizeof(float)), drops.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    // The meshes go first, and the GL context must still be current here for the deletes to work.
    meshes_.clear();
    const GLuint buffers[] = {quadBuffer_, haloInstances_, shadowInstances_, rainBuffer_};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {emptyVao_, haloVao_, shadowVao_, rainVao_};
    glDeleteVertexArrays(4, arrays);
}

// Records a vertex array with the shared quad corner at attribute 0 and the instance data from 1
// on. Each glVertexAttribPointer remembers the buffer bound at that moment, so later passes refill
// that buffer with glBufferData and need no pointers set again. With 2 attributes the stride is 32
// bytes and the offsets are 0 and 16.
void SceneRenderer::setupQuadBatch(GLuint& vao, GLuint& instances, int attributes) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &instances);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(attributes * 4 * sizeof(float));
    for (int i = 0; i < attributes; ++i) {
        const auto index = static_cast<GLuint>(1 + i);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, stride,
                              offset(static_cast<std::size_t>(i) * 4 * sizeof(float)));
        // Advances once a copy instead of once a vertex, so all six corners see the same instance.
        glVertexAttribDivisor(index, 1);
    }
    glBindVertexArray(0);
}

// Builds a mesh on first use and keeps it under its name. The map holds pointers to the meshes, so
// a returned reference stays good when others are added.
GpuMesh& SceneRenderer::meshFor(const std::string& kind) {
    auto it = meshes_.find(kind);
    if (it != meshes_.end()) return *it->second;
    const bool far = kind.ends_with(MeshLibrary::farSuffix);
    // insert() reports true only for a new name, so a kind is logged once; far names are not
    // checked.
    if (!far && !MeshLibrary::knows(kind) && reportedUnknown_.insert(kind).second) {
        log_.line("render: no mesh kind '" + kind + "', drawn as a box");
    }
    auto mesh = std::make_unique<GpuMesh>(MeshLibrary::build(kind));
    return *meshes_.emplace(kind, std::move(mesh)).first->second;
}

void SceneRenderer::draw(const SceneDrawList& list, const EnvironmentLook& look, float time, bool firstCamera) {
    if (!valid()) return;
    if (firstCamera) stats_ = {};
    // glClear obeys the depth mask: with it off, the depth buffer would keep its old values.
    glDepthMask(GL_TRUE);
    // Later cameras draw over the picture of the first, so they clear depth alone.
    glClear(GL_DEPTH_BUFFER_BIT | (firstCamera ? GL_COLOR_BUFFER_BIT : 0));
    // Solid things first: the ground and the sky behind them then shade only
    // the pixels still open, which matters a lot to a software renderer.
    drawBatches(list, look);
    if (firstCamera) {
        drawGround(list, look);
        drawSky(list, look, time);
    }
    drawShadows(list, look);
    drawHalos(list, look);
    drawTranslucent(list, look);
    if (list.rain) drawRain(list, time, look);
}

void SceneRenderer::warmUp(const EnvironmentLook& look) {
    if (!valid()) return;
    SceneDrawList list;
    // A zero projection puts every vertex out of view; the draws still make
    // the driver build what it needs for them.
    list.camera.viewProjection.m.fill(0.0f);
    for (const char* kind : {"box", "road", "building"})
        list.batches[kind].instances.push_back({Mat4::identity().m, {1, 1, 1, 1}});
    list.shadows.push_back({{0, 0, 0}, 0.0f, {1, 0}, {0, 1}});
    list.halos.push_back({{0, 0, 0}, 0.0f, {0, 0, 0, 0}});
    list.rain = true;
    // Passed as the first camera, so the ground and sky are drawn too. The list has no lamps yet,
    // so the programs without lamps are used.
    draw(list, look, 0.0f, true);
    // Once more in the light of a lamp, for when the headlight is switched on.
    list.lights.push_back({});
    drawBatches(list, look);
    // The warm-up draws should not show in the counts.
    stats_ = {};
}

void SceneRenderer::drawSky(const SceneDrawList& list, const EnvironmentLook& look, float time) {
    glEnable(GL_DEPTH_TEST);
    // LEQUAL lets a fragment at the cleared depth of 1 pass, which LESS would refuse; with writing
    // off the sky leaves the depth buffer as it was.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_->use();
    sky_->set("uInverseViewProjection", list.camera.viewProjection.inverse());
    sky_->set("uCamera", list.camera.position);
    sky_->set("uZenith", look.zenith);
    // The horizon takes the fog colour, so fully fogged things blend into the sky.
    sky_->set("uHorizon", look.fog);
    sky_->set("uGround", look.ground * 0.8f);
    sky_->set("uSunDirection", look.sunDirection);
    sky_->set("uSun", look.sun);
    sky_->set("uCloud", look.cloud);
    sky_->set("uCloudiness", look.cloudiness);
    sky_->set("uTime", time);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// The ground lies under everything; pushed back in depth, it never fights
// with the road or anything standing on it for the same pixels far away.
void SceneRenderer::drawGround(const SceneDrawList& list, const EnvironmentLook& look) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(4.0f, 256.0f);
    ground_->use();
    ground_->set("uViewProjection", list.camera.viewProjection);
    ground_->set("uCentre", list.camera.position.x, -0.05f, list.camera.position.z);
    // At least 100, otherwise the far clip: 1000 gives a sheet 2000 across, centred under the
    // camera and moving with it.
    ground_->set("uHalfSize", std::max(list.camera.farClip, 100.0f));
    ground_->set("uCamera", list.camera.position);
    ground_->set("uGround", look.ground);
    ground_->set("uSun", look.sun);
    ground_->set("uSkyAmbient", look.skyAmbient);
    ground_->set("uWetness", look.wetness);
    setFog(*ground_, look);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Left on, the offset would also shift the filled triangles of later passes.
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats_.drawCalls;
}

void SceneRenderer::setLamps(ShaderProgram& program, const SceneDrawList& list) {
    const int count = lampCount(list);
    if (count == 0) return;
    std::vector<float> positions;
    std::vector<float> colours;
    std::vector<float> directions;
    for (const LampLight& l : list.lights) {
        // The fourth value carries the range here and the cone's cosine in directions; the range
        // is kept above zero.
        positions.insert(positions.end(), {l.position.x, l.position.y, l.position.z, std::max(l.range, 0.01f)});
        colours.insert(colours.end(), {l.colour.x, l.colour.y, l.colour.z, 1.0f});
        directions.insert(directions.end(), {l.direction.x, l.direction.y, l.direction.z, l.cosCutoff});
    }
    // All lights are packed but only the first count are sent, the nearest ones when
    // SceneCollector has sorted them.
    program.setVec4Array("uLampPosition", positions.data(), count);
    program.setVec4Array("uLampColour", colours.data(), count);
    program.setVec4Array("uLampDirection", directions.data(), count);
}

void SceneRenderer::setSceneUniforms(ShaderProgram& program, const SceneDrawList& list, const EnvironmentLook& look) {
    program.use();
    program.set("uViewProjection", list.camera.viewProjection);
    program.set("uCamera", list.camera.position);
    program.set("uSunDirection", look.sunDirection);
    program.set("uSun", look.sun);
    program.set("uSkyAmbient", look.skyAmbient);
    program.set("uGroundAmbient", look.groundAmbient);
    program.set("uReflection", (look.fog + look.zenith) * 0.5f);
    program.set("uWetness", look.wetness);
    program.set("uSnowCover", look.snowCover);
    program.set("uLitWindows", look.litWindows);
    setFog(program, look);
    setLamps(program, list);
}

void SceneRenderer::drawBatches(const SceneDrawList& list, const EnvironmentLook& look) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors the left-handed world into OpenGL's right-handed eye
    // space, so outward faces reach the screen clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    struct Batch {
        const std::string* kind;
        const InstanceBatch* copies;
        MeshKindInfo info;
        float distance;
    };
    std::vector<Batch> batches;
    for (const auto& [kind, copies] : list.batches) {
        // SceneDrawList::clear() keeps emptied batches, so a kind no longer in view is still in
        // the map.
        if (!copies.instances.empty()) {
            batches.push_back(
                {&kind, &copies, MeshLibrary::info(kind), nearestDistance(copies.instances, list.camera.position)});
        }
    }
    // Nearest first: what lies behind then fails the depth test before it is
    // shaded, which is most of the cost on a software renderer (the road
    // hides the wide ground slab under it, for one).
    std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        // The map has no fixed order, so ties, such as two kinds whose boxes both hold the camera
        // at distance 0, are settled by name and do not depend on it.
        if (a.distance != b.distance) return a.distance < b.distance;
        return *a.kind < *b.kind;
    });
    // One flag for each MeshSurface, by its number; a fourth surface needs a larger array. The
    // lamp count is the same for the whole list, so the surface alone tells the programs apart.
    std::array<bool, 3> ready{};
    for (const Batch& batch : batches) {
        const auto surface = static_cast<std::size_t>(batch.info.surface);
        ShaderProgram& program = scene_.get(batch.info.surface, lampCount(list));
        if (ready[surface]) {
            // Uniforms stay with their program, so the scene values set on its first use still
            // hold.
            program.use();
        } else {
            setSceneUniforms(program, list, look);
            ready[surface] = true;
        }
        const auto material = materialOf(batch.copies->finish, batch.info);
        // Set for every batch, as the program still holds the values of the batch before.
        program.set("uMaterial", material[0], material[1], material[2], material[3]);
        program.set("uRim", batch.copies->finish == Finish::RimLit ? bikeRimLight : 0.0f);
        // drawTranslucent() sets this to 1 on the same programs, so it has to be put back.
        program.set("uTranslucent", 0.0f);
        const auto& instances = batch.copies->instances;
        GpuMesh& mesh = meshFor(*batch.kind);
        mesh.drawInstances(instances);
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(instances.size());
        // A mesh of 12 triangles with 50 copies adds 600.
        stats_.triangles += mesh.triangleCount() * instances.size();
    }
    // The other passes that draw quads, ground and sky run with culling off.
    glDisable(GL_CULL_FACE);
}

// See-through meshes over the finished solid scene, blended, writing no depth,
// so they never hide what lies behind them.
void SceneRenderer::drawTranslucent(const SceneDrawList& list, const EnvironmentLook& look) {
    // Emptied batches remain in the map, so its size does not tell whether there is anything to
    // draw.
    bool any = false;
    for (const auto& [kind, copies] : list.translucent) any = any || !copies.instances.empty();
    if (!any) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& [kind, copies] : list.translucent) {
        const auto& instances = copies.instances;
        if (instances.empty()) continue;
        const MeshKindInfo info = MeshLibrary::info(kind);
        ShaderProgram& program = scene_.get(info.surface, lampCount(list));
        setSceneUniforms(program, list, look);
        const auto material = materialOf(copies.finish, info);
        program.set("uMaterial", material[0], material[1], material[2], material[3]);
        // A see-through copy is the ghost's bike: always outlined.
        program.set("uRim", bikeRimLight);
        program.set("uTranslucent", 1.0f);
        GpuMesh& mesh = meshFor(kind);
        mesh.drawInstances(instances);
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(instances.size());
        stats_.triangles += mesh.triangleCount() * instances.size();
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::drawShadows(const SceneDrawList& list, const EnvironmentLook& look) {
    if (list.shadows.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the patch towards the eye, so it wins over the road it lies on.
    glPolygonOffset(-2.0f, -8.0f);
    shadow_->use();
    shadow_->set("uViewProjection", list.camera.viewProjection);
    shadow_->set("uCamera", list.camera.position);
    setFog(*shadow_, look);
    glBindVertexArray(shadowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_);
    // Replaces the whole buffer each time, so it grows with the list and need not wait for draws
    // still using the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.shadows.size() * sizeof(ShadowData)),
                 list.shadows.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(list.shadows.size()));
    ++stats_.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::drawHalos(const SceneDrawList& list, const EnvironmentLook& look) {
    if (list.halos.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Light adds to the picture, so overlapping halos brighten and their order makes no
    // difference.
    glBlendFunc(GL_ONE, GL_ONE);
    halo_->use();
    halo_->set("uViewProjection", list.camera.viewProjection);
    halo_->set("uCamera", list.camera.position);
    // The camera's own right and up in the world span the quad, which turns it to face the viewer.
    halo_->set("uRight", list.camera.rotation * Vec3{1, 0, 0});
    halo_->set("uUp", list.camera.rotation * Vec3{0, 1, 0});
    setFog(*halo_, look);
    glBindVertexArray(haloVao_);
    glBindBuffer(GL_ARRAY_BUFFER, haloInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.halos.size() * sizeof(HaloData)), list.halos.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(list.halos.size()));
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::drawRain(const SceneDrawList& list, float time, const EnvironmentLook& look) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    rain_->use();
    rain_->set("uViewProjection", list.camera.viewProjection);
    rain_->set("uCamera", list.camera.position);
    rain_->set("uBox", 70.0f, 45.0f, 90.0f);
    rain_->set("uVelocity", 2.0f, -38.0f, -6.0f);
    rain_->set("uTime", time);
    rain_->set("uStreak", 1.6f);
    // Half the fog colour plus a pale base: a red fog value of 0.6 gives 0.75.
    const Vec3 tone = look.fog * 0.5f + Vec3{0.45f, 0.48f, 0.52f};
    rain_->set("uColour", tone.x, tone.y, tone.z, 0.42f);
    glBindVertexArray(rainVao_);
    // GL_LINES takes vertices in pairs, matching the two ends stored for each drop.
    glDrawArrays(GL_LINES, 0, rainVertices_);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace motolane
