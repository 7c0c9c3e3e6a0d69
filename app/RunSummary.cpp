#include "app/RunSummary.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/race/GamePlayController.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

nlohmann::json prefsOf(Runtime& runtime) {
    nlohmann::json out = nlohmann::json::object();
    if (PreferenceStore* prefs = runtime.services().prefs) {
        for (const PreferenceEntry& entry : prefs->entries()) {
            std::visit([&](const auto& value) { out[entry.key] = value; }, entry.value);
        }
    }
    return out;
}

nlohmann::json textOf(const Text* label) { return label != nullptr ? nlohmann::json(label->text) : nlohmann::json(); }

nlohmann::json textsOf(const GamePlayController* race) {
    nlohmann::json out = nlohmann::json::object();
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
    if (bike == nullptr) return out;
    const Vec3 p = bike->transform().position();
    out["x"] = p.x;
    out["y"] = p.y;
    out["z"] = p.z;
    out["carSpeed"] = bike->carSpeed;
    out["state"] = bike->currentState == playerstates::playerLive ? "live" : "dead";
    out["gameover"] = bike->gameover;
    return out;
}

// The bike of the ride, also once an end sequence has hidden it.
const playerBIKEControl* rideBike(const GamePlayController* race) {
    if (race == nullptr || race->playerObj == nullptr) return nullptr;
    return race->playerObj->getComponent<playerBIKEControl>();
}

// Live vehicles by direction: oncoming ones are turned to face the rider.
nlohmann::json trafficOf(Runtime& runtime) {
    int sameDirection = 0;
    int oncoming = 0;
    for (GameObject* vehicle : runtime.findAllWithTag("trafficCar")) {
        ++(vehicle->transform().forward().z < 0.0f ? oncoming : sameDirection);
    }
    return {{"sameDirection", sameDirection}, {"oncoming", oncoming}};
}

}  // namespace

nlohmann::json RunSummary::of(Runtime& runtime) {
    nlohmann::json summary;
    summary["frames"] = runtime.frameCount();
    summary["gameSeconds"] = runtime.preciseTime();
    summary["timeScale"] = runtime.timeScale();
    summary["scene"] = runtime.scenes().activeIndex();
    summary["prefs"] = prefsOf(runtime);
    const GamePlayController* race = nullptr;
    std::map<std::string, int> byTag;
    for (GameObject* object : runtime.objects()) {
        if (race == nullptr) race = object->getComponent<GamePlayController>();
        if (object->activeInHierarchy()) ++byTag[object->tag()];
    }
    summary["texts"] = textsOf(race);
    const playerBIKEControl* bike = rideBike(race);
    summary["race"] = raceOf(race, gameState(runtime).race);
    summary["race"]["gameover"] = bike != nullptr && bike->gameover;
    summary["bike"] = bikeOf(bike);
    summary["objects"] = byTag;
    summary["traffic"] = trafficOf(runtime);
    return summary;
}

}  // namespace motolane
