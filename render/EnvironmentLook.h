#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec3.h"

namespace motolane {

class Runtime;

// The weather and light of a ride (or of the garage): sky, ground, fog, sun and the wet or snowy
// look. The race scene shows one environment root (an EnvironmentRoot
// naming "city", "desert", "snow", "autumn" or "rain"); whichever is active
// picks the look, and the city look serves when none is.
struct EnvironmentLook {
    std::string name = "city";
    Vec3 zenith{};
    Vec3 horizon{};
    Vec3 ground{};
    Vec3 fog{};
    // Distances from the camera where fog starts and where it hides everything.
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    // Towards the sun, normalised.
    Vec3 sunDirection{0.0f, 1.0f, 0.0f};
    Vec3 sun{};
    Vec3 skyAmbient{};
    Vec3 groundAmbient{};
    Vec3 cloud{};
    float cloudiness = 0.0f;
    // 0 dry to 1 soaked: darker asphalt that mirrors the sky and the lamps.
    float wetness = 0.0f;
    // How white upward faces of the scenery turn.
    float snowCover = 0.0f;
    // Share of building windows lit.
    float litWindows = 0.0f;

    // The looks there are, in the order one wins over another should two
    // roots be active; "showroom" is the garage's stage in the menu scene.
    static constexpr std::string_view lookNames[] = {"city", "desert", "snow", "autumn", "rain", "showroom"};

    // The look of a named environment; an unknown name gets the city.
    static EnvironmentLook named(std::string_view name);
    // The look of the active environment root of the scene.
    static EnvironmentLook of(const Runtime& runtime);
    // The name of that look, or "city" when no root is active.
    static std::string activeName(const Runtime& runtime);
};

}  // namespace motolane
