#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/state/GameState.h"
#include "tests/support/CapturingLogSink.h"

namespace motolane::testing {

// What a game session hands a runtime, for tests that build their runtime
// themselves: a fresh game state, a log kept in memory and a seeded random
// generator. Declare it before the runtime, so it outlives the scene's
// behaviours.
struct SessionServices {
    explicit SessionServices(std::uint64_t seed = 0) : random(seed) {}
    SessionServices(const SessionServices&) = delete;
    SessionServices& operator=(const SessionServices&) = delete;

    // Wires the runtime as a session does: these three, and whatever else
    // the fixture hands over (its store, sound, device, input, ads).
    void handTo(Runtime& runtime, ServiceSet more = {}) {
        more.session = &state;
        more.log = &logger;
        more.random = &random;
        runtime.services().wire(more);
    }

    GameState state;
    CapturingLogSink log;
    Log logger{&log};
    Random random;
};

}  // namespace motolane::testing
