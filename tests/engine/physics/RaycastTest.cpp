#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace motolane;

namespace {

class Raycast : public ::testing::Test {
protected:
    Runtime runtime;

    // The position is in world space even under a parent: a shell placed at x 3.24 beneath a car
    // at 3.24 is still met by a ray at x 3.24. The runtime owns the object, so the reference is
    // good only until it is destroyed.
    GameObject& box(const std::string& name, Vec3 position, Vec3 size = Vec3::one(), bool trigger = false,
                    GameObject* parent = nullptr) {
        GameObject& object = runtime.createObject(name, parent);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>(size, Vec3::zero(), trigger);
        return object;
    }
    // A miss reads as "none", so no box may bear that name. No mask is passed, so the default ray
    // layers apply.
    std::string hitName(Vec3 origin, Vec3 direction, float maxDistance = INFINITY) {
        auto hit = runtime.physics().raycast(origin, direction, maxDistance);
        return hit ? hit->gameObject->name() : "none";
    }
    void step() { runtime.tick(Runtime::physicsStep); }
};

}  // namespace

TEST_F(Raycast, ReportsTheNearestBoxWhicheverWayTheRayRuns) {
    // Made far to near, so creation order is no hint.
    box("far", {0, 0, 30});
    box("middle", {0, 0, 20});
    box("near", {0, 0, 10});
    box("aside", {5, 0, 15});
    step();

    struct Case {
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, INFINITY, "near", 9.5f},
        {{0, 0, 0}, {0, 0, 7}, INFINITY, "near", 9.5f},  // the direction's length does not matter
        {{0, 0, 15}, {0, 0, 1}, 100, "middle", 4.5f},
        {{0, 0, 40}, {0, 0, -1}, 100, "far", 9.5f},
        {{0, 0, 0}, {0, 0, 1}, 9.4f, "none", 0},
        {{0, 0, 0}, {0, 0, 1}, 9.5f, "near", 9.5f},
        {{-10, 0, 15}, {1, 0, 0}, 20, "aside", 14.5f},  // a sideways look, as the lane sensors cast
        {{0, 3, 10}, {0, 0, 1}, 100, "none", 0},        // passes above them all
        {{0, 0, 0}, {0, 0, 0}, 100, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto hit = runtime.physics().raycast(c.origin, c.direction, c.maxDistance);
        ASSERT_EQ(hit ? hit->gameObject->name() : "none", c.expected);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        const Vec3 expectedPoint = c.origin + c.direction.normalized() * c.distance;
        EXPECT_NEAR(distance(hit->point, expectedPoint), 0.0f, 1e-4f);
    }
}

// Along z the car spans -2 to 2, the zone 7 to 9 and the truck 10 to 14. A ray from z 1 starts
// inside the car, so the zone is its first hit. Only the box around the origin is skipped: looking
// back from z 8, the car is met again.
TEST_F(Raycast, LeavesOutABoxAroundTheOriginButMeetsTriggers) {
    box("own car", {0, 0, 0}, {2, 2, 4});
    box("close-call zone", {0, 0, 8}, {4, 2, 2}, true);
    box("truck", {0, 0, 12}, {2, 2, 4});
    step();
    EXPECT_EQ(hitName({0, 0, 1}, {0, 0, 1}), "close-call zone");
    // From inside the zone, the zone is left out too.
    EXPECT_EQ(hitName({0, 0, 8}, {0, 0, 1}), "truck");
    EXPECT_EQ(hitName({0, 0, 8}, {0, 0, -1}), "own car");
}

