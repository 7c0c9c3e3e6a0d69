#include "scenes/RaceScene.h"

#include "game/state/GameState.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text3D.h"
#include "game/frontend/SettingKeys.h"
#include "game/frontend/SteeringSettings.h"
#include "game/race/GamePlayController.h"
#include "game/race/OwnedBike.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RideEndPicture.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/ChaseFeel.h"
#include "game/rider/SmoothFollow.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "scenes/AdsFactory.h"
#include "scenes/BikeFactory.h"
#include "scenes/EnvironmentFactory.h"
#include "scenes/GhostFactory.h"
#include "scenes/HudFactory.h"
#include "scenes/HudLayout.h"
#include "scenes/PickupFactory.h"
#include "scenes/RaceTuning.h"
#include "scenes/RideSettings.h"
#include "scenes/RoadFactory.h"
#include "scenes/SoundBank.h"
#include "scenes/VehicleFactory.h"

namespace motolane {

namespace {

// The follower carries the camera and travels with the bike; it is also the
// object the bike's reset puts back, so it bears that name.
GameObject& cameraRig(Runtime& runtime, GamePlayController& race, BIKECamera*& views) {
    GameObject& follower = runtime.createObject(ObjectName::resetcar);
    follower.transform().setPosition({0.0f, 0.0f, RaceTuning::bikeStartZ});
    follower.addComponent<SmoothFollow>();
    GameObject& camera = runtime.createObject(ObjectName::Camera, &follower);
    camera.transform().setLocalPosition(RaceTuning::cameraOffset);
    auto& lens = camera.addComponent<Camera>();
    lens.fieldOfView = RaceTuning::cameraFieldOfView;
    lens.farClip = RaceTuning::cameraFar;
    camera.setActive(false);
    race.mainCamera = {&camera};

    GameObject& selector = runtime.createObject("view selector");
    views = &selector.addComponent<BIKECamera>();
    views->thisTransform = &camera.transform();
    // A high chase, a low chase close behind the bike, and a far view; the
    // picture is eased to the bike's place plus the view's offset.
    views->OffectTypes.assign(RaceTuning::viewOffsets.begin(), RaceTuning::viewOffsets.end());
    views->camRotations.assign(RaceTuning::viewRotations.begin(), RaceTuning::viewRotations.end());
    selector.addComponent<ChaseFeel>().views = views;
    PresentationScope dressing(runtime);
    auto& ending = runtime.createObject("ride end picture").addComponent<RideEndPicture>();
    ending.race = &race;
    ending.lens = &lens;
    return follower;
}

void closeCallLabel(Runtime& runtime, GamePlayController& race) {
    // Its own top-level object: the pop-up puts it over the bike every frame.
    GameObject& label = runtime.createObject("close call label");
    auto& text = label.addComponent<Text3D>();
    // Drawn clear: the HUD's pop-up says it, away from the bike and the panels.
    text.colour = {1.0f, 0.85f, 0.2f, 0.0f};
    text.size = RaceTuning::closeCallTextSize;
    label.setActive(false);
    race.closeCalltext = &label;
}

void resetSpots(Runtime& runtime, const std::vector<GameObject*>& bikes) {
    GameObject& bikeSpot = runtime.createObject("bike reset spot");
    bikeSpot.transform().setPosition({RaceTuning::bikeStartX, 0.0f, RaceTuning::bikeStartZ});
    GameObject& cameraSpot = runtime.createObject("camera reset spot");
    cameraSpot.transform().setPosition({0.0f, 0.0f, RaceTuning::bikeStartZ});
    for (GameObject* bike : bikes) {
        auto* control = bike->getComponent<playerBIKEControl>();
        control->resetcar = &bikeSpot.transform();
        control->resetcam = &cameraSpot.transform();
    }
}

}  // namespace

GameObject& RaceScene::placeholder(Runtime& runtime) {
    GameObject& empty = runtime.createObject(Tag::empty);
    empty.setTag(Tag::empty);
    return empty;
}

void RaceScene::build(Runtime& runtime, const SoundBank& sounds) {
    gameState(runtime).records.rideStartFrame = static_cast<std::int64_t>(runtime.frameCount());
    // The daily ride, and each RETRY of it, rides the day's traffic from its first draw.
    if (const std::optional<DailyRide>& daily = gameState(runtime).records.daily) {
        runtime.services().random().seed(daily->seed);
        gameState(runtime).race.trafficdensity = static_cast<float>(daily->density);
    }
    // First, so the session's manager is there when the controller asks for its banner.
    AdsFactory::addManager(runtime);
    // The top-right corner holds the pause and view buttons.
    AdsFactory::keepBannersClear(runtime, AdPosition::TopRight, {0.0f, 72.0f});
    // The controller comes first, so that its start picks the bike and the
    // control layout before the controls' own starts look for them.
    GameObject& controller = runtime.createObject(ObjectName::GamePlayController);
    controller.addComponent<AudioSource>();
    auto& race = controller.addComponent<GamePlayController>();
    race.timerCount = RaceTuning::timerCount;
    race.btnclicksound = sounds.clip("click");
    race.achivementssound = sounds.clip("newbest");
    race.trafficCars = VehicleFactory::build();
    race.trafficPositions.assign(RaceTuning::lanes.begin(), RaceTuning::lanes.end());
    race.coinsParent = PickupFactory::coinGroups();
    race.powerPickups = PickupFactory::powerUps();
    race.sideTres = PickupFactory::trees();

    placeholder(runtime);

    race.gameMode = EnvironmentFactory::build(runtime);
    RoadFactory::build(runtime);
    const std::vector<RiderParts> bikes = BikeFactory::build(runtime, sounds);
    for (const RiderParts& bike : bikes) race.playercar.push_back(bike.bike);
    resetSpots(runtime, race.playercar);
    BIKECamera* views = nullptr;
    cameraRig(runtime, race, views);
    race.bikeScript = views;
    closeCallLabel(runtime, race);
    // The controls get the parts of the bike the controller's start will show.
    PreferenceStore& prefs = runtime.services().prefs();
    RaceRecord& record = gameState(runtime).race;
    record.ridingCarno = OwnedBike::toRide(prefs, gameState(runtime));
    const int carno = record.ridingCarno;
    const int shown = GamePlayController::bikeFor(carno);
    const RiderParts rider = shown >= 0 ? bikes[static_cast<std::size_t>(shown)] : RiderParts{};
    const HudLayout places(prefs.getString(SettingKeys::leftHanded) == SettingKeys::on);
    HudFactory::build(runtime, race, *views, GamePlayController::layoutFor(carno), rider, places);
    // Only dressing: the ride's own objects keep their ids with it or without it.
    GhostFactory::build(runtime, shown >= 0 ? shown : 0);
    // Only a ride steered by touch gets the pad, so a tilted ride's scene is as it always was.
    const SteeringSettings steering = SteeringSettings::read(prefs, runtime.services().input());
    if (steering.touch) HudFactory::steeringPad(runtime, race, places, steering.gain);
    RideSettings::build(runtime, race);
    // Nothing else starts the coin and power-up schedules.
    race.OnGameStart();
}

}  // namespace motolane
