#pragma once

#include <vector>

#include "engine/graphics/Colour.h"
#include "engine/core/Template.h"

namespace motolane {

// What the spawners scatter on and beside the road: coin groups, the two
// power-ups, and roadside trees.
class PickupFactory {
public:
    static std::vector<Template> coinGroups();
    // The magnet first, then the instant boost.
    static std::vector<Template> powerUps();
    static std::vector<Template> trees();

private:
    static GameObject& coinGroup(Runtime& runtime, int coins, float spacing, float sway);
    static GameObject& powerUp(Runtime& runtime, const char* name, const char* mesh, Colour colour);
};

}  // namespace motolane
