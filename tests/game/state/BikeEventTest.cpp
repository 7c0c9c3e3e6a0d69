/*
 * Checks whom a BikeEvent calls, in which order, and how its listener list changes when a
 * component dies or a listener joins during a raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/BikeEvent.h"

using namespace motolane;

namespace {
constexpr double frame = 1.0 / 60;
}

// Listeners go with their components; the others stay, in the order they joined.
TEST(BikeEvent, AListenerWhoseComponentIsGoneIsSkippedAndDropped) {
    Runtime runtime;
    GameObject& bike = runtime.createObject("bike");
    GameObject& other = runtime.createObject("other bike");
    std::vector<std::string> heard;
    BikeEvent event;
    event.listen([&] { heard.push_back("session"); });
    event.listen(handleTo(bike.addComponent<Rigidbody>()), [&] { heard.push_back("bike"); });
    event.listen(handleTo(other.addComponent<Rigidbody>()), [&] { heard.push_back("other"); });

    event.raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"session", "bike", "other"}));

    // The tick lets the destruction take effect before the event is raised again.
    runtime.destroy(bike);
    runtime.tick(frame);
    heard.clear();
    event.raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"session", "other"}));
    EXPECT_EQ(event.listeners(), 2u);
}

// Each raise adds one more inner listener. The second raise calls only the one added by the first,
// so late is 1 and not 2; raising must therefore cope with a list that grows underneath it.
TEST(BikeEvent, AListenerThatJoinsDuringARaiseIsHeardFromTheNextOne) {
    BikeEvent event;
    int late = 0;
    event.listen([&] { event.listen([&] { ++late; }); });
    event.raise();
    EXPECT_EQ(late, 0);
    event.raise();
    EXPECT_EQ(late, 1);
}
