/*
 * Applies one fixed turn per update, unscaled by elapsed time.
 */
#include "game/world/Rotate.h"

#include "engine/core/Transform.h"

namespace motolane {

void Rotate::update() { transform().rotate({0.0f, 0.0f, degreesPerFrame}, Space::Self); }

}  // namespace motolane
