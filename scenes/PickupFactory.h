#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/graphics/Colour.h"

namespace motolane {

// What the spawners scatter on and beside the road: coin groups, the two
// power-ups, and roadside trees.
namespace PickupFactory {
std::vector<Template> coinGroups();
// The magnet first, then the instant boost.
std::vector<Template> powerUps();
std::vector<Template> trees();
}  // namespace PickupFactory

}  // namespace motolane
