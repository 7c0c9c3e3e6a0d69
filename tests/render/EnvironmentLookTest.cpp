/*
 * Checks that the look of a scene follows the active object carrying an EnvironmentRoot and falls
 * back to the city when there is none. Most tests build a bare runtime, add marked roots through
 * the helper, switch them on or off and compare the name that comes back. The last one compares
 * the looks' own values and needs no runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/EnvironmentRoot.h"
#include "render/EnvironmentLook.h"

using namespace motolane;

namespace {

// Gives the object and its marker the same name, so a test that wants a namesake without the
// marker creates the object directly.
GameObject& environment(Runtime& runtime, std::string_view look, GameObject* parent = nullptr) {
    GameObject& root = runtime.createObject(std::string(look), parent);
    root.addComponent<EnvironmentRoot>(std::string(look));
    return root;
}

}  // namespace

TEST(EnvironmentLook, WithNoEnvironmentActiveTheCityLookServes) {
    Runtime runtime;
    EXPECT_EQ(EnvironmentLook::activeName(runtime), "city");
    environment(runtime, "desert").setActive(false);
    EXPECT_EQ(EnvironmentLook::of(runtime).name, "city");
}

TEST(EnvironmentLook, TheActiveRootPicksTheLook) {
    for (std::string_view name : EnvironmentLook::lookNames) {
        Runtime runtime;
        // The roots of all looks exist at once and one stays active, so a choice by creation order
        // would fail here.
        for (std::string_view other : EnvironmentLook::lookNames) environment(runtime, other).setActive(other == name);
        EXPECT_EQ(EnvironmentLook::activeName(runtime), name);
        EXPECT_EQ(EnvironmentLook::of(runtime).name, name);
    }
}

// The menu's location buttons share the names; only a marked root counts,
// and one under an inactive parent does not.
TEST(EnvironmentLook, OnlyActiveMarkedRootsCountNotTheirNamesakes) {
    Runtime runtime;
    runtime.createObject("snow");
    GameObject& props = runtime.createObject("props");
    environment(runtime, "desert", &props);
    // The desert root itself stays active; switching off its parent is enough to rule it out.
    props.setActive(false);
    EXPECT_EQ(EnvironmentLook::activeName(runtime), "city");
    environment(runtime, "rain");
    EXPECT_EQ(EnvironmentLook::activeName(runtime), "rain");
    EXPECT_EQ(EnvironmentRoot::activeLooks(runtime), std::vector<std::string>{"rain"});
}

TEST(EnvironmentLook, EachEnvironmentLooksItsOwnWay) {
    const auto city = EnvironmentLook::named("city");
    const auto desert = EnvironmentLook::named("desert");
    const auto snow = EnvironmentLook::named("snow");
    const auto autumn = EnvironmentLook::named("autumn");
    const auto rain = EnvironmentLook::named("rain");
    const EnvironmentLook* all[] = {&city, &desert, &snow, &autumn, &rain};
    for (const auto* a : all) {
        EXPECT_LT(a->fogStart, a->fogEnd) << a->name;
        EXPECT_NEAR(a->sunDirection.length(), 1.0f, 1e-4f) << a->name;
        EXPECT_GT(a->sunDirection.y, 0.0f) << a->name;
        for (const auto* b : all) {
            if (a == b) continue;
            // Two looks may share a ground or a fog, but not both.
            EXPECT_FALSE(a->ground == b->ground && a->fog == b->fog) << a->name << " and " << b->name;
        }
    }
    EXPECT_GT(rain.wetness, 0.5f);
    EXPECT_EQ(city.wetness, 0.0f);
    EXPECT_GT(snow.snowCover, 0.5f);
    EXPECT_LT(rain.fogEnd, city.fogEnd);
    // An unknown name gets the city look.
    EXPECT_EQ(EnvironmentLook::named("moon").name, "city");
}
