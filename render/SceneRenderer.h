#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/services/Log.h"
#include "render/EnvironmentLook.h"
#include "render/GpuMesh.h"
#include "render/SceneDrawList.h"
#include "render/ScenePrograms.h"
#include "render/ShaderProgram.h"

namespace motolane {

// Counts of one drawn frame, for benchmarks and tests.
struct SceneStats {
    int drawCalls = 0;
    int instances = 0;
    std::size_t triangles = 0;
};

// Draws what a camera sees into the bound framebuffer: the sky, the ground,
// every mesh kind in one instanced draw, the soft shadows under vehicles, the
// glow of lamps and the rain. Needs a current OpenGL ES 3 context.
class SceneRenderer {
public:
    explicit SceneRenderer(Log log = Log{});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Clears colour (with the sky) only for the first camera of a frame.
    void draw(const SceneDrawList& list, const EnvironmentLook& look, float time, bool firstCamera);
    const SceneStats& stats() const { return stats_; }
    // Runs every pass once with nothing on screen, so the driver builds its
    // shader variants now rather than in the middle of a ride. Leaves the
    // colour and depth buffers to be cleared by the caller.
    void warmUp(const EnvironmentLook& look);

private:
    void drawSky(const SceneDrawList& list, const EnvironmentLook& look, float time);
    void drawGround(const SceneDrawList& list, const EnvironmentLook& look);
    void drawBatches(const SceneDrawList& list, const EnvironmentLook& look);
    void drawTranslucent(const SceneDrawList& list, const EnvironmentLook& look);
    void drawShadows(const SceneDrawList& list, const EnvironmentLook& look);
    void drawHalos(const SceneDrawList& list, const EnvironmentLook& look);
    void drawRain(const SceneDrawList& list, float time, const EnvironmentLook& look);
    void setSceneUniforms(ShaderProgram& program, const SceneDrawList& list, const EnvironmentLook& look);
    void setLamps(ShaderProgram& program, const SceneDrawList& list);
    GpuMesh& meshFor(const std::string& kind);
    void setupQuadBatch(GLuint& vao, GLuint& instances, int attributes);

    ScenePrograms scene_;
    std::unique_ptr<ShaderProgram> sky_;
    std::unique_ptr<ShaderProgram> ground_;
    std::unique_ptr<ShaderProgram> halo_;
    std::unique_ptr<ShaderProgram> shadow_;
    std::unique_ptr<ShaderProgram> rain_;
    std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;
    std::set<std::string> reportedUnknown_;
    Log log_;
    GLuint emptyVao_ = 0;
    GLuint quadBuffer_ = 0;
    GLuint haloVao_ = 0;
    GLuint haloInstances_ = 0;
    GLuint shadowVao_ = 0;
    GLuint shadowInstances_ = 0;
    GLuint rainVao_ = 0;
    GLuint rainBuffer_ = 0;
    GLsizei rainVertices_ = 0;
    std::string error_;
    SceneStats stats_;
};

}  // namespace motolane
