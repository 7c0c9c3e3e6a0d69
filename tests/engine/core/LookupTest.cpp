#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/PresentationScope.h"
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

// A long list emptied oldest first, with renames into and out of its middle,
// answers as a fresh one would at every step.
TEST(Lookup, ALongListRemovedOldestFirstAnswersInCreationOrderThroughout) {
    Runtime runtime;
    std::vector<GameObject*> cars;
    for (int i = 0; i < 100; ++i) cars.push_back(&runtime.createObject("car"));
    for (int i = 0; i < 100; ++i) {
        if (i % 10 == 3) cars[static_cast<std::size_t>(i + 15 < 100 ? i + 15 : i)]->setName("parked");
        runtime.destroyNow(*cars[static_cast<std::size_t>(i)]);
        std::vector<GameObject*> expected;
        for (int j = i + 1; j < 100; ++j) {
            if (cars[static_cast<std::size_t>(j)]->name() == "car")
                expected.push_back(cars[static_cast<std::size_t>(j)]);
        }
        ASSERT_EQ(runtime.find("car"), expected.empty() ? nullptr : expected.front()) << i;
        runtime.findAllWithTag("Untagged", expected);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(99 - i)) << i;
        ASSERT_TRUE(std::is_sorted(expected.begin(), expected.end(), [](const GameObject* x, const GameObject* y) {
            return x->id() < y->id();
        })) << i;
        if (i == 50) {
            // An old object renamed back lands before the newer ones of the name.
            ASSERT_EQ(cars[58]->name(), "parked");
            cars[58]->setName("car");
            EXPECT_EQ(runtime.find("car"), cars[51]);
            cars[51]->setActive(false);
            cars[52]->setName("parked");
            EXPECT_EQ(runtime.find("car"), cars[53]);
        }
    }
    EXPECT_EQ(runtime.find("car"), nullptr);
    EXPECT_EQ(runtime.find("parked"), nullptr);
    EXPECT_EQ(runtime.objectCount(), 0u);
}

// Objects that only dress the picture come after the game's own in a look-up,
// whenever they were made, and a removal or rename on either side keeps that.
TEST(Lookup, GameObjectsComeBeforePresentationOnesOfTheSameName) {
    Runtime runtime;
    GameObject* dial = nullptr;
    {
        PresentationScope scope(runtime);
        dial = &runtime.createObject("needle");
    }
    GameObject& first = runtime.createObject("needle");
    GameObject& second = runtime.createObject("needle");
    std::vector<GameObject*> found;
    runtime.findAllWithTag("Untagged", found);
    EXPECT_EQ(found, (std::vector<GameObject*>{&first, &second, dial}));
    EXPECT_EQ(runtime.find("needle"), &first);
    runtime.destroyNow(first);
    EXPECT_EQ(runtime.find("needle"), &second);
    second.setName("spare");
    EXPECT_EQ(runtime.find("needle"), dial);
    second.setName("needle");
    EXPECT_EQ(runtime.find("needle"), &second);
    second.setActive(false);
    EXPECT_EQ(runtime.find("needle"), dial);
}
