#pragma once

#include "render/MeshData.h"

namespace motolane {

// Small things: the pickups, the lamp and the plain box. All are centred on
// their object, since pickups spin about it.
namespace PickupMeshes {
MeshData box();
// A golden disc facing z, 1 x 1 x 0.3.
MeshData coin();
// A red horseshoe magnet with steel poles, opening downwards, 1 x 1 x 0.35.
MeshData magnet();
// A blue bottle standing along y with valve and label, 0.45 x 1 x 0.45.
MeshData nitrous();
// A small lamp body in the renderer's colour, 1 x 1 x 1.
MeshData lamp();
}  // namespace PickupMeshes

}  // namespace motolane
