#pragma once

#include <cstdint>

#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/RideChoice.h"
#include "scenes/SceneList.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// A runtime with the game's scenes and the services a test reads back: the
// session's state, preferences in memory, silent sound and scripted input.
// Members go in reverse order: the input before the runtime it reads, the
// runtime before the session and services it was handed.
struct HeadlessRace {
    explicit HeadlessRace(std::uint64_t seed = 1) : session(seed) {
        session.handTo(runtime, {.prefs = &prefs, .audio = &audio, .input = &input});
        SceneList::addTo(runtime.scenes());
    }
    HeadlessRace(const HeadlessRace&) = delete;
    HeadlessRace& operator=(const HeadlessRace&) = delete;

    // Chooses the ride as the menu's buttons do.
    void choose(const char* mode, const char* location) {
        RideChoice::menuStart(prefs, session.state.race);
        RideChoice::modeButton(mode, prefs, session.state.race);
        RideChoice::locationButton(location, prefs);
    }
    // Chooses the ride, then builds the race scene.
    void start(const char* mode, const char* location) {
        choose(mode, location);
        runtime.loadSceneNow(SceneList::race);
    }

    SessionServices session;
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    Runtime runtime;
    ScriptedInput input{runtime};
};

}  // namespace motolane::testing
