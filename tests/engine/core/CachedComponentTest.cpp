/*
 * Exercises a helper that keeps the last component it looked up, by asking about two objects in
 * turn while components and objects come and go.
 */
#include <gtest/gtest.h>

#include "engine/core/CachedComponent.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"

using namespace motolane;

namespace {
constexpr double frame = 1.0 / 60;
}

// The kept component must never outlive its object or hide a new one.
TEST(CachedComponent, FindsOnceFollowsAnotherObjectAndLooksAgainOnceTheKeptOneIsGone) {
    Runtime runtime;
    GameObject& bike = runtime.createObject("bike");
    GameObject& car = runtime.createObject("car");
    auto& bikeBody = bike.addComponent<Rigidbody>();
    auto& carBody = car.addComponent<Rigidbody>();
    CachedComponent<Rigidbody> body;

    EXPECT_EQ(body.on(nullptr), nullptr);
    EXPECT_EQ(body.on(&bike), &bikeBody);
    EXPECT_EQ(body.on(&bike), &bikeBody);
    EXPECT_EQ(body.on(&car), &carBody);

    bike.removeComponent(bikeBody);
    runtime.tick(frame);
    // Finding nothing must not be remembered as an answer, or the body added next would stay
    // hidden.
    EXPECT_EQ(body.on(&bike), nullptr);
    auto& fresh = bike.addComponent<Rigidbody>();
    EXPECT_EQ(body.on(&bike), &fresh);

    // Removing an object other than the one last asked about must leave the kept component valid.
    runtime.destroy(car);
    runtime.tick(frame);
    EXPECT_EQ(body.on(&bike), &fresh);
}
