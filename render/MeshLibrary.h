#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "render/MeshData.h"

namespace motolane {

// How the scene shader colours a kind beyond its vertex colours.
enum class MeshSurface {
    Plain,
    // Asphalt with lane markings, edge lines and kerbs, drawn from the road's
    // own x across it and the world z along it.
    Road,
    // Rows of windows on the walls, sized in world units whatever the stretch.
    Building,
};

// What the renderer needs to know about a mesh kind besides its triangles.
struct MeshKindInfo {
    MeshSurface surface = MeshSurface::Plain;
    // A soft dark patch under it on the ground (vehicles and bikes).
    bool blobShadow = false;
    // A halo around it while it is drawn (lamps and sprites).
    bool halo = false;
    // Snow settles on its upward faces in the snow environment.
    bool snowCover = false;
    // Drawn without light in its own colour.
    bool unlit = false;
};

// The meshes of the game, built in code inside the unit box. A renderer draws
// a kind stretched over its local bounds, so each kind is modelled at its
// nominal proportions (nominalSize) and looks right at bounds of that shape.
namespace MeshLibrary {
// The far-away version of a kind is named with this suffix.
inline constexpr std::string_view farSuffix = "@far";
// A bike's two parts: "bike0_frame" without its rider, "bike0_rider" the rider alone.
inline constexpr std::string_view bikeSuffix = "_frame";
inline constexpr std::string_view riderSuffix = "_rider";

// Every kind the library builds, in a fixed order (far versions not listed).
const std::vector<std::string>& kinds();
bool knows(std::string_view kind);
// Vehicles have a version of few triangles for when they are far off.
bool hasFarVersion(std::string_view kind);
// The mesh of a kind or of its far version ("bus@far"); an unknown kind
// gets a plain box.
MeshData build(std::string_view kind);
// A far version shares the information of its kind.
MeshKindInfo info(std::string_view kind);
// The size (x across, y up, z along) the kind was modelled at, in world units.
std::array<float, 3> nominalSize(std::string_view kind);
}  // namespace MeshLibrary

}  // namespace motolane
