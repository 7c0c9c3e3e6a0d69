#include "game/world/Rotate.h"

#include "engine/core/Transform.h"

namespace motolane {

namespace {

// The same turn as rotate({0, 0, degreesPerFrame}) makes, to the bit.
const Quat spin = Quat::fromEuler({0.0f, 0.0f, Rotate::degreesPerFrame});

}  // namespace

void Rotate::update() { transform().turnInPlace(spin); }

}  // namespace motolane
