/*
 * Fills a Runtime with a complete demo: road, roadside, bike, traffic, camera and HUD, all between
 * beginBuild and endBuild. The bike comes before traffic and camera, because both look for its
 * DemoRide and hand it the transforms it will move each frame. Without that component the same
 * scene is built but bike, traffic and camera stand still. Roadside and traffic take their variety
 * from seeded generators, so a layout can be had again.
 */
#include "render/demo/DemoScene.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Light.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "render/demo/DemoBehaviours.h"

namespace motolane {

namespace {

// Lane centres in world x. The bike starts in the third, whose 3.24 is also the middle of
// DemoRide's weave.
constexpr std::array<float, 4> lanes{-18.94f, -9.34f, 3.24f, 12.47f};
constexpr float roadCentreX = -3.24f;
// Multiplies the bike's part offsets and the sizes of its body and wheels, so they grow together.
constexpr float bikeScale = 2.0f;

Renderer& show(GameObject& o, const std::string& mesh, Vec3 centre, Vec3 size, Colour colour) {
    auto& r = o.addComponent<Renderer>();
    r.mesh = mesh;
    r.localBounds = {centre, size};
    r.colour = colour;
    return r;
}

// The object's origin is on the ground and the bounds are centred half the height above it: a
// sedan 1.45 high has its centre at 0.725 and stands on y = 0.
GameObject& prop(Runtime& rt, GameObject* parent, const std::string& name, const std::string& mesh, Vec3 at, Vec3 size,
                 Colour colour, float yaw = 0.0f) {
    GameObject& o = rt.createObject(name, parent);
    o.transform().setPosition(at);
    o.transform().setRotation(Quat::fromEuler(0.0f, yaw, 0.0f));
    show(o, mesh, {0.0f, size.y * 0.5f, 0.0f}, size, colour);
    return o;
}

struct VehicleKind {
    const char* mesh;
    Vec3 size;
};

// Sizes cover the whole vehicle, and traffic places the indicator lamps from them. Entries are
// picked by random index, so adding or reordering them changes the traffic a given seed produces.
constexpr std::array<VehicleKind, 7> vehicleKinds{{{"car_sedan", {2.2f, 1.45f, 4.7f}},
                                                   {"car_hatch", {2.05f, 1.5f, 4.0f}},
                                                   {"car_suv", {2.3f, 1.9f, 4.9f}},
                                                   {"car_van", {2.3f, 2.4f, 5.3f}},
                                                   {"truck_box", {2.8f, 3.8f, 9.6f}},
                                                   {"truck_tanker", {2.8f, 3.5f, 10.1f}},
                                                   {"bus", {2.8f, 3.3f, 12.1f}}}};

constexpr std::array<Colour, 8> paints{{{0.82f, 0.1f, 0.1f, 1},
                                        {0.12f, 0.3f, 0.75f, 1},
                                        {0.95f, 0.95f, 0.95f, 1},
                                        {0.15f, 0.15f, 0.17f, 1},
                                        {0.95f, 0.75f, 0.1f, 1},
                                        {0.2f, 0.55f, 0.3f, 1},
                                        {0.6f, 0.62f, 0.66f, 1},
                                        {0.9f, 0.45f, 0.1f, 1}}};

}  // namespace

void DemoScene::build(Runtime& runtime, const Options& options) {
    runtime.beginBuild();
    road(runtime);
    environment(runtime, options.environment);
    // The returned reference is needed by camera, while traffic finds the bike again by its name.
    GameObject& rider = bike(runtime, options.moving);
    traffic(runtime, options);
    camera(runtime, rider);
    hud(runtime);
    runtime.endBuild();
}

void DemoScene::road(Runtime& runtime) {
    GameObject& root = runtime.createObject("roadblocks");
    for (int i = 0; i < 8; ++i) {
        // Centres are 500 apart and each block is 500 long, so they join without gaps from z -750
        // to 3250.
        const float z = -500.0f + 500.0f * static_cast<float>(i);
        GameObject& block = runtime.createObject("road" + std::to_string(i), &root);
        block.transform().setPosition({roadCentreX, 0.0f, z});
        // The slab is 1 thick with its centre at -0.5, which puts the driving surface at y = 0.
        show(block, "road", {0.0f, -0.5f, 0.0f}, {42.0f, 1.0f, 500.0f}, {0.30f, 0.31f, 0.33f, 1});
        for (float side : {-1.0f, 1.0f}) {
            GameObject& wall = runtime.createObject("wall", &block);
            // Half the road is 21 and half the wall 0.4, so at 21.4 the wall's inner face meets
            // the road's edge.
            wall.transform().setLocalPosition({side * 21.4f, 0.0f, 0.0f});
            show(wall, "wall", {0.0f, 0.55f, 0.0f}, {0.8f, 1.1f, 500.0f}, {0.78f, 0.78f, 0.76f, 1});
        }
    }
}

void DemoScene::environment(Runtime& runtime, const std::string& name) {
    GameObject& root = runtime.createObject(name);
    // The fixed seed gives the same roadside on each run. One more or one fewer draw from unit
    // shifts everything placed after it.
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Rain is the city with one object added at the end.
    const bool city = name == "city" || name == "rain";
    for (int i = 0; i < 40; ++i) {
        // Forty rows, 30 apart, from z -60 to 1110.
        const float z = -60.0f + 30.0f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            // The road is not centred on x = 0, so the two edges differ; both lie about 2 units
            // beyond the outer wall face.
            const float edge = side < 0.0f ? -27.0f : 21.0f;
            const float x = edge + side * (4.0f + unit(rng) * 10.0f);
            if (city) {
                const float h = 18.0f + unit(rng) * 50.0f;
                const float tone = 0.55f + unit(rng) * 0.35f;
                const float wide = 14.0f + unit(rng) * 10.0f;
                // Pushed out by half its width, so the near wall stands at x however wide the
                // building is: x 25 and width 20 put the centre at 35. The push keeps wide
                // buildings off the road.
                prop(runtime, &root, "building", "building", {x + side * wide * 0.5f, 0.0f, z}, {wide, h, 24.0f},
                     {tone, tone * (0.9f + unit(rng) * 0.15f), tone * 0.85f, 1});
                // Lights stand at every second row, 60 apart, and those on the right are turned
                // half round to mirror the left.
                if (i % 2 == 0) {
                    prop(runtime, &root, "streetlight", "streetlight", {side < 0 ? -25.6f : 19.2f, 0.0f, z}, {3.7f, 9.0f, 0.6f},
                         Colour::white(), side < 0 ? 0.0f : 180.0f);
                }
            } else if (name == "desert") {
                // Dunes are turned at random and up to 50 wide, so they are set 14 further out
                // than the other props.
                prop(runtime, &root, "dune", "dune", {x + side * 14.0f, 0.0f, z}, {30.0f + unit(rng) * 20.0f, 6.0f + unit(rng) * 8.0f, 24.0f},
                     {0.88f, 0.72f, 0.5f, 1}, unit(rng) * 360.0f);
                // About half of the places get a rock, with a size factor from 1.5 to 4 that keeps
                // its proportions.
                if (unit(rng) < 0.5f) {
                    const float s = 1.5f + unit(rng) * 2.5f;
                    prop(runtime, &root, "rock", "rock", {x, 0.0f, z + 10.0f}, {2 * s, 1.3f * s, 2 * s}, {0.62f, 0.45f, 0.34f, 1},
                         unit(rng) * 360.0f);
                }
            } else if (name == "snow") {
                const float s = 1.4f + unit(rng);
                prop(runtime, &root, "pine", "pine", {x, 0.0f, z}, {3 * s, 8 * s, 3 * s}, {0.16f, 0.36f, 0.2f, 1});
                // The second pine is further out and 14 along, close to half a row, so the trees
                // do not stand in plain lines.
                prop(runtime, &root, "pine", "pine", {x + side * 7.0f, 0.0f, z + 14.0f}, {3 * s, 9 * s, 3 * s}, {0.14f, 0.32f, 0.18f, 1});
                prop(runtime, &root, "snowbank", "snowbank", {edge - side * 0.5f, 0.0f, z + 7.0f}, {6.0f, 1.6f, 10.0f}, Colour::white());
            } else {
                // Any name not handled above ends here and gets autumn trees, about seven in ten
                // of them orange and the rest yellow.
                const float s = 1.6f + unit(rng) * 0.8f;
                const Colour leaves = unit(rng) < 0.7f ? Colour{0.92f, 0.45f, 0.1f, 1} : Colour{0.85f, 0.7f, 0.15f, 1};
                prop(runtime, &root, "tree", "tree", {x, 0.0f, z}, {4 * s, 6 * s, 4 * s}, leaves, unit(rng) * 360.0f);
                prop(runtime, &root, "tree", "tree", {x + side * 8.0f, 0.0f, z + 15.0f}, {4 * s, 6 * s, 4 * s}, leaves);
            }
        }
    }
    if (name == "rain") {
        GameObject& drops = runtime.createObject("raindrops", &root);
        // One object with a unit box at the origin stands for all the rain.
        show(drops, "raindrops", {}, {1, 1, 1}, Colour::white());
    }
}

