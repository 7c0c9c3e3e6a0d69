/*
 * Pins down the rotation order, the placement of children under parents and the world pose that
 * Transform keeps between reads. The first tests compare with hand-worked numbers through
 * expectNear, which allows a small error. The last one applies a series of changes to a small
 * hierarchy and, after each, compares the kept pose with one that derived works out anew from the
 * local values. That comparison has no tolerance, so derived must do its arithmetic in the same
 * order as the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using namespace motolane;

namespace {

// The tolerance is needed because sines and cosines of angles such as 90 degrees are not exact in
// float.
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
    // Angles are compared, not rotations, so euler() must choose the same form: 350 may not return
    // as -10, nor {0, 180, 0} as the equal turn {180, 0, 180}.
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
    // The parent's yaw of 90 turns the child's local z into world x, so 2 along z gives 10 + 2 =
    // 12.
    expectNear(child.transform().position(), {12, 0, 0});

    // Without a space argument the step follows the child's own axes, so it adds to world x. The
    // same step in Space::World adds to world z.
    child.transform().translate({0, 0, 1});
    expectNear(child.transform().position(), {13, 0, 0});
    child.transform().translate({0, 0, 1}, Space::World);
    expectNear(child.transform().position(), {13, 0, 1});

    child.transform().setPosition({0, 0, 0});
    // The world offset from the parent is -10 along x, which is the parent's forward axis, hence
    // -10 on local z.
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
    // The parent is neither turned nor scaled, so the local place is the plain difference: 1 - 5 =
    // -4, 1 - 1 = 0 and 1 - 2 = -1.
    expectNear(b.transform().localPosition(), {-4, 0, -1});
}

namespace {

// The world pose derived from scratch, through every parent, with the same arithmetic.
Pose derived(const GameObject& object) {
    const Transform& t = object.transform();
    // A root's local values are its world values, which ends the recursion.
    if (object.parent() == nullptr) return {t.localPosition(), t.localRotation(), t.localScale()};
    const Pose up = derived(*object.parent());
    // The parent's scale is applied first, then its rotation, then its position. Under a parent
    // scaled {2, 1, 3}, a local {0, 1, 2} becomes {0, 1, 6} before it is turned and shifted.
    return {up.position + up.rotation * t.localPosition().scaled(up.lossyScale), up.rotation * t.localRotation(),
            up.lossyScale.scaled(t.localScale())};
}

void expectSamePose(const GameObject& object) {
    const Pose expected = derived(object);
    const Pose& cached = object.transform().worldPose();
    EXPECT_EQ(cached.position, expected.position) << object.name();
    EXPECT_EQ(cached.rotation, expected.rotation) << object.name();
    EXPECT_EQ(cached.lossyScale, expected.lossyScale) << object.name();
}

}  // namespace

TEST(Transform, KeptWorldPoseFollowsEveryChangeUpTheHierarchy) {
    Runtime runtime;
    GameObject& root = runtime.createObject("root");
    GameObject& middle = runtime.createObject("middle", &root);
    GameObject& leaf = runtime.createObject("leaf", &middle);
    GameObject& other = runtime.createObject("other");
    other.transform().setPosition({-3, 2, 40});
    // An offset from the parent's origin is needed, or turning and scaling the parent would leave
    // the leaf in place and hide a stale position.
    leaf.transform().setLocalPosition({0, 1, 2});
    // The changes below build on one another, so their order matters. Destroying the root has to
    // stay last, because the reading pass at the top of the loop does not ask whether an object
    // was removed.
    const std::vector<GameObject*> all{&root, &middle, &leaf, &other};
    // Each change is made after the poses were read, so a stale cache shows.
    // clang-format off
    const std::vector<std::function<void()>> changes{
        [&] { root.transform().setPosition({10, 0, 5}); },
        [&] { root.transform().setEulerAngles({0, 90, 0}); },
        [&] { middle.transform().setLocalScale({2, 1, 3}); },
        [&] { middle.transform().setLocalRotation(Quat::fromEuler(15, 0, 30)); },
        [&] { middle.transform().setLocalEulerAngles({0, 45, 0}); },
        [&] { root.transform().translate({0, 0, 7}); },
        [&] { root.transform().rotate({0, 10, 0}, Space::World); },
        [&] { middle.transform().rotate({5, 0, 0}); },
        // A turn in place, alone and mixed with changes that move it.
        [&] { leaf.transform().rotate({0, 0, -1}); },
        [&] { leaf.transform().rotate({0, 0, -1}); root.transform().translate({1, 0, 0}); },
        [&] { root.transform().translate({0, 2, 0}); leaf.transform().rotate({0, 0, -1}); },
        [&] { leaf.transform().rotate({0, 0, -1}); leaf.transform().setLocalScale({1, 2, 1}); },
        [&] { middle.transform().rotate({0, 0, -1}); leaf.transform().rotate({0, 0, -1}); },
        [&] { leaf.transform().rotate({0, 0, -1}); leaf.setParent(&other); },
        [&] { leaf.transform().setPosition({1, 1, 1}); },
        [&] { middle.setParent(&other); },
        [&] { middle.setParent(nullptr, false); },
        [&] { middle.setParent(&root, false); },
        [&] { runtime.destroyNow(root); },
    };
    // clang-format on
    for (const auto& change : changes) {
        // Reading every pose first gives the next change something to make stale. Entries with two
        // calls read nothing in between, so both changes must show up together.
        for (GameObject* o : all) (void)o->transform().worldPose();
        change();
        // All remaining objects are compared, not just the changed one, since a change to a parent
        // must reach its descendants and leave the others correct.
        for (GameObject* o : all) {
            if (!o->removed()) expectSamePose(*o);
        }
    }
}
