#include "engine/camera/VisibilitySystem.h"

namespace motolane {

void VisibilitySystem::update() {}

}  // namespace motolane
