#pragma once

#include "render/MeshData.h"

namespace motolane {

// Traffic vehicles and the wheel. Vehicles face +z, stand on y = 0 and carry
// their wheels, glass and lamps; the renderer's colour paints the body.
class VehicleMeshes {
public:
    // Nominal sizes (MeshLibrary::nominalSize) include mirrors and wheels.
    // The far version has fewer sides and no small parts, and fills the
    // same box as the near one.
    static MeshData sedan(bool far = false);
    static MeshData hatch(bool far = false);
    static MeshData suv(bool far = false);
    static MeshData van(bool far = false);
    static MeshData boxTruck(bool far = false);
    static MeshData tanker(bool far = false);
    static MeshData bus(bool far = false);
    // A tyre with a spoked rim, turning about x; centred on the axle, 1 x 1 x 1.
    static MeshData wheel();
};

}  // namespace motolane
