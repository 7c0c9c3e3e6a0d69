#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"
#include "tests/support/CapturingLogSink.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/state/GameState.h"

namespace motolane::testing {

// What a game session hands a runtime, for tests that build their runtime
// themselves: a fresh game state, a log kept in memory and a seeded random
// generator. Declare it before the runtime, so it outlives the scene's
// behaviours.
struct SessionServices {
    explicit SessionServices(std::uint64_t seed = 0) : random(seed) {}
    SessionServices(const SessionServices&) = delete;
    SessionServices& operator=(const SessionServices&) = delete;

    void handTo(Runtime& runtime) {
        Services& services = runtime.services();
        services.useSession(&state);
        services.useLog(&logger);
        services.useRandom(&random);
    }

    GameState state;
    CapturingLogSink log;
    Log logger{&log};
    Random random;
};

}  // namespace motolane::testing