GameObject& DemoScene::bike(Runtime& runtime, bool moving) {
    // The root carries position and heading while the body below it leans. Wheels, brake light and
    // headlight are children of the body, so they lean with it. traffic searches for this exact
    // name.
    GameObject& bike = runtime.createObject("small_truck");
    bike.setTag("Player");
    bike.transform().setPosition({lanes[2], 0.0f, bikeStartZ});
    GameObject& body = runtime.createObject("body", &bike);
    // At scale 2 the body is 1.8 by 3.4 by 4.6 with its centre at 1.7, so it reaches down to the
    // ground.
    show(body, "bike0", {0.0f, 0.85f * bikeScale, 0.0f}, Vec3{0.9f, 1.7f, 2.3f} * bikeScale, {0.85f, 0.1f, 0.12f, 1});
    std::vector<Transform*> wheels;
    for (float z : {0.74f, -0.74f}) {
        GameObject& wheel = runtime.createObject("wheel", &body);
        // The centre is at 0.34 * 2 = 0.68, equal to the wheel's radius, so it touches the ground.
        // The bounds are centred on the object, which lets it turn about its axle.
        wheel.transform().setLocalPosition(Vec3{0.0f, 0.34f, z} * bikeScale);
        show(wheel, "wheel", {}, Vec3{0.18f, 0.68f, 0.68f} * bikeScale, Colour::white());
        wheels.push_back(&wheel.transform());
    }
    GameObject& brake = runtime.createObject("brakelights", &body);
    brake.transform().setLocalPosition(Vec3{0.0f, 0.85f, -1.02f} * bikeScale);
    show(brake, "lamp", {}, {0.3f, 0.12f, 0.1f}, {1.0f, 0.1f, 0.05f, 1});
    GameObject& headlight = runtime.createObject("headlight", &body);
    headlight.transform().setLocalPosition(Vec3{0.0f, 0.85f, 1.1f} * bikeScale);
    auto& light = headlight.addComponent<Light>();
    light.type = Light::Type::Spot;
    light.range = 45.0f;
    light.spotAngle = 50.0f;
    light.intensity = 1.2f;
    light.colour = {1.0f, 0.95f, 0.8f, 1};
    if (moving) {
        auto& ride = bike.addComponent<DemoRide>();
        ride.body = &body.transform();
        ride.wheels = wheels;
    } else {
        // A still bike gets a fixed lean of 12 degrees, so that it looks as if caught in a turn.
        body.transform().setLocalRotation(Quat::fromEuler(0.0f, 0.0f, -12.0f));
    }
    return bike;
}

