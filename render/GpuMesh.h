#pragma once

#include <cstddef>
#include <vector>

#include "render/Gl.h"
#include "render/MeshData.h"
#include "render/SceneDrawList.h"

namespace motolane {

// A mesh on the GPU with a buffer of per-copy data, so that all the copies of
// one kind in a frame go out in a single instanced draw.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void drawInstances(const std::vector<InstanceData>& instances);
    std::size_t triangleCount() const { return static_cast<std::size_t>(indexCount_) / 3; }

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    GLsizei indexCount_ = 0;
    std::size_t instanceCapacity_ = 0;
};

}  // namespace motolane
