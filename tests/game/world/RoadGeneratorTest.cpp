/*
 * Drives a tagged body into the trigger of one road block and checks that the other block is moved
 * ahead, renamed and counted once per valid entry. RoadScene builds the two blocks and the rider
 * in whichever runtime it is given; the fixture steps that runtime and reads the outcome from
 * block B, the log and the road count in the session. The generator's justOnce flag holds off
 * further moves after a jump until half a second of game time has passed, so many tests depend on
 * exact frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/SceneNames.h"
#include "game/world/RoadGenerator.h"
#include "tests/support/SessionServices.h"

using namespace motolane;

namespace {

constexpr float blockDistance = 300.0f;
// The trigger reaches from z = 40 to z = 60 and the rider's box is 4 long: at 50 it lies wholly
// inside, at -50 wholly outside.
constexpr Vec3 insideTrigger{0, 0, 50};
constexpr Vec3 beforeTrigger{0, 0, -50};

// Two road blocks: the trigger of "block A" (20 units deep around z = 50)
// moves "block B", which stands at z = 150 and is turned a quarter round, so
// its own z axis is the world's x axis.
struct RoadScene {
    explicit RoadScene(Runtime& rt) : runtime(rt) {
        GameObject& a = runtime.createObject("block A");
        a.addComponent<BoxCollider>(Vec3{40, 10, 20}, Vec3{0, 0, 50}, true);
        generator = &a.addComponent<RoadGenerator>();
        blockB = &runtime.createObject("block B");
        blockB->transform().setPosition({0, 0, 150});
        blockB->transform().setEulerAngles({0, 90, 0});
        generator->otherRoadBlock = blockB;
        generator->BlockDistance = blockDistance;
    }

    // A body with a box collider, tagged as given, waiting before the trigger.
    GameObject& rider(const std::string& tag) {
        GameObject& object = runtime.createObject("rider " + tag);
        object.setTag(tag);
        object.transform().setPosition(beforeTrigger);
        object.addComponent<Rigidbody>();
        object.addComponent<BoxCollider>(Vec3{2, 2, 4});
        return object;
    }

    Runtime& runtime;
    RoadGenerator* generator = nullptr;
    GameObject* blockB = nullptr;
};

class RoadGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { session.handTo(runtime); }

    // Puts the object at the point and runs one frame holding one physics step.
    void moveAndStep(GameObject& object, Vec3 to) {
        // Setting the position does not by itself report a contact; the physics step in the tick
        // does. Each move out and each move in therefore needs a frame of its own.
        object.transform().setPosition(to);
        runtime.tick(0.02);
    }
    void runFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) runtime.tick(0.02);
    }
    Vec3 blockBPosition() const { return road.blockB->transform().position(); }

    motolane::testing::SessionServices session;
    CapturingLogSink& log = session.log;
    int& roadBlockCount = session.state.road.roadBlockCount;
    Runtime runtime;
    // Built as a member, and so before SetUp hands the services to the runtime: the constructor of
    // RoadScene has to do without them. It must stay below the runtime it refers to.
    RoadScene road{runtime};
};

}  // namespace

TEST_F(RoadGeneratorTest, RiderEnteringTheTriggerMovesTheOtherBlockAlongItsOwnLength) {
    GameObject& bike = road.rider("Player");
    runtime.tick(0.02);
    moveAndStep(bike, insideTrigger);
    EXPECT_EQ(road.blockB->name(), "road1");
    // The count starts at 1. The block is named after the old value and the count then goes up,
    // which gives road1 and 2.
    EXPECT_EQ(roadBlockCount, 2);
    EXPECT_NEAR(blockBPosition().x, blockDistance, 1e-3f);
    EXPECT_NEAR(blockBPosition().z, 150.0f, 1e-3f);
    EXPECT_EQ(log.count("path generated"), 1);
    EXPECT_TRUE(road.generator->justOnce);
}

TEST_F(RoadGeneratorTest, StayingInsideDoesNotMoveItAgainAndItReArmsAfterHalfASecond) {
    GameObject& bike = road.rider("Player");
    runtime.tick(0.02);
    moveAndStep(bike, insideTrigger);
    runFor(1.0);  // staying inside
    EXPECT_EQ(log.count("path generated"), 1);
    EXPECT_FALSE(road.generator->justOnce);

    // Out and in again: a new contact after the re-arm moves it...
    moveAndStep(bike, beforeTrigger);
    moveAndStep(bike, insideTrigger);
    EXPECT_EQ(road.blockB->name(), "road2");
    // ...and one within 0.5 s of that jump does not.
    moveAndStep(bike, beforeTrigger);
    moveAndStep(bike, insideTrigger);
    EXPECT_EQ(road.blockB->name(), "road2");
    EXPECT_EQ(log.count("path generated"), 2);

    // Paused, the re-arm waits; unpaused, it comes half a second after the jump.
    runtime.setTimeScale(0.0f);
    runFor(5.0);
    EXPECT_TRUE(road.generator->justOnce);
    runtime.setTimeScale(1.0f);
    // The two moves before the pause already used 0.04 s of game time, so these 25 frames bring
    // the time since the jump to 0.54 s.
    runFor(0.5);
    EXPECT_FALSE(road.generator->justOnce);
    moveAndStep(bike, beforeTrigger);
    moveAndStep(bike, insideTrigger);
    EXPECT_EQ(road.blockB->name(), "road3");
    EXPECT_NEAR(blockBPosition().x, 3 * blockDistance, 1e-2f);
}

TEST_F(RoadGeneratorTest, TwoPlayerCollidersEnteringInOneStepMoveTheBlockOnce) {
    GameObject& bike = road.rider("Player");
    GameObject& rearPart = runtime.createObject("rear part", &bike);
    rearPart.setTag(Tag::Player);
    // The two boxes, at z = 50 and z = 49 after the move, reach the trigger in the same step. If
    // the second contact counted as well, the count would be 3 and the block 600 along.
    rearPart.transform().setLocalPosition({0, 0, -1});
    rearPart.addComponent<BoxCollider>(Vec3{2, 2, 2});
    runtime.tick(0.02);
    moveAndStep(bike, insideTrigger);
    EXPECT_EQ(log.count("path generated"), 1);
    EXPECT_EQ(roadBlockCount, 2);
    EXPECT_NEAR(blockBPosition().x, blockDistance, 1e-3f);
}

TEST_F(RoadGeneratorTest, OnlyTagsHoldingPlayerMoveTheBlock) {
    struct Case {
        const char* tag;
        bool moves;
    };
    // The tag has to contain Player, capital letter included, at any place: MyPlayer matches,
    // while player and Playe do not.
    const std::vector<Case> cases = {
        {"Player", true}, {"PlayerBody", true}, {"MyPlayer", true},  {"trafficCar", false},
        {"coin", false},  {"player", false},    {"Untagged", false}, {"Playe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each case has its own session, hiding the fixture's, so its count starts at 1 again.
        // With a shared one, the second tag that moves the block would name it road2 and fail the
        // check.
        motolane::testing::SessionServices session;
        Runtime rt;
        session.handTo(rt);
        RoadScene scene(rt);
        GameObject& visitor = scene.rider(c.tag);
        rt.tick(0.02);
        visitor.transform().setPosition(insideTrigger);
        rt.tick(0.02);
        EXPECT_EQ(scene.blockB->name() == "road1", c.moves);
        EXPECT_EQ(scene.blockB->transform().position().x > 1.0f, c.moves);
    }
}

TEST_F(RoadGeneratorTest, WithoutAnOtherBlockNothingHappens) {
    road.generator->otherRoadBlock = nullptr;
    GameObject& bike = road.rider("Player");
    runtime.tick(0.02);
    moveAndStep(bike, insideTrigger);
    EXPECT_EQ(log.count("path generated"), 0);
    EXPECT_EQ(roadBlockCount, 1);
    EXPECT_FALSE(road.generator->justOnce);
}

TEST(RoadGeneratorRacesTest, NumberingContinuesAcrossRacesOfOneProcess) {
    motolane::testing::SessionServices session;
    Runtime runtime;
    session.handTo(runtime);
    RoadScene* road = nullptr;
    GameObject* bike = nullptr;
    std::unique_ptr<RoadScene> current;
    // Runs at the first load and again at each restart. It points road and bike at the new scene's
    // objects, because those of the old scene are gone; the loop below must read both variables
    // afresh and keep no copies across a restart.
    runtime.scenes().add("race", [&](Runtime& rt) {
        current = std::make_unique<RoadScene>(rt);
        road = current.get();
        bike = &road->rider("Player");
    });
    runtime.loadSceneNow(0);
    std::vector<std::string> names;
    for (int race = 0; race < 2; ++race) {
        runtime.tick(0.02);
        bike->transform().setPosition(insideTrigger);
        runtime.tick(0.02);
        names.push_back(road->blockB->name());
        // Its jump re-armed, the same block is entered once more in this race.
        for (int i = 0; i < 30; ++i) runtime.tick(0.02);
        bike->transform().setPosition(beforeTrigger);
        runtime.tick(0.02);
        bike->transform().setPosition(insideTrigger);
        runtime.tick(0.02);
        names.push_back(road->blockB->name());
        road->generator->btn();  // the restart: the scene is built anew at the end of the frame
        runtime.tick(0.02);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"road1", "road2", "road3", "road4"}));
    // Two moves in each of two races take the count from 1 to 5. It lives in the session, which
    // rebuilding the scene leaves alone.
    EXPECT_EQ(session.state.road.roadBlockCount, 5);
}
