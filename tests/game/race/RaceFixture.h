#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/race/GamePlayController.h"
#include "game/race/RaceLists.h"
#include "game/rider/carcontroller.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/SceneNames.h"
#include "scenes/RaceScene.h"
#include "scenes/RaceTuning.h"
#include "scenes/SoundBank.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// The race controller in the race scene as the game builds it. The game
// state starts as in a fresh process.
class RaceFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    std::unique_ptr<SessionServices> session = std::make_unique<SessionServices>();
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    SoundBank sounds;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    GamePlayController* race = nullptr;

    void SetUp() override { session->handTo(*runtime, {.prefs = &prefs, .audio = &audio}); }

    void TearDown() override { runtime.reset(); }

    // A fresh scene and game state, as a new launch has; the saved preferences
    // survive a launch, unless wiped too.
    void relaunch(bool wipePrefs = true) {
        TearDown();
        if (wipePrefs) prefs = MemoryPreferenceStore();
        session = std::make_unique<SessionServices>();
        runtime = std::make_unique<Runtime>();
        race = nullptr;
        SetUp();
    }

    GameObject& object(const std::string& name, bool active, const std::string& tag = "Untagged",
                       GameObject* parent = nullptr) {
        GameObject& o = runtime->createObject(name, parent);
        o.setTag(tag);
        o.setActive(active);
        return o;
    }

    // Builds the race scene as the game does and runs the controller's
    // creation in the first frame; `timerCount` stands in for the scene's.
    void startRace(int timerCount = RaceTuning::timerCount) {
        runtime->beginBuild();
        RaceScene::build(*runtime, sounds);
        runtime->endBuild();
        for (GameObject* o : runtime->objects()) {
            if (auto* controller = o->getComponent<GamePlayController>()) race = controller;
        }
        race->timerCount = timerCount;
        tick();
    }

    void tick() { runtime->tick(frame); }
    void runFor(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) tick();
    }

    GameState& state() const { return session->state; }
    RaceRecord& record() const { return session->state.race; }
    CapturingLogSink& log() const { return session->log; }

    GameObject* activeBike() const { return runtime->findWithTag(Tag::Player); }
    bool panelShown(RacePanel panel) const { return race->menues[indexOf(panel)]->activeSelf(); }
};

}  // namespace motolane::testing
