/*
 * Runs the horn driver against traffic at 60 frames a second and checks how vehicles change lanes.
 * A honk raises state->lanes.carhorns; the driver's ray makes the vehicle ahead its
 * currenttransform, that vehicle's side sensors report neighbours through flags in state->lanes,
 * and a seeded draw picks a free side. A mover then shifts the target a small step a frame while
 * its indicator blinks, and snaps it onto the lane. Each test calls fresh() before it places
 * vehicles, because the rider's lane and the seed are given there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/state/SceneNames.h"
#include "game/traffic/trafficcarraycast.h"
#include "tests/game/traffic/LaneScene.h"

namespace motolane {

using testing::LaneScene;

namespace {

// The largest sideways move a vehicle may make between two ticks. A glide of 9.6 units in 2.4 s is
// 4 units a second, so a step is about 0.067.
constexpr float glideStep = raycasttrest::glideSpeed / 60.0f;

// Lane numbers 1 to 4 of an exact lane x, 0 between lanes.
int laneOf(float x) {
    // The comparison is exact, so 0 also stands for a vehicle in mid-glide; it counts as landed
    // once its x is the lane's own value.
    for (std::size_t i = 0; i < RaceGeometry::lanes.size(); ++i) {
        if (x == RaceGeometry::lanes[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

TEST_F(LaneScene, AHonkedVehicleGlidesIntoAFreeNeighbouringLaneWithItsIndicatorAndLandsExactlyOnIt) {
    struct Case {
        int from;
        std::set<int> to;
    };
    const Case cases[] = {{1, {2}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3}}};
    for (const Case& c : cases) {
        std::set<int> reached;
        // The side is drawn, so a middle lane needs several seeds before both neighbours have been
        // reached. The check after the loop demands all the allowed lanes and no other.
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("lane " + std::to_string(c.from) + " seed " + std::to_string(seed));
            const float start = lane[static_cast<std::size_t>(c.from - 1)];
            fresh(start, seed);
            GameObject& car = vehicle(start, 60.0f);
            honk();
            runFor(1.2);
            const float mid = x(car);
            ASSERT_NE(mid, start) << "gliding a second after the decision";
            ASSERT_EQ(laneOf(mid), 0);
            const char* side = mid < start ? "yellowl" : "yellowr";
            const char* other = mid < start ? "yellowr" : "yellowl";
            EXPECT_TRUE(blinking(car, side));
            EXPECT_FALSE(blinking(car, other));
            EXPECT_FALSE(state->lanes.carhorns) << "the decision takes the horn back";
            runFor(2.5);
            const int landed = laneOf(x(car));
            ASSERT_TRUE(c.to.count(landed)) << x(car);
            EXPECT_EQ((landed < c.from), (mid < start));
            EXPECT_FALSE(blinking(car, side));
            EXPECT_FALSE(lit(car, side));
            reached.insert(landed);
        }
        EXPECT_EQ(reached, c.to) << "from lane " << c.from << " over eight seeds";
    }
}

TEST_F(LaneScene, TheGlideIsOneStepAFrameAndTheSnapClosesWhatIsLeft) {
    // From lane 1 the only move is right, 9.6 units: 2.4 s of glide, then it stands.
    fresh(lane[0], 3);
    GameObject& car = vehicle(lane[0], 60.0f);
    honk();
    float last = x(car);
    // Of the 300 frames about 9.6 / 0.067 = 144 should show movement. The largest step includes
    // the snap at the end, which may therefore close no more than one glide step.
    float largest = 0.0f;
    int moving = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        tick();
        const float step = std::fabs(x(car) - last);
        largest = std::max(largest, step);
        moving += step > 0.0f ? 1 : 0;
        last = x(car);
    }
    EXPECT_EQ(x(car), lane[1]);
    EXPECT_LE(largest, glideStep * 1.0001f);
    EXPECT_NEAR(moving, 9.6 / glideStep, 2.0);
}

TEST_F(LaneScene, NeighboursBesideTheVehicleKeepItInItsLane) {
    struct Case {
        int from;
        std::vector<int> taken;
    };
    // Each case fills all the lanes the vehicle could move to: both neighbours of a middle lane,
    // the single neighbour of an outer one.
    const Case cases[] = {{2, {1, 3}}, {3, {2, 4}}, {1, {2}}, {4, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lane " + std::to_string(c.from));
        const float start = lane[static_cast<std::size_t>(c.from - 1)];
        fresh(start, 5);
        GameObject& car = vehicle(start, 60.0f);
        std::vector<GameObject*> neighbours;
        for (int n : c.taken) neighbours.push_back(&vehicle(lane[static_cast<std::size_t>(n - 1)], 60.0f));
        honk();
        runFor(5.0);
        EXPECT_EQ(x(car), start);
        for (GameObject* n : neighbours) EXPECT_EQ(laneOf(x(*n)), laneOf(n->transform().position().x));
        EXPECT_FALSE(blinking(car, "yellowl"));
        EXPECT_FALSE(blinking(car, "yellowr"));
        EXPECT_TRUE(state->lanes.carhorns) << "nothing decided: the horn stays on the vehicle";
    }
}

// The driver matches the target's x exactly against the lanes, so 0.001 beside one gives it no
// lane to start from. No decision falls and nothing takes the horn back, so the ray goes on
// hitting through the 4 s, 240 frames.
TEST_F(LaneScene, OnlyAVehicleExactlyOnALaneIsMoved) {
    fresh(lane[1], 2);
    GameObject& car = vehicle(lane[1] + 0.001f, 60.0f);
    honk();
    runFor(4.0);
    EXPECT_EQ(x(car), lane[1] + 0.001f);
    EXPECT_GT(logged("car horn"), 100) << "hit every frame while the horn stays up";
}

// The rest counts from the decision shortly after the first honk. The runs before the last honk
// add up to 4 + 3 + 4 = 11 s, just past the ten.
TEST_F(LaneScene, AfterALaneChangeTheHornRestsForTenSeconds) {
    fresh(lane[0], 4);
    GameObject& first = vehicle(lane[0], 40.0f);
    honk();
    runFor(4.0);
    ASSERT_EQ(x(first), lane[1]);
    // Another vehicle in lane 1 ahead: the horn does nothing while it rests.
    GameObject& second = vehicle(lane[0], 80.0f);
    honk();
    tick();
    EXPECT_FALSE(state->lanes.carhorns);
    runFor(3.0);
    EXPECT_EQ(x(second), lane[0]);
    // Ten seconds after the decision the driver listens again.
    runFor(4.0);
    honk();
    runFor(3.5);
    EXPECT_EQ(x(second), lane[1]);
}

TEST_F(LaneScene, AHonkWithNothingAheadIsUsedUpAtOnce) {
    fresh(lane[1], 1);
    vehicle(lane[1], 260.0f);  // beyond the horn's reach
    honk();
    tick();
    EXPECT_FALSE(state->lanes.carhorns);
}

TEST_F(LaneScene, TheRoadsTriggersDoNotHideTheVehicleAhead) {
    // Between the bike at z -1250 and the car lie a block's removal trigger
    // (z -1220) and the next block's entry (z -1200).
    fresh(lane[0], 1);
    // 80 ahead of -1250 is z -1170, so the ray has to pass the triggers at 30 and 50 before it
    // meets the car.
    GameObject& car = vehicle(lane[0], 80.0f);
    honk();
    tick();
    EXPECT_EQ(driver->currenttransform.get(), &car);
    runFor(3.5);
    EXPECT_EQ(x(car), lane[1]);
}

TEST_F(LaneScene, ASecondHonkDuringAGlideNeverJumpsAnotherVehicle) {
    // The periodic reset at 11 s cuts the first glide short and frees the
    // horn; a honk then makes a second vehicle the target while the first
    // one's movers still wait.
    fresh(lane[1], 6);
    GameObject& first = vehicle(lane[1], 40.0f);
    GameObject& second = vehicle(lane[1], 120.0f);
    vehicle(lane[2], 40.0f);  // keeps the first one going left
    runUntil(9.0);
    honk();
    std::map<const GameObject*, float> last{{&first, x(first)}, {&second, x(second)}};
    // A mover that looked up the current target afresh would snap the second vehicle to the first
    // one's destination, a jump of up to 9.6 units between two ticks, which this maximum would
    // show.
    float secondLargest = 0.0f;
    bool retargeted = false;
    for (int i = 0; i < 9 * 60; ++i) {
        // 130 frames after 9.0 s is about 11.2 s, just past the reset. By then the first vehicle
        // has glided far enough aside for the ray to meet the second.
        if (i == 2 * 60 + 10) honk();
        tick();
        retargeted = retargeted || driver->currenttransform.get() == &second;
        secondLargest = std::max(secondLargest, std::fabs(x(second) - last[&second]));
        last[&second] = x(second);
    }
    ASSERT_TRUE(retargeted) << "the second honk met the second vehicle";
    EXPECT_EQ(x(first), lane[0]) << "the first vehicle's movers snap the first vehicle";
    EXPECT_LE(secondLargest, glideStep * 1.0001f);
    EXPECT_NE(laneOf(x(second)), 0);
}

TEST_F(LaneScene, AnOncomingVehiclesSensorsNeverSeeTheirOwnVehicle) {
    for (int kind = 1; kind < VehicleFactory::count; ++kind) {
        for (bool oncoming : {false, true}) {
            SCOPED_TRACE(std::string(VehicleFactory::kind(kind).name) + (oncoming ? " oncoming" : ""));
            fresh(lane[1], 1);
            GameObject& car = vehicle(lane[1], 300.0f, oncoming, kind);
            // The four neighbour flags start raised, and a look that meets no vehicle lowers its
            // flag. A sensor that met its own vehicle would keep the flag up and write one of the
            // lines counted below.
            state->lanes = {false, true, true, true, true, false, false};
            for (const char* name : {"hornR", "hornr", "hornL", "hornl"}) {
                auto* sensor = car.findChild(name)->getComponent<trafficcarraycast>();
                sensor->trafraycast = sensor->rightback = sensor->left = sensor->leftback = true;
            }
            runFor(3 * frame);
            EXPECT_FALSE(state->lanes.trafraycast);
            EXPECT_FALSE(state->lanes.rightback);
            EXPECT_FALSE(state->lanes.m_left);
            EXPECT_FALSE(state->lanes.leftback);
            EXPECT_EQ(logged("Here is car right side") + logged("Here is car on Left front Side"), 0);
        }
    }
}

TEST_F(LaneScene, ASensorSeesTheVehicleBesideItAndLeavesItsFlagForAnythingElse) {
    fresh(lane[1], 1);
    GameObject& car = vehicle(lane[1], 300.0f);
    vehicle(lane[1] + 7.0f, 300.0f);  // 7 to the right, well within the 10 units of a look
    auto* rightFront = car.findChild(ObjectName::hornR)->getComponent<trafficcarraycast>();
    auto* leftFront = car.findChild(ObjectName::hornL)->getComponent<trafficcarraycast>();
    rightFront->trafraycast = true;
    leftFront->left = true;
    tick();
    EXPECT_TRUE(state->lanes.trafraycast);
    EXPECT_FALSE(rightFront->trafraycast) << "one look per arming";
    EXPECT_EQ(logged("Here is car right side"), 1);
    EXPECT_EQ(logged("Here is NO car Left front Side"), 1);
    runFor(0.1);
    EXPECT_FALSE(state->lanes.m_left);
    // A look that meets something other than a vehicle changes nothing.
    GameObject& wall = runtime->createObject("sign");
    wall.transform().setPosition({lane[1] - 5.0f, 1.0f, bikeZ + 304.0f});
    wall.addComponent<BoxCollider>(Vec3{1.0f, 3.0f, 20.0f});
    // Raised first because a look that meets nothing would lower it. The sign is hit but is no
    // vehicle, so the flag has to stay as it was.
    state->lanes.m_left = true;
    car.findChild(ObjectName::hornl)->getComponent<trafficcarraycast>()->leftback = true;
    car.findChild(ObjectName::hornL)->getComponent<trafficcarraycast>()->left = true;
    runFor(0.1);
    EXPECT_TRUE(state->lanes.m_left);
}

TEST_F(LaneScene, FromTheMiddleLanesBothFreeSidesAreChosenAsTheDecisionDraws) {
    struct Case {
        int from;
        int left;
        double leftShare;
    };
    for (const Case& c : {Case{2, 1, 0.5}, Case{3, 2, 2.0 / 3.0}}) {
        const float start = lane[static_cast<std::size_t>(c.from - 1)];
        int lefts = 0;
        // Over 90 runs a share of one half scatters by about 0.05, so 0.17 is more than three
        // times that: lane 2 passes with 30 to 60 moves to the left, lane 3 with 45 to 75. The
        // seeds are fixed, so the counts repeat from run to run.
        constexpr int runs = 90;
        for (int seed = 0; seed < runs; ++seed) {
            fresh(start, static_cast<std::uint64_t>(seed) * 7919 + 13);
            GameObject& car = vehicle(start, 60.0f);
            honk();
            runFor(0.5);
            lefts += x(car) < start ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(lefts) / runs, c.leftShare, 0.17) << "from lane " << c.from;
    }
}

TEST_F(LaneScene, AnHourOfPauseAfterAHonkKeepsTheWaitingRoutinesBounded) {
    fresh(lane[1], 2);
    GameObject& car = vehicle(lane[1], 60.0f);
    honk();
    runFor(0.5);
    const std::size_t before = driver->runningRoutines();
    const std::size_t timersBefore = runtime->timers().pending();
    const float paused = x(car);
    const int hornOffs = logged("horn off");
    // At time scale 0 the game's clock stands while the frame steps go on. A step that started one
    // more waiting routine each time would pile up 60 x 60 x 60 = 216,000 of them in this hour.
    runtime->setTimeScale(0.0f);
    std::size_t most = 0;
    for (int i = 0; i < 60 * 60 * 60; ++i) {
        tick();
        if (i % 600 == 0) most = std::max(most, driver->runningRoutines());
    }
    EXPECT_EQ(logged("horn off") - hornOffs, 60 * 60 * 60) << "the driver's frame step ran every paused frame";
    EXPECT_LE(most, before + 4);
    EXPECT_LE(runtime->timers().pending(), timersBefore + 8);
    EXPECT_EQ(x(car), paused) << "nothing moves in a pause";
    runtime->setTimeScale(1.0f);
    runFor(3.5);
    EXPECT_NE(laneOf(x(car)), 0) << "the lane change ends as it would have";
    EXPECT_NE(x(car), lane[1]);
}

// When the target is destroyed its movers have to end and lower their flags by themselves. The
// driver falls back to a placeholder tagged empty, so currenttransform is not null afterwards.
TEST_F(LaneScene, ATargetRemovedMidGlideLeavesNothingBehind) {
    fresh(lane[1], 2);
    GameObject& car = vehicle(lane[1], 60.0f);
    GameObject& bystander = vehicle(lane[3], 60.0f);
    honk();
    runFor(1.0);
    ASSERT_GT(driver->runningMovers(), 0u);
    runtime->destroy(car);
    runFor(4.0);
    EXPECT_EQ(driver->runningMovers(), 0u);
    ASSERT_NE(driver->currenttransform.get(), nullptr);
    EXPECT_EQ(driver->currenttransform->tag(), "empty");
    EXPECT_FALSE(driver->moveleft || driver->mover_certerR);
    EXPECT_EQ(x(bystander), lane[3]);
}

TEST_F(LaneScene, NoCrossingStopsTheOuterMoversButNotTheCentreOnes) {
    struct Case {
        int from;
        int blocked;
        bool moves;
    };
    // From lane 1 only the outer mover can go; from lane 2 with lane 1 taken
    // only the centre one; from lane 3 with lane 2 taken only the outer one.
    for (const Case& c : {Case{1, 0, false}, Case{2, 1, true}, Case{3, 2, false}}) {
        SCOPED_TRACE("lane " + std::to_string(c.from));
        const float start = lane[static_cast<std::size_t>(c.from - 1)];
        fresh(start, 3);
        state->lanes.dontcros = true;
        GameObject& car = vehicle(start, 60.0f);
        if (c.blocked > 0) vehicle(lane[static_cast<std::size_t>(c.blocked - 1)], 60.0f);
        honk();
        runFor(3.6);
        EXPECT_EQ(x(car) != start, c.moves);
        EXPECT_EQ(blinking(car, "yellowl") || blinking(car, "yellowr"), false);
    }
}

}  // namespace motolane

namespace motolane {

// A driver riding under a traffic vehicle has a ray of its own from its first
// frame and switches itself off 3.6 s later. The scene puts none there: such a
// driver also lowers the rider's horn whenever its own ray meets nothing.
TEST_F(LaneScene, ADriverUnderATrafficVehiclePushesTheVehicleAheadAsideForItsFirstSeconds) {
    // The rider is in lane 4 and does not honk in this part, so the rider's own driver cannot be
    // what moves the slow vehicle in lane 1.
    fresh(lane[3], 2);
    GameObject& pusher = vehicle(lane[0], 60.0f);
    GameObject& slow = vehicle(lane[0], 110.0f);
    GameObject& own = BikeFactory::hornDriver(pusher);
    own.transform().setLocalPosition({0.0f, 1.5f, 6.0f});
    tick();
    EXPECT_TRUE(own.getComponent<raycasttrest>()->trafficcarhorns);
    runFor(3.5);
    EXPECT_EQ(x(slow), lane[1]) << "honked from behind by the vehicle's own driver";
    EXPECT_TRUE(own.activeSelf());
    runFor(0.2);
    EXPECT_FALSE(own.activeSelf()) << "off 3.6 s after its first frame";

    // Another one with nothing ahead takes the rider's horn away, though the
    // rider's own ray meets a car and alone would keep it up.
    vehicle(lane[3], 150.0f);
    honk();
    tick();
    ASSERT_TRUE(state->lanes.carhorns);
    GameObject& lone = vehicle(lane[2], 150.0f);
    BikeFactory::hornDriver(lone);
    tick();  // its first frame only takes the placeholder
    ASSERT_TRUE(state->lanes.carhorns);
    // carhorns is one flag shared by the drivers, so the lone driver's empty ray lowers it even
    // while the rider's ray has a target.
    tick();
    EXPECT_FALSE(state->lanes.carhorns);
}

}  // namespace motolane

namespace motolane {

TEST_F(LaneScene, AGlideThePeriodicResetCutsShortGlidesOnToItsLane) {
    // The reset 11 s into the driver's life lowers the flag about a second
    // into the glide; the vehicle must still reach its lane one glide step a
    // frame, the same way and at the same place as an uncut glide.
    struct Case {
        int from;
        int to;
        bool oncoming;
    };
    const Case cases[] = {{1, 2, false}, {4, 3, false}, {1, 2, true}, {4, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lane " + std::to_string(c.from) + (c.oncoming ? " oncoming" : ""));
        const float start = lane[static_cast<std::size_t>(c.from - 1)];
        fresh(start, 5);
        GameObject& car = vehicle(start, 60.0f, c.oncoming);
        // A honk at 9.8 s leaves the 2.4 s glide unfinished at 11 s: at most 1.2 s x 4 = 4.8 units
        // are covered when the reset comes.
        runUntil(9.8);
        honk();
        float last = x(car);
        float largest = 0.0f;
        bool cutMidway = false;
        for (int i = 0; i < 6 * 60; ++i) {
            tick();
            largest = std::max(largest, std::fabs(x(car) - last));
            last = x(car);
            // Half a frame either side of 11.1 s picks the one frame a tenth of a second after the
            // reset. There the vehicle must be between lanes with both flags down, or the case
            // would not have tested a cut glide.
            if (std::fabs(runtime->preciseTime() - 11.1) < frame * 0.5) {
                cutMidway = laneOf(x(car)) == 0 && !driver->moveright && !driver->mover_left;
            }
        }
        EXPECT_TRUE(cutMidway) << "the reset lowered the flag during the glide";
        EXPECT_EQ(laneOf(x(car)), c.to) << x(car);
        EXPECT_LE(largest, glideStep * 1.0001f);
    }
}

TEST_F(LaneScene, TheLitIndicatorIsOnTheSideTheVehicleMovesToAsTheRiderSeesIt) {
    struct Case {
        int from;
        bool oncoming;
    };
    for (const Case& c : {Case{1, false}, Case{4, false}, Case{1, true}, Case{4, true}}) {
        SCOPED_TRACE("lane " + std::to_string(c.from) + (c.oncoming ? " oncoming" : ""));
        const float start = lane[static_cast<std::size_t>(c.from - 1)];
        fresh(start, 2);
        GameObject& car = vehicle(start, 60.0f, c.oncoming);
        honk();
        runFor(1.2);
        const float towards = x(car) - start;
        ASSERT_NE(towards, 0.0f);
        for (const char* side : {"yellowl", "yellowr"}) {
            // The side is judged by the lamp's world x and not by its name, because an oncoming
            // vehicle is turned round and its left lamp lies to the rider's right. Checking both
            // lamps also requires the one on the far side not to blink.
            const float lampSide = car.findChild(side)->transform().position().x - x(car);
            EXPECT_EQ(blinking(car, side), (lampSide > 0.0f) == (towards > 0.0f)) << side;
        }
    }
}

}  // namespace motolane
