#pragma once

#include <cstdint>
#include <vector>

namespace motolane {

// One corner of a triangle as the shaders read it. The colour's alpha is how
// much of the renderer's colour tints this corner (0: the corner keeps its own
// colour, as tyres and glass do; 1: the corner takes the renderer's colour,
// scaled by its own rgb as a shade). Emissive corners shine without light.
struct MeshVertex {
    float position[3];
    float normal[3];
    float colour[4];
    float emissive;
};

// A mesh on the CPU, built in code inside the unit box [-0.5, 0.5]^3.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace motolane
