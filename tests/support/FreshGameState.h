#pragma once

#include <memory>

#include "engine/core/SessionState.h"

namespace motolane::testing {

// A fresh game state for a test's runtime, for fixtures that cannot see its
// definition beside the old statics' headers.
std::unique_ptr<SessionState> freshGameState();
// The shared horn flag in it.
bool& hornFlag(SessionState& state);

}  // namespace motolane::testing
