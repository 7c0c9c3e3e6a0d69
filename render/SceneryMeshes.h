#pragma once

#include "render/MeshData.h"

namespace motolane {

// The road and what stands beside it, each standing on the bottom of its box
// (see MeshLibrary::nominalSize for the proportions).
namespace SceneryMeshes {
// A slab whose top carries the markings (the shader draws them).
MeshData road();
// A concrete barrier with reflectors.
MeshData wall();
// A block with a roof edge and roof units; windows come from the shader.
MeshData building();
// A sand hill with a smaller one leaning on it.
MeshData dune();
// A lumpy pile of ploughed snow.
MeshData snowbank();
// The garage's turntable: a low drum in the renderer's colour with a lit gold ring.
MeshData turntable();
// A conifer of three tiers.
MeshData pine();
// A broadleaf tree with a crown of clumps.
MeshData tree();
// A boulder.
MeshData rock();
// A pole at the -x end of its box with an arm and lamp reaching +x.
MeshData streetlight();
}  // namespace SceneryMeshes

}  // namespace motolane
