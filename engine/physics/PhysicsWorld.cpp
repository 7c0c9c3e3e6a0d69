#include "engine/physics/PhysicsWorld.h"

namespace motolane {

void PhysicsWorld::step(float /*seconds*/) {}

}  // namespace motolane