// The car carries the body but no collider, and its child shell carries the collider but no body.
// The hit must keep both apart: the collider is the shell's, while the body and the named object
// are the car's.
TEST_F(Raycast, NamesTheBodysObjectForAChildColliderAndTheOwnObjectWithoutABody) {
    GameObject& car = runtime.createObject("car");
    car.transform().setPosition({3.24f, 0, 50});
    Rigidbody& carBody = car.addComponent<Rigidbody>();
    GameObject& shell = box("shell", {3.24f, 0, 50}, {2, 2, 4}, false, &car);
    GameObject& sign = box("sign", {3.24f, 0, 80});
    step();

    auto hit = runtime.physics().raycast({3.24f, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, shell.getComponent<BoxCollider>());
    EXPECT_EQ(hit->rigidbody, &carBody);
    EXPECT_EQ(hit->gameObject, &car);

    // Destroying the car takes its child shell along, so the same ray goes on to the sign. The
    // references to the car, its body and the shell must not be used from here on.
    runtime.destroyNow(car);
    hit = runtime.physics().raycast({3.24f, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(hit->gameObject, &sign);
}

// A box two units wide turned by 45 degrees reaches sqrt(2), about 1.414, from its centre. The ray
// at x 0 meets the corner at 10 - 1.414 = 8.586, the one at x 1 meets the face one unit deeper,
// and the one at x 1.45 passes outside.
TEST_F(Raycast, MeetsATurnedBoxOnItsCorner) {
    GameObject& diamond = box("diamond", {0, 0, 10}, {2, 2, 2});
    diamond.transform().setEulerAngles({0, 45, 0});
    step();
    auto hit = runtime.physics().raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-4f);
    // Beside the corner the ray meets a slanted face, well behind the bounds' front face at z 8.59.
    hit = runtime.physics().raycast({1, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 11.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(hitName({1.45f, 0, 0}, {0, 0, 1}), "none");
}

TEST_F(Raycast, SeesCollidersAsTheyAreNowNotAsTheLastStepLeftThem) {
    GameObject& car = box("car", {0, 0, 20});
    box("truck", {0, 0, 40});
    // No step yet: colliders that joined since are met all the same.
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "car");
    step();
    car.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "truck");
    car.getComponent<BoxCollider>()->setEnabled(true);
    // The box now spans x 0 to 1 with its front at z 20. The ray at x 0 runs exactly along its
    // side face, which still counts as a hit.
    car.transform().setPosition({0.5f, 0, 20.5f});  // moved by code since the step, within the slack
    auto hit = runtime.physics().raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &car);
    EXPECT_NEAR(hit->distance, 20.0f, 1e-4f);
    car.setActive(false);
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "truck");
}

TEST_F(Raycast, DefaultLayersLookThroughTheRayIgnoringLayerWhileAMaskPicksLayers) {
    GameObject& roadTrigger = box("road trigger", {0, 0, 10}, {40, 3, 4}, true);
    roadTrigger.getComponent<BoxCollider>()->layer = PhysicsLayers::ignoreRaycast;
    GameObject& sign = box("sign", {0, 0, 20});
    sign.getComponent<BoxCollider>()->layer = 5;
    box("truck", {0, 0, 30});
    step();

    struct Case {
        std::uint32_t mask;
        const char* expected;
    };
    // The sign's layer 5 is part of the default ray layers, so it hides the truck unless the mask
    // names the default layer alone. An empty mask meets nothing.
    const Case cases[] = {
        {PhysicsLayers::defaultRaycastLayers, "sign"},
        {PhysicsLayers::allLayers, "road trigger"},
        {PhysicsLayers::bit(PhysicsLayers::defaultLayer), "truck"},
        {PhysicsLayers::bit(5), "sign"},
        {0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto hit = runtime.physics().raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask);
        EXPECT_EQ(hit ? hit->gameObject->name() : "none", c.expected);
    }
    // A collider that joined since the last step obeys the mask as well.
    box("late trigger", {0, 0, 5}, {4, 3, 2}, true).getComponent<BoxCollider>()->layer = PhysicsLayers::ignoreRaycast;
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "sign");
}

// Layers filter rays only: the overlapping trigger and car still make one contact.
TEST_F(Raycast, LayersLeaveContactsAlone) {
    GameObject& trigger = box("ray-ignoring trigger", {0, 0, 0}, {4, 4, 4}, true);
    trigger.getComponent<BoxCollider>()->layer = PhysicsLayers::ignoreRaycast;
    GameObject& car = box("car", {0, 0, 0});
    car.addComponent<Rigidbody>().isKinematic = true;
    step();
    EXPECT_EQ(runtime.physics().contactCount(), 1u);
}

TEST_F(Raycast, ASpinningCoinThatPlainRaysSkipIsMetAtItsExactBoxByRaysThatAskForIt) {
    // Out of plain rays' sight and turned: filed under bounds that hold it at any turn.
    GameObject& coin = box("coin", {0, 0, 10}, {2.2f, 2.2f, 2.2f}, true);
    coin.getComponent<BoxCollider>()->layer = PhysicsLayers::ignoreRaycast;
    coin.transform().setEulerAngles({0, 45, 0});
    step();
    const std::uint32_t everything = ~0u;
    // Along z, the turned box begins at its corner, 1.1 * sqrt(2) before the centre.
    const auto hit = runtime.physics().raycast({0, 0, 0}, {0, 0, 1}, INFINITY, everything);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 10.0f - 1.1f * std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "none");  // plain rays skip it
    // Inside the bounds of any turn, outside the box as it stands at 45 degrees.
    EXPECT_FALSE(runtime.physics().raycast({1.4f, 0, 8.4f}, {1, 0, 0}, 0.5f, everything).has_value());
    // Turned again since the step, it is found by the bounds of the step and met where it stands now.
    coin.transform().setEulerAngles({0, 0, 0});
    EXPECT_NEAR(runtime.physics().raycast({0, 0, 0}, {0, 0, 1}, INFINITY, everything)->distance, 8.9f, 1e-4f);
}
