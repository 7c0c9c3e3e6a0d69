#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Transform, EulerAnglesRoundTripInZThenXThenYOrder) {
    // Applied z, then x, then y: a yaw of 90 turns forward into right.
    expectNear(Quat::fromEuler(0, 90, 0) * Vec3::forward(), Vec3::right());
    // Roll first, then pitch: z = 90 turns right into up, x = 90 turns up into forward.
    expectNear(Quat::fromEuler(90, 0, 90) * Vec3::right(), Vec3{0, 0, 1});
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 180, 0}, Vec3{350, 5, 12}, Vec3{0, 0, 345}}) {
        expectNear(Quat::fromEuler(e).euler(), e);
    }
}

TEST(Transform, ChildFollowsParentAndTranslatesInItsOwnAxes) {
    Runtime runtime;
    GameObject& parent = runtime.createObject("parent");
    GameObject& child = runtime.createObject("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 2});
    expectNear(child.transform().position(), {12, 0, 0});

    child.transform().translate({0, 0, 1});
    expectNear(child.transform().position(), {13, 0, 0});
    child.transform().translate({0, 0, 1}, Space::World);
    expectNear(child.transform().position(), {13, 0, 1});

    child.transform().setPosition({0, 0, 0});
    expectNear(child.transform().localPosition(), {0, 0, -10});
    child.transform().rotate({0, 90, 0});
    expectNear(child.transform().eulerAngles(), {0, 180, 0});
}

TEST(Transform, ReparentingKeepsWorldPlace) {
    Runtime runtime;
    GameObject& a = runtime.createObject("a");
    GameObject& b = runtime.createObject("b");
    a.transform().setPosition({5, 1, 2});
    b.transform().setPosition({1, 1, 1});
    b.setParent(&a);
    expectNear(b.transform().position(), {1, 1, 1});
    expectNear(b.transform().localPosition(), {-4, 0, -1});
}
