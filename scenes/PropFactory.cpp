/*
 * Gives objects a mesh to show. The two child builders create an object under the parent, place
 * it, and pass it to the shared renderer step, differing only in where the mesh's box sits
 * relative to the object's origin.
 */
#include "scenes/PropFactory.h"

#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"

namespace motolane {

Renderer& PropFactory::renderer(GameObject& object, const std::string& mesh, Vec3 centre, Vec3 size, Colour colour,
                                Finish finish) {
    Renderer& renderer = object.addComponent<Renderer>();
    renderer.mesh = mesh;
    renderer.localBounds = {centre, size};
    renderer.colour = colour;
    renderer.finish = finish;
    return renderer;
}

GameObject& PropFactory::prop(GameObject& parent, const std::string& name, const std::string& mesh, Vec3 position,
                              Vec3 size, Colour colour, Finish finish) {
    GameObject& object = parent.runtime().createObject(name, &parent);
    object.transform().setLocalPosition(position);
    // The box's centre is raised by half its height, so the position marks the middle of the base:
    // a prop 6 high at y = 0 fills 0 to 6.
    renderer(object, mesh, {0.0f, size.y * 0.5f, 0.0f}, size, colour, finish);
    return object;
}

GameObject& PropFactory::centredProp(GameObject& parent, const std::string& name, const std::string& mesh,
                                     Vec3 position, Vec3 size, Colour colour, Finish finish) {
    GameObject& object = parent.runtime().createObject(name, &parent);
    object.transform().setLocalPosition(position);
    // A zero centre spreads the box evenly about the origin, so a height of 6 reaches from -3 to 3
    // and turning the object leaves the mesh in place.
    renderer(object, mesh, {}, size, colour, finish);
    return object;
}

}  // namespace motolane
