#include "scenes/BikeFactory.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/PaceSource.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/race/RaceLists.h"
#include "game/rider/BikeCrashFall.h"
#include "game/rider/EngineVoice.h"
#include "game/rider/PickupEffects.h"
#include "game/rider/RiderTumble.h"
#include "game/rider/car_light_control.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/SceneNames.h"
#include "game/traffic/raycasttrest.h"
#include "scenes/PropFactory.h"
#include "scenes/RaceTuning.h"
#include "scenes/SoundBank.h"

namespace motolane {

namespace {

// In bike() the width and height scale the body mesh alone; wheels, lamps and collider have the
// same measures on every bike. Height also scales the mesh centre: 0.88 gives a size of 3.432 and
// a centre of 1.716, so the underside stays at zero.
struct BikeLook {
    const char* mesh;
    Colour colour;
    // How much wider and taller than the shared frame it stands, so each bike
    // has its own outline from the chase camera.
    float width = 1.0f;
    float height = 1.0f;
};

// Sport, cruiser, dirt, scooter, chopper, tourer, cafe racer, superbike, police.
constexpr std::array<BikeLook, BikeFactory::count> looks{{
    {"bike0", {0.85f, 0.12f, 0.1f, 1.0f}, 1.0f, 0.95f},
    {"bike1", {0.1f, 0.1f, 0.12f, 1.0f}, 1.3f, 0.88f},
    {"bike2", {0.95f, 0.55f, 0.05f, 1.0f}, 0.85f, 1.15f},
    {"bike3", {0.55f, 0.8f, 0.85f, 1.0f}, 1.15f, 0.9f},
    {"bike4", {0.55f, 0.05f, 0.45f, 1.0f}, 1.05f, 1.0f},
    {"bike5", {0.2f, 0.3f, 0.55f, 1.0f}, 1.3f, 1.05f},
    {"bike6", {0.15f, 0.4f, 0.22f, 1.0f}, 0.95f, 0.92f},
    {"bike7", {0.95f, 0.85f, 0.1f, 1.0f}, 1.15f, 1.0f},
    {"bike_police", {0.95f, 0.96f, 0.98f, 1.0f}, 1.3f, 1.05f},
}};

constexpr Colour tyre{0.08f, 0.08f, 0.09f, 1.0f};

// Where each bike's own head and tail lamps are in the bikes' shared frame
// (at half the scene's size): the garage's glows sit on them.
struct LampSpots {
    Vec3 head;
    Vec3 tail;
};
constexpr std::array<LampSpots, BikeFactory::count> lampSpots{{
    {{0.0f, 0.8f, 0.77f}, {0.0f, 0.795f, -1.03f}},
    {{0.0f, 0.92f, 0.79f}, {0.0f, 0.595f, -1.03f}},
    {{0.0f, 1.01f, 0.63f}, {0.0f, 0.935f, -1.03f}},
    {{0.0f, 1.02f, 0.73f}, {0.0f, 0.735f, -1.03f}},
    {{0.0f, 0.95f, 0.67f}, {0.0f, 0.535f, -1.03f}},
    {{0.0f, 0.82f, 0.83f}, {0.0f, 0.775f, -1.03f}},
    {{0.0f, 0.86f, 0.77f}, {0.0f, 0.775f, -1.03f}},
    {{0.0f, 0.8f, 0.77f}, {0.0f, 0.795f, -1.03f}},
    {{0.0f, 0.82f, 0.83f}, {0.0f, 0.775f, -1.03f}},
}};
// The riders' hips sit about here in the bikes' shared frame, at the scene's size.
constexpr Vec3 riderHip{0.0f, 1.85f, -0.68f};

// The chassis squats when the throttle opens and dives when the brake bites.
AnimationPlayer& pitchAnimation(GameObject& owner, Transform& chassis, const char* clip, float degrees) {
    auto& player = owner.addComponent<AnimationPlayer>(clip, 0.5f, false);
    player.animate = [&chassis, degrees](AnimationPlayer& p) {
        // The pitch ramps up over the first 30 percent of the clip and then holds: with 4 degrees,
        // t = 0.15 gives 2 degrees and t = 0.3 or later gives 4. The lambda keeps a reference to
        // the chassis, which must outlive the player.
        const float t = p.normalizedTime();
        const float ease = t < 0.3f ? t / 0.3f : 1.0f;
        chassis.setLocalEulerAngles({degrees * ease, 0.0f, 0.0f});
    };
    // Starts disabled, because both pitch players write the whole local rotation of the same
    // chassis and would overwrite each other if they ran together.
    player.setEnabled(false);
    return player;
}

void riderPart(GameObject& bike, GameObject& chassis, const BikeLook& look) {
    PresentationScope dressing(bike.runtime());
    // It turns about its hip when thrown: the object sits there, its mesh drawn
    // over the same box as the bike's.
    const Vec3 hip{0.0f, riderHip.y * look.height, riderHip.z};
    GameObject& rider = bike.runtime().createObject("rider", &chassis);
    rider.transform().setLocalPosition(hip);
    PropFactory::renderer(rider, std::string(look.mesh) + "_rider", Vec3{0.0f, 1.95f * look.height, 0.0f} - hip,
                          {1.92f * look.width, 3.9f * look.height, 4.48f}, look.colour, Finish::RimLit);
    rider.addComponent<RiderTumble>().bikeRoot = &bike.transform();
}

}  // namespace

namespace BikeFactory {
namespace {

RiderParts bike(Runtime& runtime, const SoundBank& sounds, int index);
void lamps(GameObject& bike, GameObject& chassis, int index, RiderParts& parts);
void sounds(GameObject& bike, const SoundBank& sounds, RiderParts& parts);
// What only the ear gets: the engine's climbing voice, and the police bike's siren.
void voices(GameObject& bike, const SoundBank& sounds, int index, RiderParts& parts);
// The crash's fall and its sparks: renderers of the bike itself, so a
// crash adds no objects to the scene.
void crashSparks(GameObject& bike);

}  // namespace
}  // namespace BikeFactory

std::vector<RiderParts> BikeFactory::build(Runtime& runtime, const SoundBank& sounds) {
    std::vector<RiderParts> bikes;
    // The position in the result equals the index into the looks table, so the order of the table
    // matters to callers.
    for (int i = 0; i < count; ++i) bikes.push_back(bike(runtime, sounds, i));
    return bikes;
}

namespace BikeFactory {
namespace {

RiderParts bike(Runtime& runtime, const SoundBank& bank, int index) {
    const BikeLook& look = looks[static_cast<std::size_t>(index)];
    GameObject& bike = runtime.createObject(ObjectName::small_truck);
    bike.setTag(Tag::Player);
    RiderParts parts;
    parts.bike = &bike;
    bike.transform().setPosition({RaceTuning::bikeStartX, 0.0f, RaceTuning::bikeStartZ});
    bike.addComponent<Rigidbody>();
    auto& collider = bike.addComponent<BoxCollider>();
    collider.centre = {0.0f, RaceTuning::bikeColliderSize.y * 0.5f, 0.0f};
    collider.size = RaceTuning::bikeColliderSize;
    bike.addComponent<AudioSource>();
    bike.addComponent<PaceSource>();

    GameObject& body = runtime.createObject(Tag::body, &bike);
    body.setTag(Tag::body);
    GameObject& chassis = runtime.createObject("chassis", &body);
    // The bike meshes share one frame; at twice its size the wheels sit at +-1.48.
    // The rider is a part of its own, so a crash can throw it off.
    PropFactory::renderer(chassis, std::string(look.mesh) + "_frame", {0.0f, 1.95f * look.height, 0.0f},
                          {1.92f * look.width, 3.9f * look.height, 4.48f}, look.colour, Finish::RimLit);
    riderPart(bike, chassis, look);
    parts.body = &pitchAnimation(body, chassis.transform(), "brake dive", 4.0f);
    GameObject& speedb = runtime.createObject(ObjectName::speedb, &chassis);
    pitchAnimation(speedb, chassis.transform(), "throttle squat", -3.0f);
    parts.speedb = &speedb;

    std::vector<Transform*> wheels;
    for (float z : {1.48f, -1.48f}) {
        GameObject& wheel = PropFactory::centredProp(chassis, z > 0 ? "front wheel" : "rear wheel", "wheel",
                                                     {0.0f, 0.68f, z}, {0.36f, 1.36f, 1.36f}, tyre, Finish::Polished);
        wheels.push_back(&wheel.transform());
    }
    lamps(bike, chassis, index, parts);
    sounds(bike, bank, parts);

    GameObject& anchor = runtime.createObject("back anchor", &bike);
    GameObject& effect = PropFactory::prop(anchor, "NitrousEffect", "lamp", {0.0f, 0.9f, -2.8f}, {0.5f, 0.5f, 1.6f},
                                           {0.3f, 0.6f, 1.0f, 1.0f});
    effect.setActive(false);

    // Before the bike's own contact rules, which take the coin's collider away.
    auto& pickups = bike.addComponent<PickupEffects>();
    pickups.coinsound = bank.clip("coin");
    pickups.boostsound = bank.clip("boost");
    pickups.magnetsound = bank.clip("magnet");
    crashSparks(bike);

    hornDriver(bike);
    auto& control = bike.addComponent<playerBIKEControl>();
    control.hitwalls = bank.clip("wall");
    control.carDestroysound = bank.clip("crash");
    control.closecall = {bank.clip("closecall0"), bank.clip("closecall1"), bank.clip("closecall2")};
    control.turnSpeed = RaceTuning::turnSpeed;
    control.carSpeed = RaceTuning::startCarSpeed;
    control.tilt = RaceTuning::tilt;
    control.limits = {RaceTuning::limitLeft, RaceTuning::limitRight};
    control.carBody = &body.transform();
    control.wheelObjs = wheels;
    control.wheelSpeed = RaceTuning::wheelSpeed;
    control.backAnchor = &anchor.transform();
    control.particleParent = &effect;
    // With a boost the bike would rear up a little.
    control.Back_RotationTarget = Quat::fromEuler(-8.0f, 0.0f, 0.0f);
    voices(bike, bank, index, parts);
    bike.setActive(false);
    return parts;
}

void voices(GameObject& bike, const SoundBank& bank, int index, RiderParts& parts) {
    Runtime& runtime = bike.runtime();
    PresentationScope dressing(runtime);
    GameObject& voice = runtime.createObject("engine voice", &bike);
    auto& climbing = voice.addComponent<EngineVoice>();
    climbing.voice =
        &voice.addComponent<AudioSource>(AudioSource::Settings{bank.clip("engine"), 0.12f, 0.7f, true, true});
    climbing.bike = bike.getComponent<playerBIKEControl>();
    if (index != RiderBike::police) return;
    GameObject& siren = runtime.createObject("siren", &bike);
    parts.siren = &siren.addComponent<AudioSource>(AudioSource::Settings{bank.clip("siren"), 0.55f, 1.0f, true, false});
}

}  // namespace
}  // namespace BikeFactory

GameObject& BikeFactory::ghostModel(Runtime& runtime, GameObject& parent, int index) {
    constexpr Colour pale{0.62f, 0.86f, 1.0f, 1.0f};
    constexpr float opacity = 0.42f;
    const BikeLook& look = looks[static_cast<std::size_t>(index)];
    GameObject& model = runtime.createObject("ghost bike", &parent);
    GameObject& chassis = runtime.createObject("chassis", &model);
    PropFactory::renderer(chassis, look.mesh, {0.0f, 1.95f * look.height, 0.0f},
                          {1.92f * look.width, 3.9f * look.height, 4.48f}, pale, Finish::RimLit)
        .opacity = opacity;
    for (float z : {1.48f, -1.48f}) {
        GameObject& wheel = PropFactory::centredProp(chassis, z > 0 ? "front wheel" : "rear wheel", "wheel",
                                                     {0.0f, 0.68f, z}, {0.36f, 1.36f, 1.36f}, pale, Finish::Polished);
        wheel.getComponent<Renderer>()->opacity = opacity;
    }
    return model;
}

GameObject& BikeFactory::showroomModel(Runtime& runtime, GameObject& parent, int index) {
    const BikeLook& look = looks[static_cast<std::size_t>(index)];
    GameObject& model = runtime.createObject("garage bike " + std::to_string(index), &parent);
    GameObject& chassis = runtime.createObject("chassis", &model);
    PropFactory::renderer(chassis, look.mesh, {0.0f, 1.95f, 0.0f}, {1.92f, 3.9f, 4.48f}, look.colour, Finish::RimLit);
    for (float z : {1.48f, -1.48f}) {
        PropFactory::centredProp(chassis, z > 0 ? "front wheel" : "rear wheel", "wheel", {0.0f, 0.68f, z},
                                 {0.36f, 1.36f, 1.36f}, tyre, Finish::Polished);
    }
    const LampSpots& lamps = lampSpots[static_cast<std::size_t>(index)];
    PropFactory::prop(chassis, "headlight", "lamp", lamps.head * 2.0f, {0.3f, 0.3f, 0.06f}, {1.0f, 0.97f, 0.85f, 1.0f});
    PropFactory::prop(chassis, ObjectName::brakelights, "lamp", lamps.tail * 2.0f, {0.3f, 0.14f, 0.06f},
                      {1.0f, 0.08f, 0.05f, 1.0f});
    return model;
}

GameObject& BikeFactory::hornDriver(GameObject& bike) {
    // In front of the bike's box, so the ray starts outside the bike.
    GameObject& driver = bike.runtime().createObject("horn driver", &bike);
    // As a child of the bike itself, the driver follows its position but not the lean of the body.
    driver.setTag(Tag::hornLR);
    driver.transform().setLocalPosition(RaceTuning::hornDriverOffset);
    driver.addComponent<raycasttrest>().target_hieght = RaceTuning::hornRayLength;
    return driver;
}

namespace BikeFactory {
namespace {

void lamps(GameObject& bike, GameObject& chassis, int index, RiderParts& parts) {
    parts.brakelights = &PropFactory::prop(chassis, ObjectName::brakelights, "lamp", {0.0f, 1.5f, -2.35f},
                                           {0.7f, 0.25f, 0.1f}, {1.0f, 0.08f, 0.05f, 1.0f});
    parts.hornlights = &PropFactory::prop(chassis, ObjectName::hornlights, "lamp", {0.0f, 1.9f, 2.35f},
                                          {0.9f, 0.3f, 0.1f}, {1.0f, 0.85f, 0.2f, 1.0f});
    GameObject& headlight = PropFactory::prop(chassis, "headlight", "lamp", {0.0f, 1.55f, 2.4f}, {0.45f, 0.45f, 0.1f},
                                              {1.0f, 0.97f, 0.85f, 1.0f});
    // Aimed a little down and bright, so at night and in the rain it throws a
    // patch of light on the road ahead.
    headlight.transform().setLocalEulerAngles({7.0f, 0.0f, 0.0f});
    auto& light = headlight.addComponent<Light>();
    light.type = Light::Type::Spot;
    light.range = 75.0f;
    light.spotAngle = 48.0f;
    light.intensity = 5.0f;
    light.colour = {1.0f, 0.96f, 0.85f, 1.0f};
    headlight.addComponent<car_light_control>();
    if (index != RiderBike::police) return;
    // The police bike's light bar flashes red and blue.
    // On the bar over the top box, behind the rider, where the chase camera sees it.
    GameObject& red = PropFactory::prop(chassis, "police red", "lamp", {-0.34f, 2.72f, -1.8f}, {0.6f, 0.34f, 0.3f},
                                        {1.0f, 0.1f, 0.1f, 1.0f});
    GameObject& blue = PropFactory::prop(chassis, "police blue", "lamp", {0.34f, 2.72f, -1.8f}, {0.6f, 0.34f, 0.3f},
                                         {0.15f, 0.3f, 1.0f, 1.0f});
    auto& flasher = bike.addComponent<AnimationPlayer>("police lights", 0.5f, true);
    flasher.animate = [&red, &blue](AnimationPlayer& p) {
        const bool first = p.normalizedTime() < 0.5f;
        red.getComponent<Renderer>()->setEnabled(first);
        blue.getComponent<Renderer>()->setEnabled(!first);
    };
}

void crashSparks(GameObject& bike) {
    auto& fall = bike.addComponent<BikeCrashFall>();
    for (int i = 0; i < sparkCount; ++i) {
        auto& spark = bike.addComponent<Renderer>();
        spark.mesh = "sprite";
        spark.drawMode = DrawMode::Halo;
        spark.colour = i % 3 == 0 ? Colour{1.0f, 0.95f, 0.6f, 1.0f} : Colour{1.0f, 0.55f, 0.12f, 1.0f};
        spark.localBounds = {{0.0f, 0.3f, 0.0f}, {0.4f, 0.4f, 0.4f}};
        spark.setEnabled(false);
        fall.sparks.push_back(&spark);
    }
}

void sounds(GameObject& bike, const SoundBank& bank, RiderParts& parts) {
    Runtime& runtime = bike.runtime();
    GameObject& engine = runtime.createObject(ObjectName::enginesound, &bike);
    parts.engine =
        &engine.addComponent<AudioSource>(AudioSource::Settings{bank.clip("engine"), 0.25f, 1.0f, true, true});
    GameObject& horn = runtime.createObject(ObjectName::horn, &bike);
    parts.horn = &horn.addComponent<AudioSource>(AudioSource::Settings{bank.clip("horn"), 0.9f, 1.0f, true, false});
    GameObject& brake = runtime.createObject(ObjectName::brake, &bike);
    parts.brake = &brake.addComponent<AudioSource>(AudioSource::Settings{bank.clip("brake"), 0.7f, 1.0f, false, false});
}

}  // namespace
}  // namespace BikeFactory

}  // namespace motolane
