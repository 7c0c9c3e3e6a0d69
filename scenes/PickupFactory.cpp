#include "scenes/PickupFactory.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/state/SceneNames.h"
#include "game/world/Destroyer.h"
#include "game/world/Rotate.h"
#include "scenes/PropFactory.h"

namespace motolane {

namespace {

constexpr Colour gold{1.0f, 0.78f, 0.15f, 1.0f};

// Spinning things turn about their own z; pointing it up makes them spin
// about the vertical, and a child turned back keeps the model upright.
GameObject& spinner(Runtime& runtime, GameObject& parent, const char* name) {
    GameObject& spin = runtime.createObject(name, &parent);
    spin.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    spin.addComponent<Rotate>();
    return spin;
}

GameObject& upright(GameObject& spin, const char* mesh, Vec3 size, Colour colour) {
    GameObject& model = spin.runtime().createObject(std::string(mesh) + " model", &spin);
    model.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // Gold and chrome: every pickup shines.
    PropFactory::renderer(model, mesh, {}, size, colour, Finish::Polished);
    return model;
}

}  // namespace

namespace PickupFactory {
namespace {

GameObject& coinGroup(Runtime& runtime, int coins, float spacing, float sway);
GameObject& powerUp(Runtime& runtime, const char* name, const char* mesh, Colour colour);

}  // namespace
}  // namespace PickupFactory

std::vector<Template> PickupFactory::coinGroups() {
    // A straight line, a longer line, and a line that weaves across a lane.
    struct Shape {
        int coins;
        float spacing;
        float sway;
    };
    std::vector<Template> groups;
    for (Shape s : {Shape{5, 8.0f, 0.0f}, Shape{8, 7.0f, 0.0f}, Shape{7, 8.0f, 4.0f}}) {
        groups.push_back(
            Template{"coins", [s](Runtime& rt) -> GameObject& { return coinGroup(rt, s.coins, s.spacing, s.sway); }});
    }
    return groups;
}

namespace PickupFactory {
namespace {

GameObject& coinGroup(Runtime& runtime, int coins, float spacing, float sway) {
    GameObject& group = runtime.createObject("coin group");
    group.addComponent<Destroyer>();
    for (int i = 0; i < coins; ++i) {
        const float x = sway * std::sin(static_cast<float>(i) * 0.9f);
        GameObject& coin = spinner(runtime, group, "coin");
        coin.setTag(Tag::coin);
        coin.transform().setLocalPosition({x, 0.0f, static_cast<float>(i) * spacing});
        auto& trigger = coin.addComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {2.2f, 2.2f, 2.2f};
        // Pickups do not hide the traffic behind them from the horn.
        trigger.layer = PhysicsLayers::ignoreRaycast;
        // Larger than its trigger, so it reads as a coin from the chase view.
        upright(coin, "coin", {0.4f, 2.8f, 2.8f}, gold);
        // The flash it leaves when taken, hidden until then.
        auto& flash = coin.addComponent<Renderer>();
        flash.mesh = "sprite";
        flash.drawMode = DrawMode::Halo;
        flash.colour = {1.0f, 0.85f, 0.3f, 1.0f};
        flash.localBounds = {{}, {1.5f, 1.5f, 1.5f}};
        flash.setEnabled(false);
    }
    return group;
}

}  // namespace
}  // namespace PickupFactory

std::vector<Template> PickupFactory::powerUps() {
    const Template magnet{ObjectName::Magnet, [](Runtime& rt) -> GameObject& {
                              return powerUp(rt, ObjectName::Magnet, "magnet", {0.9f, 0.12f, 0.1f, 1.0f});
                          }};
    const Template boost{ObjectName::InstantNitrous, [](Runtime& rt) -> GameObject& {
                             return powerUp(rt, ObjectName::InstantNitrous, "nitrous", {0.2f, 0.5f, 1.0f, 1.0f});
                         }};
    // The spawner never draws the list's last entry, so a spare one closes it
    // and both power-ups can appear.
    return {magnet, boost, magnet};
}

namespace PickupFactory {
namespace {

GameObject& powerUp(Runtime& runtime, const char* name, const char* mesh, Colour colour) {
    GameObject& holder = runtime.createObject(std::string(name) + " pickup");
    holder.addComponent<Destroyer>();
    GameObject& pickup = spinner(runtime, holder, name);
    auto& trigger = pickup.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {3.0f, 3.0f, 3.0f};
    trigger.layer = PhysicsLayers::ignoreRaycast;
    upright(pickup, mesh, {2.2f, 2.6f, 1.0f}, colour);
    return holder;
}

}  // namespace
}  // namespace PickupFactory

std::vector<Template> PickupFactory::trees() {
    struct Tree {
        const char* mesh;
        float height;
        Colour colour;
    };
    std::vector<Template> trees;
    for (Tree t : {Tree{"tree", 14.0f, {0.25f, 0.55f, 0.2f, 1.0f}}, Tree{"pine", 18.0f, {0.14f, 0.38f, 0.24f, 1.0f}},
                   Tree{"tree", 11.0f, {0.35f, 0.6f, 0.22f, 1.0f}}}) {
        trees.push_back(Template{"tree", [t](Runtime& rt) -> GameObject& {
                                     GameObject& tree = rt.createObject("roadside tree");
                                     PropFactory::renderer(tree, t.mesh, {0.0f, t.height * 0.5f, 0.0f},
                                                           {t.height * 0.6f, t.height, t.height * 0.6f}, t.colour);
                                     tree.addComponent<Destroyer>();
                                     return tree;
                                 }});
    }
    return trees;
}

}  // namespace motolane
