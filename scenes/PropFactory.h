#pragma once

#include <string>

#include "engine/graphics/Colour.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Vec3.h"

namespace motolane {

class GameObject;

// Pieces every scene builder needs.
namespace PropFactory {
// A renderer drawing `mesh` stretched over the local box (centre, size), in
// the finish of what it shows.
Renderer& renderer(GameObject& object, const std::string& mesh, Vec3 centre, Vec3 size, Colour colour,
                   Finish finish = Finish::Standard);
// A child object that only shows a mesh.
GameObject& prop(GameObject& parent, const std::string& name, const std::string& mesh, Vec3 position, Vec3 size,
                 Colour colour, Finish finish = Finish::Standard);
// A child whose mesh is centred on its position, such as a wheel that spins about it.
GameObject& centredProp(GameObject& parent, const std::string& name, const std::string& mesh, Vec3 position, Vec3 size,
                        Colour colour, Finish finish = Finish::Standard);
}  // namespace PropFactory

}  // namespace motolane
