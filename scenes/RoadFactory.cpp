#include "scenes/RoadFactory.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/state/SceneNames.h"
#include "game/world/RoadGenerator.h"
#include "scenes/PropFactory.h"
#include "scenes/RaceTuning.h"

namespace motolane {

namespace {

// The road's triggers span the lanes at the height of the horn and the side
// sensors; the rays look through them, or a block's entry would hide the
// traffic behind it.
constexpr int rayBlind = PhysicsLayers::ignoreRaycast;

}  // namespace

namespace RoadFactory {
namespace {

GameObject& block(Runtime& runtime, int index);
void walls(Runtime& runtime, GameObject& block);
void props(Runtime& runtime, GameObject& block);

}  // namespace
}  // namespace RoadFactory

std::vector<GameObject*> RoadFactory::build(Runtime& runtime) {
    std::vector<GameObject*> blocks;
    for (int i = 0; i < RaceTuning::roadBlocks; ++i) blocks.push_back(&block(runtime, i));
    for (int i = 0; i < RaceTuning::roadBlocks; ++i) {
        auto* generator = blocks[static_cast<std::size_t>(i)]->getComponent<RoadGenerator>();
        // Entering a block sends the one two behind it to the front of the cycle.
        generator->otherRoadBlock =
            blocks[static_cast<std::size_t>((i + RaceTuning::roadBlocks - 2) % RaceTuning::roadBlocks)];
        generator->BlockDistance = RaceTuning::roadBlockLength * RaceTuning::roadBlocks;
    }
    return blocks;
}

namespace RoadFactory {
namespace {

GameObject& block(Runtime& runtime, int index) {
    const float length = RaceTuning::roadBlockLength;
    GameObject& block = runtime.createObject("road block " + std::to_string(index));
    block.transform().setPosition(
        {RaceTuning::roadCentreX, 0.0f, RaceTuning::firstBlockZ + length * static_cast<float>(index)});
    PropFactory::renderer(block, "road", {0.0f, -0.1f, length * 0.5f}, {RaceTuning::roadWidth, 0.2f, length},
                          {0.22f, 0.23f, 0.26f, 1.0f});
    auto& trigger = block.addComponent<BoxCollider>();
    trigger.centre = {0.0f, 1.5f, length * 0.5f};
    trigger.size = {RaceTuning::roadWidth, 3.0f, length};
    trigger.isTrigger = true;
    trigger.layer = rayBlind;
    block.addComponent<RoadGenerator>();
    walls(runtime, block);
    props(runtime, block);
    return block;
}

void walls(Runtime& runtime, GameObject& block) {
    const float length = RaceTuning::roadBlockLength;
    const float halfRoad = RaceTuning::roadWidth * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject& barrier = runtime.createObject("barrier", &block);
        barrier.transform().setLocalPosition({side * (halfRoad + 0.6f), 0.0f, 0.0f});
        PropFactory::renderer(barrier, "wall", {0.0f, 0.7f, length * 0.5f}, {1.2f, 1.4f, length},
                              {0.75f, 0.76f, 0.78f, 1.0f});
        // The trigger hugs the bike's steering limit, so riding into the side sounds the wall.
        const float limit = side < 0 ? RaceTuning::limitLeft - 1.4f : RaceTuning::limitRight + 1.4f;
        GameObject& wall = runtime.createObject("roadside wall", &block);
        wall.setTag(Tag::roadsidewalls);
        wall.transform().setLocalPosition({limit - RaceTuning::roadCentreX, 0.0f, 0.0f});
        auto& collider = wall.addComponent<BoxCollider>();
        collider.centre = {0.0f, 1.5f, length * 0.5f};
        collider.size = {1.4f, 3.0f, length};
        collider.isTrigger = true;
        collider.layer = rayBlind;
    }
}

void props(Runtime& runtime, GameObject& block) {
    const float length = RaceTuning::roadBlockLength;
    const float halfRoad = RaceTuning::roadWidth * 0.5f;
    GameObject& props = runtime.createObject("roadside props", &block);
    for (float z = 50.0f; z < length; z += 100.0f) {
        for (float side : {-1.0f, 1.0f}) {
            GameObject& lamp = runtime.createObject("streetlight", &props);
            lamp.transform().setLocalPosition({side * (halfRoad + 2.5f), 0.0f, z});
            lamp.transform().setLocalEulerAngles({0.0f, side < 0 ? 0.0f : 180.0f, 0.0f});
            PropFactory::renderer(lamp, "streetlight", {0.0f, 6.0f, 0.0f}, {3.0f, 12.0f, 1.0f},
                                  {0.55f, 0.57f, 0.6f, 1.0f});
        }
    }
    // Riding through it in a two-way ride removes its parent 3 s later. The
    // parent is a holder of its own: the block comes round again, and its
    // streetlights with it.
    GameObject& holder = runtime.createObject("removal holder", &block);
    GameObject& removal = runtime.createObject("removal trigger", &holder);
    removal.setTag(Tag::destroy);
    auto& trigger = removal.addComponent<BoxCollider>();
    trigger.centre = {0.0f, 1.5f, length - 20.0f};
    trigger.size = {RaceTuning::roadWidth, 3.0f, 4.0f};
    trigger.isTrigger = true;
    trigger.layer = rayBlind;
}

}  // namespace
}  // namespace RoadFactory

}  // namespace motolane
