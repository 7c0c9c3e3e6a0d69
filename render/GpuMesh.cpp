/*
 * Holds one mesh on the GPU and draws many copies of it in a single call. The constructor uploads
 * vertices and indices once and records the whole attribute layout in a vertex array;
 * drawInstances() then only refills the instance buffer and draws. A GL context must be current
 * for construction, drawing and destruction.
 */
#include "render/GpuMesh.h"

#include <cstdint>

namespace motolane {

namespace {

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer, hence the
// cast.
const void* offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

GpuMesh::GpuMesh(const MeshData& mesh) : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // Each glVertexAttribPointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment,
    // so these four must come before the instance buffer is bound. Locations 0 to 3 have to match
    // the shader's inputs.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, emissive)));

    glGenBuffers(1, &indexBuffer_);
    // The index buffer binding is part of the vertex array's state, so it must stay bound until
    // the vertex array is released.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr auto instanceStride = static_cast<GLsizei>(sizeof(InstanceData));
    // A matrix attribute takes four consecutive locations, one per column: column 2 uses location
    // 6 and starts 32 bytes into the model. A divisor of 1 advances it once per instance instead
    // of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              offset(offsetof(InstanceData, model) + column * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + column, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, instanceStride, offset(offsetof(InstanceData, colour)));
    glVertexAttribDivisor(8, 1);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::drawInstances(const std::vector<InstanceData>& instances) {
    if (instances.empty() || indexCount_ == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances.size() * sizeof(InstanceData);
    // Growing to twice the need avoids a new size for each small increase: 100 instances reserve
    // room for 200. The capacity never shrinks.
    if (instances.size() > instanceCapacity_) instanceCapacity_ = instances.size() * 2;
    // Fresh storage every frame keeps the driver from waiting on last frame's draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
    // Only the part in use is uploaded. The buffer keeps its name when its storage is replaced, so
    // the layout recorded in the vertex array still holds.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    glBindVertexArray(vao_);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace motolane
