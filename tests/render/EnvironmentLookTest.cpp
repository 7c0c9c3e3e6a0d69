/*
 * Checks how EnvironmentLook picks the look of a scene: it goes by the name of an active root
 * object and falls back to the city. The scenes are bare runtimes with a few named objects, and
 * nothing is drawn. The last test compares the values of the looks with each other.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "render/EnvironmentLook.h"

using namespace motolane;

TEST(EnvironmentLook, WithNoEnvironmentActiveTheCityLookServes) {
    Runtime runtime;
    EXPECT_EQ(EnvironmentLook::activeName(runtime), "city");
    // An inactive environment doesn't count, even when it is the only one there.
    runtime.createObject("desert").setActive(false);
    EXPECT_EQ(EnvironmentLook::of(runtime).name, "city");
}

TEST(EnvironmentLook, TheActiveRootPicksTheLook) {
    for (std::string_view name : EnvironmentLook::rootNames) {
        // A new runtime for each name keeps the roots of the last round out. All roots exist in it
        // and one is active, so the choice must rest on the active flag.
        Runtime runtime;
        for (std::string_view other : EnvironmentLook::rootNames) {
            runtime.createObject(std::string(other)).setActive(other == name);
        }
        EXPECT_EQ(EnvironmentLook::activeName(runtime), name);
        EXPECT_EQ(EnvironmentLook::of(runtime).name, name);
    }
}

// The menu's location buttons share the names; they are not environments.
TEST(EnvironmentLook, NamesakesOnButtonsOrBelowOtherObjectsDoNotCount) {
    Runtime runtime;
    GameObject& canvas = runtime.createObject("menu");
    canvas.addComponent<Canvas>();
    // This one has a Button and a parent; the desert below has just a parent, so that rule is
    // tested by itself.
    runtime.createObject("snow", &canvas).addComponent<Button>();
    GameObject& props = runtime.createObject("props");
    runtime.createObject("desert", &props);
    EXPECT_EQ(EnvironmentLook::activeName(runtime), "city");
    runtime.createObject("rain");
    EXPECT_EQ(EnvironmentLook::activeName(runtime), "rain");
}

TEST(EnvironmentLook, EachEnvironmentLooksItsOwnWay) {
    const auto city = EnvironmentLook::named("city");
    const auto desert = EnvironmentLook::named("desert");
    const auto snow = EnvironmentLook::named("snow");
    const auto autumn = EnvironmentLook::named("autumn");
    const auto rain = EnvironmentLook::named("rain");
    // Pointers let the loop below tell a look from itself by address.
    const EnvironmentLook* all[] = {&city, &desert, &snow, &autumn, &rain};
    for (const auto* a : all) {
        EXPECT_LT(a->fogStart, a->fogEnd) << a->name;
        EXPECT_NEAR(a->sunDirection.length(), 1.0f, 1e-4f) << a->name;
        EXPECT_GT(a->sunDirection.y, 0.0f) << a->name;
        for (const auto* b : all) {
            if (a == b) continue;
            // Two looks may share their ground or their fog, but not both.
            EXPECT_FALSE(a->ground == b->ground && a->fog == b->fog) << a->name << " and " << b->name;
        }
    }
    EXPECT_GT(rain.wetness, 0.5f);
    EXPECT_EQ(city.wetness, 0.0f);
    EXPECT_GT(snow.snowCover, 0.5f);
    EXPECT_LT(rain.fogEnd, city.fogEnd);
    // An unknown name gets the city look, not an error.
    EXPECT_EQ(EnvironmentLook::named("moon").name, "city");
}
