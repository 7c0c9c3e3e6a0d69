#include <gtest/gtest.h>

#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"

using namespace motolane;

// What only dresses the picture takes ids from a range of its own, so the
// objects the rules make get the same ids with or without it.
TEST(PresentationScope, DressingTakesIdsOfItsOwnAndLeavesTheRulesIdsAlone) {
    Runtime plain;
    const std::uint64_t first = plain.createObject("car").id();
    const std::uint64_t second = plain.createObject("truck").id();

    Runtime dressed;
    EXPECT_EQ(dressed.createObject("car").id(), first);
    GameObject* rider = nullptr;
    GameObject* inner = nullptr;
    {
        PresentationScope scope(dressed);
        EXPECT_TRUE(dressed.buildingPresentation());
        rider = &dressed.createObject("rider");
        PresentationScope nested(dressed);
        inner = &dressed.createObject("needle", rider);
    }
    EXPECT_FALSE(dressed.buildingPresentation());
    // A child made later under a dressing object dresses the picture too.
    GameObject& child = dressed.createObject("helmet", rider);
    GameObject& truck = dressed.createObject("truck");
    EXPECT_EQ(truck.id(), second);
    EXPECT_FALSE(truck.isPresentation());
    for (const GameObject* o : {rider, inner, &child}) {
        EXPECT_TRUE(o->isPresentation()) << o->name();
        EXPECT_GE(o->id(), firstPresentationId) << o->name();
    }
    EXPECT_EQ(dressed.objectsMade(), plain.objectsMade());
}
