/*
 * Looking up objects by name or tag gives a result fixed by creation order and active state, not
 * by when a name or tag was last set. One scene is changed step by step and queried after the
 * changes, so later expectations depend on earlier ones. A second scene covers inactivity
 * inherited from a parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using namespace motolane;

// Look-ups answer the first active object in creation order, also after
// renames, retags, deactivation and removal.
TEST(Lookup, FirstActiveObjectByNameAndTagInCreationOrder) {
    Runtime runtime;
    GameObject& a = runtime.createObject("car");
    GameObject& b = runtime.createObject("car");
    GameObject& c = runtime.createObject("truck");
    a.setTag("trafficCar");
    b.setTag("trafficCar");
    EXPECT_EQ(runtime.find("car"), &a);
    EXPECT_EQ(runtime.findWithTag("trafficCar"), &a);
    EXPECT_EQ(runtime.find("nothing"), nullptr);

    a.setActive(false);
    EXPECT_EQ(runtime.find("car"), &b);
    EXPECT_EQ(runtime.findAllWithTag("trafficCar"), std::vector<GameObject*>{&b});
    a.setActive(true);

    // An older object renamed into a name goes before the younger ones.
    c.setName("bus");
    b.setName("bus");
    EXPECT_EQ(runtime.find("truck"), nullptr);
    EXPECT_EQ(runtime.find("bus"), &b);
    c.setTag("trafficCar");
    EXPECT_EQ(runtime.findAllWithTag("trafficCar"), (std::vector<GameObject*>{&a, &b, &c}));

    // b leaves the results before any tick, so c, the next oldest object named bus, answers at
    // once.
    runtime.destroyNow(b);
    EXPECT_EQ(runtime.find("bus"), &c);
    EXPECT_EQ(runtime.findAllWithTag("trafficCar"), (std::vector<GameObject*>{&a, &c}));
    runtime.tick(0.0);
    GameObject& d = runtime.createObject("bus");
    EXPECT_EQ(runtime.find("bus"), &c);
    // Unlike destroyNow, this removal is carried out by the tick below. Of the four objects
    // created, a and d are then left.
    runtime.destroy(c);
    runtime.tick(0.0);
    EXPECT_EQ(runtime.find("bus"), &d);
    EXPECT_EQ(runtime.objectCount(), 2u);
}

TEST(Lookup, ObjectsInsideAnInactiveParentAreNotFound) {
    Runtime runtime;
    GameObject& parent = runtime.createObject("parent");
    GameObject& child = runtime.createObject("Camera", &parent);
    child.setTag("MainCamera");
    parent.setActive(false);
    EXPECT_EQ(runtime.find("Camera"), nullptr);
    EXPECT_EQ(runtime.findWithTag("MainCamera"), nullptr);
    parent.setActive(true);
    EXPECT_EQ(runtime.findWithTag("MainCamera"), &child);
}
