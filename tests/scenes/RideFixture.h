/*
 * Gives race tests a runtime with the real scene list, but with counted in-memory preferences,
 * silent audio and scripted input in place of devices. SetUp hands these services over before it
 * registers the scenes; a test then calls ride() to choose mode and location and load the race,
 * and tick() or runFor() to advance it. The accessors race(), bikeObject() and bike() look things
 * up in the loaded scene, so they need ride() first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/GamePlayController.h"
#include "game/race/RideChoice.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "scenes/SceneList.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// Counts the reads of each key, to see what the game asks the store per frame.
class CountingPreferenceStore : public MemoryPreferenceStore {
public:
    using MemoryPreferenceStore::getInt;
    int getInt(std::string_view key, int defaultValue) override {
        ++reads[std::string(key)];
        return MemoryPreferenceStore::getInt(key, defaultValue);
    }
    std::map<std::string, int> reads;
};

// The race scene as the game builds it, ridden headless at a fixed frame time.
class RideFixture : public ::testing::Test {
protected:
    static constexpr std::uint64_t seed = 3;
    std::unique_ptr<SessionServices> session = std::make_unique<SessionServices>(seed);
    CountingPreferenceStore prefs;
    NullAudioService audio;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::unique_ptr<ScriptedInput> input = std::make_unique<ScriptedInput>(*runtime);
    double fps = 60.0;

    void SetUp() override {
        session->handTo(*runtime, {.prefs = &prefs, .audio = &audio, .input = input.get()});
        SceneList::addTo(runtime->scenes());
    }

    void TearDown() override {
        // The runtime was handed a raw pointer to the input, so it goes first; left to member
        // order, the input would be destroyed before it.
        runtime.reset();
        input.reset();
    }

    // A new launch from the same seed, with nothing saved and nothing heard.
    void relaunch() {
        TearDown();
        // Assigned in place, so the store keeps its address while its values and read counts start
        // empty.
        prefs = CountingPreferenceStore();
        audio.clearEvents();
        session = std::make_unique<SessionServices>(seed);
        runtime = std::make_unique<Runtime>();
        input = std::make_unique<ScriptedInput>(*runtime);
        SetUp();
    }

    GameState& state() const { return session->state; }

    void ride(const char* mode, const char* location = "grass") {
        // The choices go into the store and the race state before the load, so the scene starts
        // with them.
        RideChoice::menuStart(prefs, state().race);
        RideChoice::modeButton(mode, prefs, state().race);
        RideChoice::locationButton(location, prefs);
        runtime->loadSceneNow(SceneList::race);
    }

    void tick() { runtime->tick(1.0 / fps); }
    void runFor(double seconds) {
        // Rounded to whole frames: 0.51 s at 60 fps is 30.6, so 31 ticks.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * fps)); ++i) tick();
    }

    GamePlayController& race() const {
        for (GameObject* o : runtime->objects()) {
            if (auto* g = o->getComponent<GamePlayController>()) return *g;
        }
        throw std::runtime_error("no race controller");
    }
    GameObject& bikeObject() const { return *race().playerObj; }
    playerBIKEControl& bike() const { return *bikeObject().getComponent<playerBIKEControl>(); }
};

}  // namespace motolane::testing
