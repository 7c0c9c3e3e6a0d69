/*
 * Reaches the session's one GameState through the runtime's services.
 */
#include "game/state/GameState.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace motolane {

GameState& gameState(const Runtime& runtime) {
    SessionState* session = runtime.services().session();
    assert(session != nullptr && "the session hands its game state to the runtime before the first scene");
    // The cast is unchecked, so the session object handed to the runtime must be a GameState.
    return static_cast<GameState&>(*session);
}

GameState& gameState(const Component& component) { return gameState(component.runtime()); }

}  // namespace motolane
