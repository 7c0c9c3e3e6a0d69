#pragma once

#include "render/MeshData.h"

namespace motolane {

// The road and what stands beside it, each standing on the bottom of its box
// (see MeshLibrary::nominalSize for the proportions).
class SceneryMeshes {
public:
    // A slab whose top carries the markings (the shader draws them).
    static MeshData road();
    // A concrete barrier with reflectors.
    static MeshData wall();
    // A block with a roof edge and roof units; windows come from the shader.
    static MeshData building();
    // A sand hill with a smaller one leaning on it.
    static MeshData dune();
    // A lumpy pile of ploughed snow.
    static MeshData snowbank();
    // The garage's turntable: a low drum in the renderer's colour with a lit gold ring.
    static MeshData turntable();
    // A conifer of three tiers.
    static MeshData pine();
    // A broadleaf tree with a crown of clumps.
    static MeshData tree();
    // A boulder.
    static MeshData rock();
    // A pole at the -x end of its box with an arm and lamp reaching +x.
    static MeshData streetlight();
};

}  // namespace motolane
