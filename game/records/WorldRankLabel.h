#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class Text;

// The result panel's line about the leaderboard: empty unless the ride was
// submitted, then what the server says of it until its rank comes.
class WorldRankLabel : public Behaviour {
public:
    Text* label = nullptr;
    void update() override;
};

}  // namespace motolane