void DemoScene::traffic(Runtime& runtime, const Options& options) {
    std::mt19937 rng(options.seed);
    // The upper bound of this distribution is included, hence the size less one.
    std::uniform_int_distribution<std::size_t> kind(0, vehicleKinds.size() - 1);
    std::uniform_int_distribution<std::size_t> paint(0, paints.size() - 1);
    std::uniform_int_distribution<std::size_t> lane(0, lanes.size() - 1);
    GameObject& root = runtime.createObject("traffic");
    std::vector<Transform*> moving;
    for (int i = 0; i < options.vehicles; ++i) {
        const VehicleKind& k = vehicleKinds[kind(rng)];
        // Fill the road ahead densely near the bike, then thinner.
        const float z = 30.0f + 16.0f * static_cast<float>(i) / std::max(1.0f, static_cast<float>(lanes.size()) * 0.5f);
        // With four lanes the step in z is 16 / 2 = 8: vehicle 0 is at 30, vehicle 1 at 38 and
        // vehicle 10 at 110. Kind, lane and paint are each drawn independently.
        GameObject& car = prop(runtime, &root, "car", k.mesh, {lanes[lane(rng)], 0.0f, z}, k.size, paints[paint(rng)]);
        for (float side : {-1.0f, 1.0f}) {
            GameObject& lamp = runtime.createObject(side < 0 ? "yellowl" : "yellowr", &car);
            // Lamps sit on the rear face, 0.1 in from each side: for a sedan at x 1 and -1, y 0.51
            // and z -2.35.
            lamp.transform().setLocalPosition({side * (k.size.x * 0.5f - 0.1f), k.size.y * 0.35f, -k.size.z * 0.5f});
            show(lamp, "lamp", {}, {0.3f, 0.2f, 0.1f}, {1.0f, 0.6f, 0.05f, 1});
            // Every third vehicle, starting with the first, blinks on its +x side. The other lamps
            // exist but are switched off.
            if (i % 3 == 0 && side > 0) {
                lamp.addComponent<DemoBlink>();
            } else {
                lamp.getComponent<Renderer>()->setEnabled(false);
            }
        }
        moving.push_back(&car.transform());
    }
    // A close-call award floating over the first vehicle, as the race shows them.
    if (!moving.empty()) {
        // As a child of the vehicle the label travels with it, 6 above its origin. With no
        // vehicles there is nothing to attach it to.
        GameObject& award = runtime.createObject("closecallaward", &moving.front()->gameObject());
        award.transform().setLocalPosition({0.0f, 6.0f, 0.0f});
        auto& text = award.addComponent<Text3D>("+50");
        text.size = 3.0f;
        text.colour = {1.0f, 0.85f, 0.2f, 1.0f};
    }
    if (GameObject* bike = runtime.find("small_truck")) {
        // DemoRide gets plain pointers and owns none of the vehicles; a still bike has no such
        // component and the list is dropped.
        if (auto* ride = bike->getComponent<DemoRide>()) ride->vehicles = moving;
    }
}

