/*
 * Creates traffic, coins, power-ups and roadside trees by copying templates ahead of the bike.
 * Each traffic spawner first checks the race flags, then takes a copy from spawnVehicle and places
 * it; they share lastRandom, so a number drawn for one is avoided by the next. Integer draws leave
 * out their upper bound, and distances are measured from playerObj, or from z = 0 when there is no
 * bike.
 */
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/race/GamePlayController.h"
#include "game/state/GameState.h"

// The race controller's spawners: everything on the road but the road itself
// is copied from a template some way ahead of the bike.
namespace motolane {

namespace {

int count(const auto& list) { return static_cast<int>(list.size()); }

float bikeZ(GameObject* bike) { return bike != nullptr ? bike->transform().position().z : 0.0f; }

}  // namespace

// Draws a second time when the first number repeats lastRandom, and gives up with null when that
// repeats too, so callers must expect a turn without a vehicle. Entry 0 is not drawn, since n
// starts at 1.
GameObject* GamePlayController::spawnVehicle(const char* logLine, int templateBound) {
    runtime().log().line(logLine);
    Random& random = runtime().random();
    int n = random.range(1, templateBound);
    if (n == lastRandom) {
        n = random.range(1, templateBound);
        if (n == lastRandom) return nullptr;
    }
    // Recorded before the template check, so a number with no template still counts as the last
    // draw.
    lastRandom = n;
    if (n >= count(trafficCars) || !trafficCars[static_cast<std::size_t>(n)]) return nullptr;
    GameObject& copy = runtime().instantiate(trafficCars[static_cast<std::size_t>(n)]);
    ++vehiclesSpawned_;
    runtime().log().line("random number" + std::to_string(n));
    return &copy;
}

void GamePlayController::placeSameDirection(GameObject& copy, int lowestLane) {
    Random& random = runtime().random();
    // With four positions, lowestLane 0 gives lanes 0 to 2 and lowestLane 2 gives lane 2 alone. k
    // comes out as 19, which puts the vehicle 150 + 20 * 19 = 530 units ahead.
    const int lane = random.range(lowestLane, count(trafficPositions) - 1);
    const int k = random.range(19, 20);
    if (lane < 0 || lane >= count(trafficPositions)) return;
    const float x = trafficPositions[static_cast<std::size_t>(lane)];
    copy.transform().setPosition({x, 0.0f, bikeZ(playerObj) + 150.0f + 20.0f * static_cast<float>(k)});
}

void GamePlayController::generateTrafficBIKEs() {
    const RaceRecord& race = gameState(*this).race;
    // A density above 60 brings these vehicles into the other modes too.
    if (!(race.single || race.timetrail100 || race.trafficdensity > 60.0f)) return;
    if (GameObject* copy = spawnVehicle("singleeeeeeeeeee", 19)) placeSameDirection(*copy, 0);
}

void GamePlayController::generateTrafficBIKEsfreemode() {
    if (!gameState(*this).race.timetrail) return;
    if (GameObject* copy = spawnVehicle("fre trail mode", 19)) placeSameDirection(*copy, 0);
}

void GamePlayController::rightsidetraffic() {
    if (!gameState(*this).race.twoway) return;
    if (GameObject* copy = spawnVehicle("multiple", 19)) placeSameDirection(*copy, 2);
}

void GamePlayController::generateTraffic200() {
    if (!gameState(*this).race.twoway) return;
    GameObject* copy = spawnVehicle("multiple", 11);
    if (copy == nullptr) return;
    Random& random = runtime().random();
    const int k = random.range(17, 20);
    // k is 17 to 19, so a bike at z = 50 with k = 18 gets a vehicle at z = 1850.
    const float z = std::fabs(bikeZ(playerObj) + 100.0f * static_cast<float>(k));
    if (z == lastpos) {
        // The copy stays where its template put it.
        runtime().log().line("fucked");
        return;
    }
    lastpos = z;
    // With four positions this gives lane 0 or 1, below the lanes rightsidetraffic draws from; the
    // half turn that follows sets the vehicle's heading for oncoming traffic.
    const int lane = random.range(0, count(trafficPositions) - 3);
    if (lane < 0 || lane >= count(trafficPositions)) return;
    copy->transform().setPosition({trafficPositions[static_cast<std::size_t>(lane)], 0.0f, z});
    copy->transform().setEulerAngles({0.0f, -180.0f, 0.0f});
}

void GamePlayController::OnGameStart() {
    invokeRepeating([this] { generatePowerups(); }, 15.0f, 15.0f);
    invokeRepeating([this] { generateCoins(); }, 0.0f, 2.0f);
}

void GamePlayController::generateCoins() {
    Random& random = runtime().random();
    // An empty list reverses the bounds; the draw then gives 0 and the check below stops before
    // anything is copied.
    const int i = random.range(0, count(coinsParent) - 1);
    if (i < 0 || i >= count(coinsParent)) return;
    GameObject& copy = runtime().instantiate(coinsParent[static_cast<std::size_t>(i)]);
    const int x = random.range(-8, 6);
    copy.transform().setPosition({static_cast<float>(x), 3.0f, bikeZ(playerObj) + 180.0f});
}

void GamePlayController::generatePowerups() {
    Random& random = runtime().random();
    const int i = random.range(0, count(powerPickups) - 1);
    if (i < 0 || i >= count(powerPickups)) return;
    GameObject& copy = runtime().instantiate(powerPickups[static_cast<std::size_t>(i)]);
    const int x = random.range(-5, 5);
    // k is 1 to 9, so a pickup lands 410 to 490 units ahead.
    const int k = random.range(1, 10);
    copy.transform().setPosition(
        {static_cast<float>(x), 5.0f, bikeZ(playerObj) + 400.0f + 10.0f * static_cast<float>(k)});
}

void GamePlayController::generateSideTress() {
    struct Tree {
        int low;
        int high;
        float ahead;
    };
    // The right-hand bounds are reversed; the draw then gives the low bound.
    constexpr Tree trees[] = {{-45, -40, 780.0f}, {-45, -40, 1230.0f}, {45, 40, 820.0f}, {50, 40, 1320.0f}};
    Random& random = runtime().random();
    for (const Tree& tree : trees) {
        const int i = random.range(0, count(sideTres) - 1);
        if (i < 0 || i >= count(sideTres)) continue;
        GameObject& copy = runtime().instantiate(sideTres[static_cast<std::size_t>(i)]);
        const int x = random.range(tree.low, tree.high);
        copy.transform().setPosition({static_cast<float>(x), 0.0f, bikeZ(playerObj) + tree.ahead});
        // k is 0 to 35, so the tree turns by 0 to 350 degrees in steps of 10.
        const int k = random.range(0, 36);
        copy.transform().rotate({0.0f, 10.0f * static_cast<float>(k), 0.0f});
    }
}

}  // namespace motolane
