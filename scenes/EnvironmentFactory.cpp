/*
 * Builds the five roadside sceneries as separate inactive roots and returns them indexed by
 * Environment. Each root is created first, then filled by the builder of its look, which walks the
 * spots beside the road and places props under the root. Sizes, colours and offsets are computed
 * from the spot's running number instead of a random source, so each build gives the same scenery.
 */
#include "scenes/EnvironmentFactory.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/scene/EnvironmentRoot.h"
#include "game/race/RaceLists.h"
#include "scenes/PropFactory.h"
#include "scenes/RaceTuning.h"
#include "scenes/SceneryLoop.h"

namespace motolane {

namespace {

// The renderer lays the ground of each look itself, so the roots hold only
// what stands on it. Scenery repeats every period and reaches from one period behind the camera
// to well past the far plane ahead.
constexpr float period = 400.0f;
// With the one behind, eight periods are filled: z runs from -400 up to, but not including, 2800.
constexpr int periodsAhead = 7;
constexpr float roadsideX = RaceTuning::roadWidth * 0.5f + 6.0f;

// Calls place(side, z, i) for every roadside spot, i counting the spots.
template <class Place>
void alongTheRoad(float spacing, Place place) {
    // The count runs on across sides and periods, so even numbers are on side -1 and odd ones on
    // side +1. z starts again at 0 in each period, which gives all periods the same positions
    // whatever the spacing. The spacing must be above zero, or the inner loop never ends.
    int i = 0;
    for (int p = -1; p < periodsAhead; ++p) {
        for (float z = 0.0f; z < period; z += spacing) {
            for (float side : {-1.0f, 1.0f}) place(side, static_cast<float>(p) * period + z, i++);
        }
    }
}

float roadsideOffset(float side, float distance) { return RaceTuning::roadCentreX + side * (roadsideX + distance); }

}  // namespace

namespace EnvironmentFactory {
namespace {

GameObject& root(Runtime& runtime, const std::string& name);
void city(GameObject& root, bool wet);
void desert(GameObject& root);
void snow(GameObject& root);
void autumn(GameObject& root);

}  // namespace
}  // namespace EnvironmentFactory

std::vector<GameObject*> EnvironmentFactory::build(Runtime& runtime) {
    GameObject& cityRoot = root(runtime, "city");
    city(cityRoot, false);
    GameObject& desertRoot = root(runtime, "desert");
    desert(desertRoot);
    GameObject& snowRoot = root(runtime, "snow");
    snow(snowRoot);
    GameObject& autumnRoot = root(runtime, "autumn");
    autumn(autumnRoot);
    // The rain is the second city: the same streets, wet and dark.
    GameObject& rainRoot = root(runtime, "rain");
    city(rainRoot, true);
    // In `gameMode` order, by the list's names.
    std::vector<GameObject*> environments(static_cast<std::size_t>(Environment::count), nullptr);
    // Returns a reference to the slot, so the assignments below write into the list itself; an
    // entry left out would stay null.
    auto at = [&environments](Environment entry) -> GameObject*& {
        return environments[static_cast<std::size_t>(entry)];
    };
    at(Environment::city) = &cityRoot;
    at(Environment::desert) = &desertRoot;
    at(Environment::snow) = &snowRoot;
    at(Environment::autumn) = &autumnRoot;
    at(Environment::rain) = &rainRoot;
    return environments;
}

namespace EnvironmentFactory {
namespace {

// The root is switched off before its scenery is added, and build() turns none on, so the caller
// has to activate the one it wants.
GameObject& root(Runtime& runtime, const std::string& name) {
    GameObject& root = runtime.createObject(name);
    root.addComponent<SceneryLoop>().period = period;
    root.addComponent<EnvironmentRoot>(name);
    root.setActive(false);
    return root;
}

void city(GameObject& root, bool wet) {
    constexpr std::array<Colour, 5> facades{{{0.62f, 0.58f, 0.52f, 1.0f},
                                             {0.45f, 0.5f, 0.58f, 1.0f},
                                             {0.7f, 0.46f, 0.36f, 1.0f},
                                             {0.78f, 0.76f, 0.7f, 1.0f},
                                             {0.35f, 0.38f, 0.44f, 1.0f}}};
    alongTheRoad(50.0f, [&](float side, float z, int i) {
        // Heights run from 30 to 99 and widths from 24 to 39; spot 2 gives 34 and 34. Half the
        // width goes into the offset, so wide and narrow buildings alike start 4 units past the
        // roadside line.
        const float height = 30.0f + static_cast<float>((i * 37) % 70);
        const float width = 24.0f + static_cast<float>((i * 13) % 16);
        Colour c = facades[static_cast<std::size_t>(i) % facades.size()];
        // Blue is dimmed least, so the wet walls turn colder as well as darker.
        if (wet) c = {c.r * 0.55f, c.g * 0.58f, c.b * 0.66f, 1.0f};
        PropFactory::prop(root, "building", "building", {roadsideOffset(side, width * 0.5f + 4.0f), 0.0f, z},
                          {width, height, 40.0f}, c);
    });
    if (wet) {
        GameObject& rain = PropFactory::prop(root, "rain", "raindrops", {RaceTuning::roadCentreX, 0.0f, 0.0f},
                                             {80.0f, 40.0f, 80.0f}, {0.7f, 0.75f, 0.85f, 0.6f});
        rain.getComponent<Renderer>()->drawMode = DrawMode::Rain;
    }
}

void desert(GameObject& root) {
    alongTheRoad(80.0f, [&](float side, float z, int i) {
        // Sizes run from 40 to 89. The offset's 0.8 is half of the 1.6 width factor, which keeps
        // the near edge 8 units out for any size: spot 1 has size 69, is 110.4 wide and is centred
        // at 63.2.
        const float size = 40.0f + static_cast<float>((i * 29) % 50);
        PropFactory::prop(root, "dune", "dune", {roadsideOffset(side, size * 0.8f + 8.0f), 0.0f, z},
                          {size * 1.6f, size * 0.35f, size}, {0.9f, 0.74f, 0.48f, 1.0f});
        // Three is odd while the sides alternate, so the rocks change sides: spots 0, 3, 6. Being
        // 5 wide and centred at 3, they fit between the roadside line and the dunes.
        if (i % 3 == 0) {
            PropFactory::prop(root, "rock", "rock", {roadsideOffset(side, 3.0f), 0.0f, z + 30.0f}, {5.0f, 4.0f, 5.0f},
                              {0.6f, 0.42f, 0.3f, 1.0f});
        }
    });
}

void snow(GameObject& root) {
    alongTheRoad(25.0f, [&](float side, float z, int i) {
        // Height and distance use different multipliers, so they vary apart from each other: spot
        // 3 gets a pine 23 high at distance 9.
        const float height = 16.0f + static_cast<float>((i * 7) % 14);
        PropFactory::prop(root, "pine", "pine",
                          {roadsideOffset(side, 6.0f + static_cast<float>((i * 11) % 30)), 0.0f, z},
                          {height * 0.45f, height, height * 0.45f}, {0.16f, 0.36f, 0.26f, 1.0f});
        if (i % 4 == 0) {
            PropFactory::prop(root, "snowbank", "snowbank", {roadsideOffset(side, 1.0f), 0.0f, z}, {4.0f, 1.6f, 18.0f},
                              {0.96f, 0.97f, 1.0f, 1.0f});
        }
    });
}

void autumn(GameObject& root) {
    constexpr std::array<Colour, 4> leaves{
        {{0.9f, 0.45f, 0.1f, 1.0f}, {0.8f, 0.2f, 0.1f, 1.0f}, {0.95f, 0.72f, 0.15f, 1.0f}, {0.6f, 0.3f, 0.12f, 1.0f}}};
    alongTheRoad(22.0f, [&](float side, float z, int i) {
        // Spot 5, for example, gets a tree 17 high and 13.6 wide at distance 17, in the second
        // leaf colour.
        const float height = 12.0f + static_cast<float>((i * 5) % 10);
        PropFactory::prop(root, "tree", "tree",
                          {roadsideOffset(side, 4.0f + static_cast<float>((i * 13) % 26)), 0.0f, z},
                          {height * 0.8f, height, height * 0.8f}, leaves[static_cast<std::size_t>(i) % leaves.size()]);
    });
}

}  // namespace
}  // namespace EnvironmentFactory

}  // namespace motolane