void DemoScene::camera(Runtime& runtime, GameObject& bike) {
    GameObject& cam = runtime.createObject("Camera");
    // The same 22 up and 25 back that DemoRide sets each frame. If one changes without the other,
    // the view jumps on the first update.
    cam.transform().setPosition({0.0f, 22.0f, bike.transform().position().z - 25.0f});
    cam.transform().setRotation(Quat::fromEuler(24.0f, 0.0f, 0.0f));
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 60.0f;
    c.farClip = 2400.0f;
    c.nearClip = 0.5f;
    if (auto* ride = bike.getComponent<DemoRide>()) ride->camera = &cam.transform();
}

void DemoScene::hud(Runtime& runtime) {
    GameObject& canvasObject = runtime.createObject("HUD");
    // Everything below is a child of this canvas, which gives the elements their common scale.
    canvasObject.addComponent<Canvas>();
    auto label = [&](const std::string& name, RectLayout rect, const std::string& text, int size, TextAlignment align,
                     Colour colour = Colour::white()) -> Text& {
        GameObject& o = runtime.createObject(name, &canvasObject);
        auto& t = o.addComponent<Text>(text);
        t.rect = rect;
        t.fontSize = size;
        t.alignment = align;
        t.colour = colour;
        return t;
    };
    auto button = [&](const std::string& name, RectLayout rect, const std::string& caption, Colour colour) -> Button& {
        GameObject& o = runtime.createObject(name, &canvasObject);
        auto& b = o.addComponent<Button>();
        b.rect = rect;
        b.colour = colour;
        GameObject& c = runtime.createObject(name + "_caption", &o);
        auto& t = c.addComponent<Text>(caption);
        // The caption is a child stretched over the whole button, so it follows the button's size
        // and is moved and faded with it. Its size 26 is below the bold limit, but text on a
        // button is bold anyway.
        t.rect = RectLayout::stretched();
        t.fontSize = 26;
        return b;
    };
    GameObject& panelObject = runtime.createObject("scorepanel", &canvasObject);
    auto& panel = panelObject.addComponent<Image>(Colour{0.06f, 0.07f, 0.1f, 0.72f});
    // This name gives the panel the fixed corner radius, where an empty sprite would leave it
    // square.
    panel.sprite = "rounded";
    // Anchor and pivot are both the top left corner, and y grows upward, so -24 is a margin below
    // the top. The panel ends 144 below the screen's top.
    panel.rect = RectLayout::anchored({0.0f, 1.0f}, {24.0f, -24.0f}, {300.0f, 120.0f}, {0.0f, 1.0f});
    // 20 in from the panel's left and 10 below its top. It ends at -90, and the distance line
    // starts at -92.
    label("score", RectLayout::anchored({0.0f, 1.0f}, {44.0f, -34.0f}, {260.0f, 56.0f}, {0.0f, 1.0f}), "SCORE 1280", 40,
          TextAlignment::MiddleLeft, {1.0f, 0.78f, 0.2f, 1});
    label("distance", RectLayout::anchored({0.0f, 1.0f}, {44.0f, -92.0f}, {260.0f, 40.0f}, {0.0f, 1.0f}), "12 m", 28,
          TextAlignment::MiddleLeft);
    label("speed", RectLayout::anchored({1.0f, 0.0f}, {-40.0f, 170.0f}, {320.0f, 90.0f}, {1.0f, 0.0f}), "40KM", 72,
          TextAlignment::MiddleRight);
    // Brake and throttle are mirror images in the lower corners, with the horn between them. Both
    // end 160 above the bottom, under the speed text that starts at 170.
    button("brake", RectLayout::anchored({0.0f, 0.0f}, {40.0f, 40.0f}, {180.0f, 120.0f}, {0.0f, 0.0f}), "BRAKE",
           {0.82f, 0.18f, 0.16f, 0.92f});
    button("horn", RectLayout::anchored({0.5f, 0.0f}, {0.0f, 40.0f}, {150.0f, 90.0f}, {0.5f, 0.0f}), "HORN",
           {0.22f, 0.26f, 0.34f, 0.92f});
    button("throttle", RectLayout::anchored({1.0f, 0.0f}, {-40.0f, 40.0f}, {180.0f, 120.0f}, {1.0f, 0.0f}), "GAS",
           {0.16f, 0.7f, 0.32f, 0.92f});
    button("pause", RectLayout::anchored({1.0f, 1.0f}, {-24.0f, -24.0f}, {84.0f, 84.0f}, {1.0f, 1.0f}), "II",
           {0.22f, 0.26f, 0.34f, 0.92f});
    // Pause takes the space from -108 to -24, so -124 leaves a gap of 16 between the two.
    button("view", RectLayout::anchored({1.0f, 1.0f}, {-124.0f, -24.0f}, {84.0f, 84.0f}, {1.0f, 1.0f}), "CAM",
           {0.22f, 0.26f, 0.34f, 0.92f});
    GameObject& sliderObject = runtime.createObject("density", &canvasObject);
    auto& slider = sliderObject.addComponent<Slider>();
    // As wide as the score panel and 16 below its lower edge.
    slider.rect = RectLayout::anchored({0.0f, 1.0f}, {24.0f, -160.0f}, {300.0f, 36.0f}, {0.0f, 1.0f});
    // The range comes first, so that 65 is set against 0 to 100 and the handle stands at 65% of
    // its travel.
    slider.setRange(0.0f, 100.0f);
    slider.setValueWithoutNotify(65.0f);
    slider.fillColour = {1.0f, 0.72f, 0.12f, 1};
}

}  // namespace motolane
