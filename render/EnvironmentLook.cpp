/*
 * Holds the sky, fog, light and weather values of each look, one function per look, and chooses
 * among them by name. of() gets the name from activeName(), which checks the looks active in the
 * runtime, and named() turns it into values. City is the fallback at both steps, for no known
 * active look and for an unknown name. A field that a look leaves out keeps the value
 * EnvironmentLook starts with.
 */
#include "render/EnvironmentLook.h"

#include <algorithm>
#include <vector>

#include "engine/scene/EnvironmentRoot.h"

namespace motolane {

namespace {

EnvironmentLook city() {
    EnvironmentLook l;
    l.name = "city";
    l.zenith = {0.24f, 0.47f, 0.85f};
    l.horizon = {0.70f, 0.82f, 0.94f};
    l.ground = {0.33f, 0.47f, 0.25f};
    l.fog = {0.70f, 0.80f, 0.90f};
    l.fogStart = 160.0f;
    l.fogEnd = 900.0f;
    // Points up towards the sun. The numbers give only a direction; this one is about 0.94 long
    // before normalized() makes it 1.
    l.sunDirection = Vec3{-0.45f, 0.75f, -0.35f}.normalized();
    l.sun = {1.0f, 0.96f, 0.88f};
    l.skyAmbient = {0.50f, 0.58f, 0.70f};
    l.groundAmbient = {0.30f, 0.29f, 0.26f};
    l.cloud = {1.0f, 1.0f, 1.0f};
    l.cloudiness = 0.35f;
    l.litWindows = 0.05f;
    return l;
}

EnvironmentLook desert() {
    EnvironmentLook l;
    l.name = "desert";
    l.zenith = {0.30f, 0.55f, 0.88f};
    l.horizon = {0.95f, 0.86f, 0.70f};
    l.ground = {0.86f, 0.70f, 0.47f};
    l.fog = {0.93f, 0.84f, 0.70f};
    l.fogStart = 200.0f;
    l.fogEnd = 1100.0f;
    l.sunDirection = Vec3{0.5f, 0.7f, -0.2f}.normalized();
    // Colour and strength in one, so a part may pass 1; the rain's sun stays below 0.5.
    l.sun = {1.08f, 0.98f, 0.82f};
    l.skyAmbient = {0.55f, 0.58f, 0.65f};
    l.groundAmbient = {0.48f, 0.38f, 0.26f};
    l.cloud = {1.0f, 0.97f, 0.92f};
    l.cloudiness = 0.1f;
    return l;
}

EnvironmentLook snow() {
    EnvironmentLook l;
    l.name = "snow";
    l.zenith = {0.50f, 0.64f, 0.84f};
    l.horizon = {0.86f, 0.90f, 0.95f};
    l.ground = {0.92f, 0.94f, 0.98f};
    l.fog = {0.86f, 0.89f, 0.94f};
    l.fogStart = 90.0f;
    l.fogEnd = 650.0f;
    l.sunDirection = Vec3{-0.3f, 0.55f, -0.45f}.normalized();
    l.sun = {0.92f, 0.93f, 0.98f};
    l.skyAmbient = {0.62f, 0.67f, 0.76f};
    // The brightest light from below of all the looks, to go with the white ground.
    l.groundAmbient = {0.55f, 0.57f, 0.62f};
    l.cloud = {0.96f, 0.97f, 1.0f};
    l.cloudiness = 0.6f;
    // Only this look sets a snow cover.
    l.snowCover = 1.0f;
    return l;
}

EnvironmentLook autumn() {
    EnvironmentLook l;
    l.name = "autumn";
    l.zenith = {0.36f, 0.50f, 0.78f};
    l.horizon = {0.98f, 0.78f, 0.55f};
    l.ground = {0.62f, 0.52f, 0.24f};
    l.fog = {0.93f, 0.76f, 0.58f};
    l.fogStart = 150.0f;
    l.fogEnd = 850.0f;
    // The lowest sun of the looks, about 31 degrees above the horizon against some 53 in the city,
    // and the only one on the +z side.
    l.sunDirection = Vec3{0.55f, 0.38f, 0.3f}.normalized();
    l.sun = {1.1f, 0.82f, 0.55f};
    l.skyAmbient = {0.50f, 0.50f, 0.58f};
    l.groundAmbient = {0.38f, 0.30f, 0.20f};
    l.cloud = {1.0f, 0.86f, 0.75f};
    l.cloudiness = 0.4f;
    l.litWindows = 0.15f;
    return l;
}

EnvironmentLook rain() {
    EnvironmentLook l;
    l.name = "rain";
    l.zenith = {0.26f, 0.30f, 0.36f};
    l.horizon = {0.50f, 0.54f, 0.58f};
    l.ground = {0.22f, 0.30f, 0.20f};
    l.fog = {0.46f, 0.50f, 0.54f};
    // The nearest fog of the outdoor looks: it ends at 460, where the desert's ends at 1100.
    l.fogStart = 50.0f;
    l.fogEnd = 460.0f;
    l.sunDirection = Vec3{-0.2f, 0.9f, -0.3f}.normalized();
    l.sun = {0.42f, 0.44f, 0.48f};
    l.skyAmbient = {0.46f, 0.50f, 0.56f};
    l.groundAmbient = {0.22f, 0.23f, 0.25f};
    l.cloud = {0.38f, 0.41f, 0.45f};
    l.cloudiness = 1.0f;
    l.wetness = 1.0f;
    l.litWindows = 0.3f;
    return l;
}

// The garage: a dim studio with a dark floor, lit from above and in front.
EnvironmentLook showroom() {
    EnvironmentLook l;
    l.name = "showroom";
    l.zenith = {0.05f, 0.06f, 0.09f};
    l.horizon = {0.16f, 0.18f, 0.24f};
    l.ground = {0.10f, 0.11f, 0.13f};
    l.fog = {0.12f, 0.13f, 0.18f};
    l.fogStart = 25.0f;
    l.fogEnd = 140.0f;
    l.sunDirection = Vec3{0.35f, 0.85f, -0.4f}.normalized();
    l.sun = {1.05f, 1.0f, 0.95f};
    l.skyAmbient = {0.45f, 0.48f, 0.56f};
    l.groundAmbient = {0.22f, 0.22f, 0.25f};
    l.cloud = {0.2f, 0.22f, 0.28f};
    l.cloudiness = 0.0f;
    l.wetness = 0.35f;
    return l;
}

}  // namespace

// Names are compared exactly, capitals included. A new look needs a line here and its name in
// lookNames, or activeName() will not find it.
EnvironmentLook EnvironmentLook::named(std::string_view name) {
    if (name == "desert") return desert();
    if (name == "snow") return snow();
    if (name == "autumn") return autumn();
    if (name == "rain") return rain();
    if (name == "showroom") return showroom();
    return city();
}

std::string EnvironmentLook::activeName(const Runtime& runtime) {
    const std::vector<std::string> active = EnvironmentRoot::activeLooks(runtime);
    // With several looks active, the order of lookNames decides, not the order in the runtime's
    // list; active names missing from lookNames are passed over.
    for (std::string_view look : lookNames) {
        if (std::find(active.begin(), active.end(), look) != active.end()) return std::string(look);
    }
    return "city";
}

EnvironmentLook EnvironmentLook::of(const Runtime& runtime) { return named(activeName(runtime)); }

}  // namespace motolane
