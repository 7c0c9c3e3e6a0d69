#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/NullAudioService.h"
#include "engine/camera/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RideChoice.h"
#include "game/rider/playerBIKEControl.h"
#include "game/world/RoadGenerator.h"
#include "engine/ui/Text.h"
#include "scenes/RaceTuning.h"
#include "scenes/SceneList.h"
#include "tests/support/SessionServices.h"

namespace motolane {

namespace {

// The whole race scene as the game builds it, ridden headless.
class RaceSceneTest : public ::testing::Test {
protected:
    motolane::testing::SessionServices session{3};
    GameState& state = session.state;
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::unique_ptr<ScriptedInput> input = std::make_unique<ScriptedInput>(*runtime);
    double fps = 60.0;

    void SetUp() override {
        session.handTo(*runtime);
        runtime->services().prefs = &prefs;
        runtime->services().audio = &audio;
        runtime->services().input = input.get();
        SceneList::addTo(runtime->scenes());
    }

    void TearDown() override {
        runtime.reset();
        input.reset();
    }

    void ride(const char* mode, const char* location = "grass") {
        RideChoice::menuStart(prefs, state.race);
        RideChoice::modeButton(mode, prefs, state.race);
        RideChoice::locationButton(location, prefs);
        runtime->loadSceneNow(SceneList::race);
    }

    void runFor(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * fps)); ++i) runtime->tick(1.0 / fps);
    }

    GamePlayController& race() const {
        for (GameObject* o : runtime->objects()) {
            if (auto* g = o->getComponent<GamePlayController>()) return *g;
        }
        throw std::runtime_error("no race controller");
    }

    // Whether some road block's surface lies under the given z.
    bool roadUnder(float z) const {
        for (GameObject* o : runtime->objects()) {
            if (o->getComponent<RoadGenerator>() == nullptr) continue;
            const float start = o->transform().position().z;
            if (z >= start && z < start + RaceTuning::roadBlockLength) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(RaceSceneTest, HoldsEveryObjectTheGameLooksUp) {
    ride("single");
    runFor(0.5);
    EXPECT_EQ(runtime->findAllWithTag("Player").size(), 1u);
    EXPECT_EQ(runtime->find("small_truck"), runtime->findWithTag("Player"));
    // The lamps are looked up at creation too, and hidden then.
    for (const char* name : {"enginesound", "speedb", "horn", "brake", "Camera", "resetcar",
                             "throttle", "view", "pause"}) {
        EXPECT_NE(runtime->find(name), nullptr) << name;
    }
    for (const char* tag : {"soc", "dis", "spe", "body", "roadsidewalls", "destroy"}) {
        EXPECT_NE(runtime->findWithTag(tag), nullptr) << tag;
    }
    GamePlayController& g = race();
    EXPECT_EQ(g.gameMode.size(), 5u);
    EXPECT_EQ(g.playercar.size(), 9u);
    EXPECT_EQ(g.canvas.size(), 2u);
    EXPECT_EQ(g.menues.size(), 9u);
    EXPECT_EQ(g.trafficCars.size(), 19u);
    EXPECT_EQ(g.trafficPositions, (std::vector<float>{-18.94f, -9.34f, 3.24f, 12.47f}));
    EXPECT_TRUE(g.gameMode[0]->activeSelf());
    EXPECT_TRUE(g.mainCamera[0]->activeSelf());
}

TEST_F(RaceSceneTest, AOneWayCityRideScoresAndMovesOnTheRoad) {
    ride("single");
    runFor(10.0);
    GamePlayController& g = race();
    EXPECT_EQ(g.SpeedText->text, "40KM");
    EXPECT_GE(g.score, 12);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::finalscore), g.score);
    EXPECT_EQ(prefs.getString(PreferenceKeys::mode), "grass");
    const Vec3 bike = runtime->findWithTag("Player")->transform().position();
    EXPECT_EQ(bike.y, 0.0f);
    EXPECT_GT(bike.z, RaceTuning::bikeStartZ + 500.0f);
    EXPECT_GT(runtime->findAllWithTag("coin").size(), 0u);
}

TEST_F(RaceSceneTest, TheRoadNeverRunsOut) {
    fps = 30.0;
    ride("timetrail");
    runFor(0.1);
    ASSERT_TRUE(input->pressControl("throttle"));
    for (int second = 0; second < 300; ++second) {
        runFor(1.0);
        const float z = state.bike.thisPosition.z;
        ASSERT_TRUE(roadUnder(z)) << "no road under the bike at " << z << " after " << second << " s";
        ASSERT_TRUE(roadUnder(z + 1000.0f)) << "no road ahead at " << z << " after " << second << " s";
    }
    EXPECT_GT(state.bike.thisPosition.z, 20000.0f);
}

TEST_F(RaceSceneTest, HeavyTrafficIsRemovedBehindTheRider) {
    fps = 30.0;
    ride("timetrail");
    runFor(0.1);
    ASSERT_TRUE(input->pressControl("throttle"));
    std::size_t most = 0;
    for (int second = 0; second < 180; ++second) {
        state.race.trafficdensity = 100.0f;
        runFor(1.0);
        most = std::max(most, runtime->findAllWithTag("trafficCar").size());
    }
    EXPECT_GT(race().vehiclesSpawned(), 300);
    EXPECT_LT(most, 60u);
}

}  // namespace motolane
