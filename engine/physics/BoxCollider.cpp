/*
 * Sets a box's shape, then the trigger flag its base class holds.
 */
#include "engine/physics/BoxCollider.h"

namespace motolane {

BoxCollider::BoxCollider(Vec3 boxSize, Vec3 boxCentre, bool trigger) : centre(boxCentre), size(boxSize) {
    isTrigger = trigger;
}

}  // namespace motolane
