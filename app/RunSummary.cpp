/*
 * Gathers a run's state into one JSON object by reading the runtime, the game state and the race's
 * components, with the menu, lane and ad blocks built by their own helpers. of() finds the first
 * race controller among the objects, and the text, race and bike blocks hang from it. Each of
 * those blocks copes with a missing controller, so a summary can be taken in a menu as well as in
 * a race.
 */
#include "app/RunSummary.h"

#include "app/MenuSummary.h"

#include <map>

#include "app/AdsSummary.h"
#include "app/GameSession.h"
#include "app/LaneSummary.h"
#include "app/LateralSteps.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/NumberFormat.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "game/race/GamePlayController.h"
#include "game/race/RaceGeometry.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "game/traffic/raycasttrest.h"

namespace motolane {

namespace {

nlohmann::json prefsOf(Runtime& runtime) {
    nlohmann::json out = nlohmann::json::object();
    PreferenceStore& prefs = runtime.services().prefs();
    for (const PreferenceEntry& entry : prefs.entries()) {
        // Each value keeps its stored type, so an int stays a number and a string that looks like
        // one stays a string.
        std::visit([&](const auto& value) { out[entry.key] = value; }, entry.value);
    }
    return out;
}

// A missing label gives null, which a reader can tell from a label that is there but empty.
nlohmann::json textOf(const Text* label) { return label != nullptr ? nlohmann::json(label->text) : nlohmann::json(); }

nlohmann::json textsOf(const GamePlayController* race) {
    nlohmann::json out = nlohmann::json::object();
    // Without a race this is an empty object, not a set of nulls.
    if (race == nullptr) return out;
    out["coinsText"] = textOf(race->coinsText);
    out["distanceText"] = textOf(race->distanceText);
    out["SpeedText"] = textOf(race->SpeedText);
    out["totalscore"] = textOf(race->totalscore);
    out["totaldistance"] = textOf(race->totaldistance);
    out["TIMERtxt"] = textOf(race->TIMERtxt);
    out["above100km"] = textOf(race->above100km);
    out["oppDir"] = textOf(race->oppDir);
    out["closecall"] = textOf(race->closecall);
    out["finalScores"] = textOf(race->finalScores);
    return out;
}

// The score, timer and spawn count belong to the controller and read 0 without one; the other
// numbers come from the record, so they can still hold values when no race is loaded. "ended" is
// null until the controller names an ending.
nlohmann::json raceOf(const GamePlayController* race, const RaceRecord& record) {
    nlohmann::json out;
    out["score"] = race != nullptr ? race->score : 0;
    out["timerCount"] = race != nullptr ? race->timerCount : 0;
    out["distanceTravelled"] = record.distanceTravelled;
    out["speed"] = record.speed;
    out["above100"] = record.above100;
    out["numCloseCALL"] = record.numCloseCALL;
    out["highscorel"] = record.highscorel;
    out["trafficdensity"] = record.trafficdensity;
    out["vehiclesSpawned"] = race != nullptr ? race->vehiclesSpawned() : 0;
    out["ended"] = race != nullptr && race->ending() != nullptr ? nlohmann::json(race->ending()) : nlohmann::json();
    return out;
}

nlohmann::json bikeOf(const playerBIKEControl* bike) {
    nlohmann::json out;
    // Null, not an empty object, when there is no bike.
    if (bike == nullptr) return out;
    const Vec3 p = bike->transform().position();
    out["x"] = p.x;
    out["y"] = p.y;
    out["z"] = p.z;
    out["carSpeed"] = bike->carSpeed;
    // Any state but playerLive reads as dead.
    out["state"] = bike->currentState == playerstates::playerLive ? "live" : "dead";
    out["gameover"] = bike->gameover;
    return out;
}

// The bike of the ride, also once an end sequence has hidden it.
const playerBIKEControl* rideBike(const GamePlayController* race) {
    if (race == nullptr || race->playerObj == nullptr) return nullptr;
    return race->playerObj->getComponent<playerBIKEControl>();
}

// An indicator: blinking while its animation plays, lit while its sprite shows.
nlohmann::json indicatorOf(const GameObject& vehicle, const char* name) {
    const GameObject* lamp = vehicle.findChild(name);
    if (lamp == nullptr) return nullptr;
    // A lamp without an animation or a sprite reports false for that half; only a missing lamp
    // makes the whole indicator null.
    const auto* blink = lamp->getComponent<AnimationPlayer>();
    const auto* sprite = lamp->getComponent<Sprite>();
    return {{"blinking", blink != nullptr && blink->isPlaying()}, {"lit", sprite != nullptr && sprite->shown()}};
}

// The lane a world x stands on exactly, as the lane decision reads it: 1 to 4, or none.
nlohmann::json laneOf(const std::string& xText) {
    // Lanes count from 1, so a match at index 0 gives 1. The texts must match exactly, so a
    // vehicle part way between two lanes gives null.
    for (std::size_t i = 0; i < RaceGeometry::laneTexts.size(); ++i) {
        if (xText == RaceGeometry::laneTexts[i]) return static_cast<int>(i) + 1;
    }
    return nullptr;
}

nlohmann::json vehicleOf(const GameObject& vehicle) {
    const Vec3 p = vehicle.transform().position();
    // The same text is reported and matched, so a null lane can be explained from laneText.
    const std::string xText = NumberFormat::general(p.x);
    return {{"id", vehicle.id()},
            {"x", p.x},
            {"laneText", xText},
            {"lane", laneOf(xText)},
            {"z", p.z},
            {"oncoming", vehicle.transform().forward().z < 0.0f},
            {"yellowl", indicatorOf(vehicle, ObjectName::yellowl)},
            {"yellowr", indicatorOf(vehicle, ObjectName::yellowr)}};
}

// Live vehicles by direction (oncoming ones are turned to face the rider), and each one.
nlohmann::json trafficOf(Runtime& runtime, const LateralSteps* steps) {
    int sameDirection = 0;
    int oncoming = 0;
    nlohmann::json vehicles = nlohmann::json::array();
    for (GameObject* vehicle : runtime.findAllWithTag(Tag::trafficCar)) {
        // The conditional picks which counter to raise: forward z of -1, 1 and 1 gives one
        // oncoming and two in the same direction.
        ++(vehicle->transform().forward().z < 0.0f ? oncoming : sameDirection);
        vehicles.push_back(vehicleOf(*vehicle));
    }
    nlohmann::json out = {{"sameDirection", sameDirection}, {"oncoming", oncoming}, {"vehicles", vehicles}};
    // Without steps the key is left out rather than set to 0, which would read as no sideways
    // movement.
    if (steps != nullptr) out["maxLateralStep"] = steps->largest();
    return out;
}

}  // namespace

nlohmann::json RunSummary::of(GameSession& session, const LateralSteps* steps) {
    return of(session.runtime(), session.ads().screen(), steps);
}

nlohmann::json RunSummary::of(Runtime& runtime, const HouseAdScreen& houseAds, const LateralSteps* steps) {
    nlohmann::json summary;
    summary["frames"] = runtime.frameCount();
    summary["gameSeconds"] = runtime.preciseTime();
    summary["timeScale"] = runtime.timeScale();
    summary["scene"] = runtime.scenes().activeIndex();
    summary["sceneName"] = runtime.scenes().activeName();
    summary["panels"] = MenuSummary::panels(runtime);
    summary["flags"] = MenuSummary::flags(runtime);
    summary["menu"] = MenuSummary::menu(runtime);
    summary["ride"] = MenuSummary::ride(runtime);
    summary["prefs"] = prefsOf(runtime);
    const GamePlayController* race = nullptr;
    std::map<std::string, int> byTag;
    for (GameObject* object : runtime.objects()) {
        // The controller is looked for before the filter below, so one on an inactive object still
        // counts.
        if (race == nullptr) race = object->getComponent<GamePlayController>();
        // The ads have a block of their own, so a ride reads the same with them on or off;
        // what only dresses the picture is no part of the ride.
        if (object->activeInHierarchy() && !object->compareTag(HouseAdOverlay::tag) && !object->isPresentation()) {
            // A tag appears once its first object is counted, so an absent key means none.
            ++byTag[object->tag()];
        }
    }
    summary["texts"] = textsOf(race);
    const playerBIKEControl* bike = rideBike(race);
    summary["race"] = raceOf(race, gameState(runtime).race);
    // Added here because raceOf() is not given the bike; false without one. It must follow the
    // line above, whose assignment replaces the whole race object.
    summary["race"]["gameover"] = bike != nullptr && bike->gameover;
    summary["bike"] = bikeOf(bike);
    summary["objects"] = byTag;
    summary["traffic"] = trafficOf(runtime, steps);
    summary["lanes"] = LaneSummary::of(runtime);
    summary["ads"] = AdsSummary::of(runtime, houseAds);
    // Only a daily ride says so, so every other ride's summary stays as it was.
    if (const auto& daily = gameState(runtime).records.daily) {
        summary["daily"] = {{"date", daily->date.text()},  {"seed", daily->seed}, {"mode", daily->mode},
                            {"location", daily->location}, {"bike", daily->bike}, {"density", daily->density}};
        // A kept result shows only inside a daily ride's block, and only once there is one.
        if (const auto& kept = gameState(runtime).records.lastKept) {
            summary["daily"]["kept"] = {{"rank", kept->rank}, {"dailyBest", kept->dailyBest}, {"saved", kept->saved}};
        }
    }
    return summary;
}

std::string RunSummary::text(const nlohmann::json& summary, int indent) {
    // An indent of -1 gives one line, such as {"a":1}; 0 or more breaks the lines, with that many
    // spaces for each level.
    return summary.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace motolane
