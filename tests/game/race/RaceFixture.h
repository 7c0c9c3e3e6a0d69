#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/race/GamePlayController.h"
#include "game/rider/carcontroller.h"
#include "game/rider/playerBIKEControl.h"
#include "game/world/RoadGenerator.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// A race controller in a scene of plain stand-ins: five environments, nine
// bikes, two layouts, nine panels, a camera and the tagged HUD texts. The
// game state starts as in a fresh process.
class RaceFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    std::unique_ptr<SessionServices> session = std::make_unique<SessionServices>();
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    GamePlayController* race = nullptr;
    std::vector<GameObject*> bikes;

    void SetUp() override {
        session->handTo(*runtime);
        runtime->services().prefs = &prefs;
        runtime->services().audio = &audio;
    }

    void TearDown() override { runtime.reset(); }

    // A fresh scene and game state, as a new launch has; the saved preferences
    // survive a launch, unless wiped too.
    void relaunch(bool wipePrefs = true) {
        TearDown();
        if (wipePrefs) prefs = MemoryPreferenceStore();
        session = std::make_unique<SessionServices>();
        runtime = std::make_unique<Runtime>();
        race = nullptr;
        bikes.clear();
        SetUp();
    }

    GameObject& object(const std::string& name, bool active, const std::string& tag = "Untagged",
                       GameObject* parent = nullptr) {
        GameObject& o = runtime->createObject(name, parent);
        o.setTag(tag);
        o.setActive(active);
        return o;
    }

    Text* text(const std::string& name, const std::string& tag = "Untagged") {
        return &object(name, true, tag).addComponent<Text>();
    }

    // Builds the scene and runs the controller's creation in the first frame.
    void startRace(int timerCount = 60) {
        runtime->beginBuild();
        GameObject& controller = object("GamePlayController", true);
        race = &controller.addComponent<GamePlayController>();
        race->timerCount = timerCount;
        for (const char* env : {"city", "desert", "snow", "autumn", "rain"}) race->gameMode.push_back(&object(env, false));
        for (int i = 0; i < 9; ++i) {
            GameObject& bike = object("small_truck", false, "Player");
            bike.transform().setPosition({0.0f, 0.0f, -1104.015f});
            bike.addComponent<Rigidbody>();
            bike.addComponent<BoxCollider>(Vec3{2.0f, 4.5f, 5.0f}, Vec3{0.0f, 2.25f, 0.0f});
            auto& control = bike.addComponent<playerBIKEControl>();
            control.turnSpeed = 25.0f;
            control.limits = {-21.5f, 15.0f};
            race->playercar.push_back(&bike);
            bikes.push_back(&bike);
        }
        race->canvas = {&object("controls 0", false), &object("controls 1", false)};
        GameObject& throttle = object("throttle", true, "Untagged", race->canvas[0]);
        throttle.addComponent<carcontroller>();
        race->speede = &throttle;
        for (int i = 0; i < 9; ++i) race->menues.push_back(&object("panel " + std::to_string(i), i == 2 || i == 4 || i == 5));
        race->mainCamera = {&object("Camera", false)};
        object("countdown", true, "timermodetxt");
        text("score", "soc");
        text("distance", "dis");
        text("speed", "spe");
        race->above100km = text("above100km");
        race->oppDir = text("oppDir");
        race->closecall = text("closecall");
        race->totalscore = text("totalscore");
        race->totaldistance = text("totaldistance");
        race->TIMERtxt = text("TIMERtxt");
        race->finalScores = text("finalScores");
        object("new best", true, "highestscore");
        runtime->endBuild();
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

    GameObject* activeBike() const { return runtime->findWithTag("Player"); }
    bool panelShown(int index) const { return race->menues[static_cast<std::size_t>(index)]->activeSelf(); }
};

}  // namespace motolane::testing
