#pragma once

#include "render/MeshData.h"

namespace motolane {

// The rider's bikes: frame, engine, tank, seat, bodywork and the rider, facing
// +z and standing on y = 0, without wheels (those are objects of their own that
// turn). All bikes share one frame of 0.96 x 1.95 x 2.24 (x across, y up, z
// along); in it the wheels belong at (0, 0.34, +-0.74) with radius 0.34 and
// width 0.18, which is where the forks and the swing arm end.
class BikeMeshes {
public:
    enum class Style { Sport, Cruiser, Dirt, Scooter, Chopper, Tourer, CafeRacer, Superbike, Police };

    static MeshData build(Style style);
    // bike0 .. bike7 in garage order.
    static Style styleOf(int variant);
};

}  // namespace motolane
