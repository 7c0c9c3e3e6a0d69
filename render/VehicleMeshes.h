#pragma once

#include "render/MeshData.h"

namespace motolane {

// Traffic vehicles and the wheel. Vehicles face +z, stand on y = 0 and carry
// their wheels, glass and lamps; the renderer's colour paints the body.
namespace VehicleMeshes {
// Nominal sizes (MeshLibrary::nominalSize) include mirrors and wheels.
// The far version has fewer sides and no small parts, and fills the
// same box as the near one.
MeshData sedan(bool far = false);
MeshData hatch(bool far = false);
MeshData suv(bool far = false);
MeshData van(bool far = false);
MeshData boxTruck(bool far = false);
MeshData tanker(bool far = false);
MeshData bus(bool far = false);
// A tyre with a spoked rim, turning about x; centred on the axle, 1 x 1 x 1.
MeshData wheel();
}  // namespace VehicleMeshes

}  // namespace motolane
