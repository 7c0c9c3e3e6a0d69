/*
 * Creates a GameState behind its base type; hornFlag() casts back unchecked, so it needs a real
 * GameState.
 */
#include "tests/support/FreshGameState.h"

#include "game/state/GameState.h"

namespace motolane::testing {

std::unique_ptr<SessionState> freshGameState() { return std::make_unique<GameState>(); }

bool& hornFlag(SessionState& state) { return static_cast<GameState&>(state).lanes.carhorns; }

}  // namespace motolane::testing
