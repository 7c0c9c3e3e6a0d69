#pragma once

#include <string>

namespace motolane {

class GameObject;
class Runtime;

// A small ride scene of its own for the renderer's tests, screenshots and
// benchmarks while no game scene is at hand: the race road with its
// markings, walls and the scenery of one environment, the rider's bike
// leaning into a weave, traffic of every kind in the lanes, a chase camera,
// and a HUD with texts and the on-screen controls the desktop keys press.
class DemoScene {
public:
    struct Options {
        // "city", "desert", "snow", "autumn" or "rain".
        std::string environment = "city";
        // Traffic vehicles on the road ahead of the bike.
        int vehicles = 24;
        unsigned seed = 7;
        // Whether the vehicles, the bike and the camera move as frames pass.
        bool moving = true;
    };

    static void build(Runtime& runtime, const Options& options);
    static constexpr float bikeStartZ = 0.0f;

private:
    static void road(Runtime& runtime);
    static void environment(Runtime& runtime, const std::string& name);
    static GameObject& bike(Runtime& runtime, bool moving);
    static void traffic(Runtime& runtime, const Options& options);
    static void camera(Runtime& runtime, GameObject& bike);
    static void hud(Runtime& runtime);
};

}  // namespace motolane
