#pragma once

#include "render/MeshData.h"

namespace motolane {

// The rider's bikes: frame, engine, tank, seat, bodywork and the rider, facing
// +z and standing on y = 0, without wheels (those are objects of their own that
// turn). All bikes share one frame of 0.96 x 1.95 x 2.24 (x across, y up, z
// along); in it the wheels belong at (0, 0.34, +-0.74) with radius 0.34 and
// width 0.18, which is where the forks and the swing arm end.
namespace BikeMeshes {
enum class Style { Sport, Cruiser, Dirt, Scooter, Chopper, Tourer, CafeRacer, Superbike, Police };

// The whole bike, or one of its two parts: the bike alone or its rider
// alone, each in the same frame, so the two drawn over the same bounds
// make the whole.
enum class Part { Whole, Bike, Rider };

MeshData build(Style style, Part part = Part::Whole);
// bike0 .. bike7 in garage order.
Style styleOf(int variant);
}  // namespace BikeMeshes

}  // namespace motolane
