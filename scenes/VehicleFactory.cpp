#include "scenes/VehicleFactory.h"

#include <array>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/state/SceneNames.h"
#include "game/traffic/trafficCar.h"
#include "game/traffic/trafficcarraycast.h"
#include "scenes/PropFactory.h"
#include "scenes/RaceTuning.h"

namespace motolane {

namespace {

// Speeds in units per second; the bike idles at 62.5 and tops out near 300.
constexpr std::array<VehicleFactory::Kind, VehicleFactory::count> kinds{{
    {"sedan", "car_sedan", 4.4f, 3.0f, 9.5f, 40.0f, false},
    {"sedan", "car_sedan", 4.4f, 3.0f, 9.5f, 42.0f, false},
    {"hatchback", "car_hatch", 4.2f, 3.0f, 8.0f, 38.0f, false},
    {"suv", "car_suv", 4.8f, 3.8f, 10.0f, 36.0f, false},
    {"van", "car_van", 4.8f, 4.6f, 11.0f, 30.0f, false},
    {"sedan", "car_sedan", 4.4f, 3.0f, 9.5f, 48.0f, false},
    {"hatchback", "car_hatch", 4.2f, 3.0f, 8.0f, 44.0f, false},
    {"suv", "car_suv", 4.8f, 3.8f, 10.0f, 40.0f, false},
    {"sedan", "car_sedan", 4.4f, 3.0f, 9.5f, 35.0f, false},
    {"van", "car_van", 4.8f, 4.6f, 11.0f, 33.0f, false},
    {"hatchback", "car_hatch", 4.2f, 3.0f, 8.0f, 46.0f, false},
    {"box truck", "truck_box", 5.4f, 8.0f, 20.0f, 26.0f, true},
    {"tanker", "truck_tanker", 5.4f, 7.5f, 22.0f, 24.0f, true},
    {"bus", "bus", 5.2f, 7.0f, 24.0f, 28.0f, true},
    {"box truck", "truck_box", 5.4f, 8.0f, 18.0f, 30.0f, true},
    {"tanker", "truck_tanker", 5.4f, 7.5f, 22.0f, 22.0f, true},
    {"bus", "bus", 5.2f, 7.0f, 24.0f, 25.0f, true},
    {"van", "car_van", 4.8f, 4.6f, 11.0f, 34.0f, false},
    {"box truck", "truck_box", 5.4f, 8.0f, 20.0f, 27.0f, true},
}};

constexpr std::array<Colour, 8> paints{{{0.8f, 0.1f, 0.1f, 1.0f},
                                        {0.1f, 0.3f, 0.75f, 1.0f},
                                        {0.92f, 0.92f, 0.9f, 1.0f},
                                        {0.15f, 0.15f, 0.17f, 1.0f},
                                        {0.95f, 0.75f, 0.1f, 1.0f},
                                        {0.2f, 0.55f, 0.3f, 1.0f},
                                        {0.6f, 0.62f, 0.66f, 1.0f},
                                        {0.9f, 0.45f, 0.1f, 1.0f}}};

// How far past the vehicle's sides a passing bike still counts as close.
constexpr float closeMargin = 4.0f;
// The side sensors sit this far inside the body: one on the face itself could
// see its own box through rounding once the vehicle is turned.
constexpr float sensorInset = 0.1f;

}  // namespace

namespace VehicleFactory {
namespace {

GameObject& vehicle(Runtime& runtime, int index);
void closeCallZone(GameObject& vehicle, const Kind& kind);
void sensors(GameObject& vehicle, const Kind& kind);
void indicators(GameObject& vehicle, const Kind& kind);
Sprite& lampFace(GameObject& lamp, Vec3 offset);

}  // namespace
}  // namespace VehicleFactory

const VehicleFactory::Kind& VehicleFactory::kind(int index) { return kinds[static_cast<std::size_t>(index)]; }

std::vector<Template> VehicleFactory::build() {
    std::vector<Template> templates;
    for (int i = 0; i < count; ++i) {
        templates.push_back(Template{kinds[static_cast<std::size_t>(i)].name,
                                     [i](Runtime& runtime) -> GameObject& { return vehicle(runtime, i); },
                                     {RaceTuning::lanes[0], 0.0f, 0.0f},
                                     Quat::identity()});
    }
    return templates;
}

namespace VehicleFactory {
namespace {

GameObject& vehicle(Runtime& runtime, int index) {
    const Kind& k = kind(index);
    GameObject& car = runtime.createObject(k.name);
    car.setTag(Tag::trafficCar);
    auto& body = car.addComponent<Rigidbody>();
    body.isKinematic = true;
    auto& collider = car.addComponent<BoxCollider>();
    collider.centre = {0.0f, k.height * 0.5f, 0.0f};
    collider.size = {k.width, k.height, k.length};
    PropFactory::renderer(car, k.mesh, {0.0f, k.height * 0.5f, 0.0f}, {k.width, k.height, k.length},
                          paints[static_cast<std::size_t>(index) % paints.size()]);
    auto& driver = car.addComponent<trafficCar>();
    driver.speed = k.speed;
    driver.wheelTurnSpeed = k.speed * 6.0f;
    driver.trafficPositions.assign(RaceTuning::lanes.begin(), RaceTuning::lanes.end());
    const float wheelSize = k.truck ? 2.0f : 1.5f;
    for (float side : {-1.0f, 1.0f}) {
        for (float end : {-1.0f, 1.0f}) {
            GameObject& wheel = PropFactory::centredProp(
                car, "wheel", "wheel",
                {side * (k.width * 0.5f - 0.2f), wheelSize * 0.5f, end * (k.length * 0.5f - 1.8f)},
                {0.6f, wheelSize, wheelSize}, {0.07f, 0.07f, 0.08f, 1.0f}, Finish::Polished);
            driver.wheelObjs.push_back(&wheel.transform());
        }
    }
    closeCallZone(car, k);
    sensors(car, k);
    indicators(car, k);
    return car;
}

void closeCallZone(GameObject& vehicle, const Kind& kind) {
    GameObject& zone = vehicle.runtime().createObject("close call zone", &vehicle);
    zone.setTag(kind.truck ? Tag::truckclosecall : Tag::closecallbody);
    auto& trigger = zone.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.centre = {0.0f, 1.5f, 0.0f};
    trigger.size = {kind.width + 2.0f * closeMargin, 3.0f, kind.length + 4.0f};
}

void sensors(GameObject& vehicle, const Kind& kind) {
    // Right front, right back, left front, left back: where the lane-change
    // driver looks for a neighbour before moving this vehicle aside.
    struct Sensor {
        const char* name;
        float side;
        float end;
    };
    for (const Sensor& s : {Sensor{ObjectName::hornR, 1.0f, 1.0f}, Sensor{ObjectName::hornr, 1.0f, -1.0f},
                            Sensor{ObjectName::hornL, -1.0f, 1.0f}, Sensor{ObjectName::hornl, -1.0f, -1.0f}}) {
        GameObject& sensor = vehicle.runtime().createObject(s.name, &vehicle);
        sensor.transform().setLocalPosition(
            {s.side * (kind.width * 0.5f - sensorInset), 1.2f, s.end * (kind.length * 0.5f - sensorInset)});
        sensor.addComponent<trafficcarraycast>();
    }
}

Sprite& lampFace(GameObject& lamp, Vec3 offset) {
    auto& sprite = lamp.addComponent<Sprite>();
    // Drawn as the lamp's mesh, which brings its own halo, not as a bare glow.
    sprite.mesh = "lamp";
    sprite.drawMode = DrawMode::Mesh;
    // Large and bright enough to read at the far end of the horn's ray.
    sprite.colour = {1.0f, 0.68f, 0.08f, 1.0f};
    sprite.localBounds = {offset, {1.3f, 1.15f, 1.15f}};
    sprite.setShown(false);
    return sprite;
}

void indicators(GameObject& vehicle, const Kind& kind) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject& lamp =
            vehicle.runtime().createObject(side < 0 ? ObjectName::yellowl : ObjectName::yellowr, &vehicle);
        // On the rear corner, standing out of the back and the side a little:
        // the rider mostly sees traffic from behind and above, and must read
        // the blinking from a hundred units back.
        lamp.transform().setLocalPosition({side * (kind.width * 0.5f - 0.2f), 1.6f, -(kind.length * 0.5f - 0.25f)});
        // The same lamp again on the front corner, for oncoming vehicles,
        // whose rear corners the body hides from the rider.
        auto& rear = lampFace(lamp, {});
        auto& front = lampFace(lamp, {0.0f, 0.0f, kind.length - 0.5f});
        auto& blink = lamp.addComponent<AnimationPlayer>("blink", 0.5f, true);
        blink.animate = [&rear, &front](AnimationPlayer& p) {
            rear.setShown(p.normalizedTime() < 0.5f);
            front.setShown(rear.shown());
        };
        blink.setEnabled(false);
    }
}

}  // namespace
}  // namespace VehicleFactory

}  // namespace motolane
