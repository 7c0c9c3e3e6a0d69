/*
 * Checks what the spawners create, where they put it and in which modes they work. The fixture
 * starts a real race, then swaps the controller's template lists for named markers and holds the
 * bike still at z = 1000. Tests call a spawner many times, collect the new objects by name and
 * compare templates, lanes and distances with the expected sets. The last test makes no direct
 * calls and lets the scene's own schedule run.
 */
#include "tests/game/race/RaceFixture.h"

#include <functional>
#include <map>
#include <set>

namespace motolane::testing {

namespace {

// Far behind the bike at 1000 and the places ahead of it that spawners use, so a copy still at
// this z was not moved.
constexpr float templateZ = -5000.0f;

// Templates that build a named marker at a place of their own, so a test
// can tell which template a copy came from and whether it was moved.
std::vector<Template> markers(const std::string& prefix, int count) {
    std::vector<Template> list;
    for (int i = 0; i < count; ++i) {
        // The number after the prefix is the template's index, which tests read back from a copy's
        // name. The builder below captures the name by value, so it stays valid after the loop.
        const std::string name = prefix + std::to_string(i);
        list.push_back(Template{name,
                                [name](Runtime& rt) -> GameObject& { return rt.createObject(name); },
                                {0.0f, 0.0f, templateZ},
                                Quat::identity()});
    }
    return list;
}

// Spawners as callables rather than member pointers, which this compiler's
// undefined-behaviour checks misread.
using Spawner = std::function<void(GamePlayController&)>;
const Spawner oneWay = [](GamePlayController& g) { g.generateTrafficBIKEs(); };
const Spawner freeRide = [](GamePlayController& g) { g.generateTrafficBIKEsfreemode(); };
const Spawner sameDirection = [](GamePlayController& g) { g.rightsidetraffic(); };
const Spawner oncoming = [](GamePlayController& g) { g.generateTraffic200(); };
const Spawner coins = [](GamePlayController& g) { g.generateCoins(); };
const Spawner powerUps = [](GamePlayController& g) { g.generatePowerups(); };

class Spawning : public RaceFixture {
protected:
    const std::vector<float> lanes{-18.94f, -9.34f, 3.24f, 12.47f};

    void SetUp() override {
        RaceFixture::SetUp();
        // A fixed seed, set before the race starts, makes the draws the same in each run.
        session->random.seed(11);
        startRace();
        // The lists are replaced after startRace, because building the scene creates the
        // controller that holds them.
        race->trafficCars = markers("vehicle ", 19);
        race->trafficPositions = lanes;
        race->coinsParent = markers("coins ", 3);
        race->powerPickups = markers("power ", 2);
        race->sideTres = markers("tree ", 3);
        // Spawn distances are measured from the bike, so it must stand still at a known z: 1530 in
        // the tests below means 530 ahead.
        activeBike()->transform().setPosition({0.0f, 0.0f, 1000.0f});
        activeBike()->getComponent<playerBIKEControl>()->setEnabled(false);
    }

    // Every copy made by calls of spawn, by name, with where it stands.
    std::map<std::string, std::vector<Vec3>> copiesAfter(int calls, const Spawner& spawn) {
        // New objects are expected at the end of the runtime's list, so whatever lies past the old
        // count was made by these calls. No tick runs in between, so schedules add nothing of
        // their own.
        const std::size_t before = runtime->objectCount();
        for (int i = 0; i < calls; ++i) spawn(*race);
        std::map<std::string, std::vector<Vec3>> copies;
        const auto all = runtime->objects();
        for (std::size_t i = before; i < all.size(); ++i)
            copies[all[i]->name()].push_back(all[i]->transform().position());
        return copies;
    }

    int laneOf(float x) const {
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            // Exact comparison works because a spawner is expected to use the lane's value
            // unchanged; a copy anywhere else gives -1.
            if (lanes[i] == x) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace

TEST_F(Spawning, SameDirectionTrafficDrawsTemplatesAndLanesAsTheTableSays) {
    // Both modes are on because the one-way spawner and the same-direction spawner are opened by
    // different ones.
    record().single = true;
    record().twoway = true;
    struct Case {
        Spawner spawn;
        std::set<int> lanes;
    };
    for (Case c : {Case{oneWay, {0, 1, 2}}, Case{sameDirection, {2}}}) {
        std::set<int> templatesSeen;
        std::set<int> lanesSeen;
        for (auto& [name, places] : copiesAfter(600, c.spawn)) {
            // "vehicle " is eight characters long, so the rest of the name is the template's
            // index.
            templatesSeen.insert(std::stoi(name.substr(8)));
            for (Vec3 p : places) {
                lanesSeen.insert(laneOf(p.x));
                EXPECT_FLOAT_EQ(p.z, 1530.0f);
                EXPECT_FLOAT_EQ(p.y, 0.0f);
            }
        }
        EXPECT_EQ(lanesSeen, c.lanes);
        EXPECT_FALSE(templatesSeen.contains(0));
        // 19 templates without index 0 leave 18, and 600 calls are enough to see them all.
        EXPECT_EQ(templatesSeen.size(), 18u);
    }
}

TEST_F(Spawning, OncomingTrafficUsesTheFirstTenTemplatesTheFirstLaneAndFacesTheRider) {
    record().twoway = true;
    std::set<float> distances;
    for (auto& [name, places] : copiesAfter(300, oncoming)) {
        const int n = std::stoi(name.substr(8));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 10);
        for (Vec3 p : places) {
            if (p.z == templateZ) continue;  // a repeated place, left where the template put it
            EXPECT_EQ(laneOf(p.x), 0);
            distances.insert(p.z - 1000.0f);
        }
    }
    // The three distances are 100 apart, so a place can soon come up twice in a row; such copies
    // were passed over above.
    EXPECT_EQ(distances, (std::set<float>{1700.0f, 1800.0f, 1900.0f}));
    bool facing = false;
    for (GameObject* o : runtime->objects()) {
        if (o->name().starts_with("vehicle ") && o->transform().position().z != templateZ) {
            facing = std::abs(o->transform().eulerAngles().y - 180.0f) < 0.01f;
            break;
        }
    }
    EXPECT_TRUE(facing);
}

TEST_F(Spawning, RepeatedIndexSkipsAndRepeatedPlaceLogsAndStays) {
    record().single = true;
    record().twoway = true;
    // A draw equal to the last index is drawn again; a second equal draw makes nothing.
    int skipped = 0;
    std::string last;
    // With 18 templates drawn evenly, two repeats in a row come about once in 18 * 18 = 324 calls,
    // so 3000 calls give roughly nine skips. One call per pass lets a copy be compared with the
    // one made before it, across skips too.
    for (int i = 0; i < 3000; ++i) {
        const int before = race->lastRandom;
        auto made = copiesAfter(1, oneWay);
        if (made.empty()) {
            ++skipped;
            // A skipped call must leave the remembered index alone.
            EXPECT_EQ(race->lastRandom, before);
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NE(made.begin()->first, last);
        last = made.begin()->first;
    }
    EXPECT_GT(skipped, 0);

    // A standing bike and a repeated distance: "fucked", and the copy stays put.
    race->trafficCars = markers("vehicle ", 19);
    log().clear();
    int stayed = 0;
    // Stops at the first copy left in place, so the log must hold its line exactly once.
    for (int i = 0; i < 40 && stayed == 0; ++i) {
        for (auto& [name, places] : copiesAfter(1, oncoming)) {
            for (Vec3 p : places) stayed += p.z == templateZ ? 1 : 0;
        }
    }
    EXPECT_EQ(stayed, 1);
    EXPECT_EQ(log().count("fucked"), 1);
}

TEST_F(Spawning, ModeConditionsGateTheSpawners) {
    struct Case {
        Spawner spawn;
        const char* line;
    };
    // No mode is set in this ride, so the spawners must return before they create a copy or write
    // their line.
    for (Case c : {Case{oneWay, "singleeeeeeeeeee"}, Case{freeRide, "fre trail mode"}, Case{sameDirection, "multiple"},
                   Case{oncoming, "multiple"}}) {
        log().clear();
        EXPECT_TRUE(copiesAfter(5, c.spawn).empty());
        EXPECT_EQ(log().count(c.line), 0);
    }
    // Heavy traffic brings one-way traffic into any ride.
    record().trafficdensity = 61.0f;
    EXPECT_FALSE(copiesAfter(5, oneWay).empty());
    // The line is written in each of the five calls, even if a repeated draw leaves one without a
    // vehicle.
    EXPECT_GE(log().count("singleeeeeeeeeee"), 5);
}

TEST_F(Spawning, CoinsAndPowerUpsLandInTheirRanges) {
    std::set<int> coinXs;
    for (auto& [name, places] : copiesAfter(400, coins)) {
        EXPECT_NE(name, "coins 2") << "the last template is never drawn";
        for (Vec3 p : places) {
            coinXs.insert(static_cast<int>(p.x));
            EXPECT_EQ(p.y, 3.0f);
            EXPECT_EQ(p.z, 1180.0f);
        }
    }
    // Coins fall on whole x positions, and 400 calls are expected to reach both ends, -8 and 5.
    EXPECT_EQ(*coinXs.begin(), -8);
    EXPECT_EQ(*coinXs.rbegin(), 5);
    std::set<int> powerXs;
    std::set<float> powerZs;
    for (auto& [name, places] : copiesAfter(400, powerUps)) {
        // As with the coins, the last template is left out, so of two only the first appears.
        EXPECT_EQ(name, "power 0");
        for (Vec3 p : places) {
            powerXs.insert(static_cast<int>(p.x));
            powerZs.insert(p.z - 1000.0f);
            EXPECT_EQ(p.y, 5.0f);
        }
    }
    EXPECT_EQ(*powerXs.begin(), -5);
    EXPECT_EQ(*powerXs.rbegin(), 4);
    EXPECT_EQ(*powerZs.begin(), 410.0f);
    EXPECT_EQ(*powerZs.rbegin(), 490.0f);
    // Steps of ten from 410 to 490 give (490 - 410) / 10 + 1 = 9 distances.
    EXPECT_EQ(powerZs.size(), 9u);
}

TEST_F(Spawning, TheRaceSceneStartsTheCoinsAtOnceAndThenEveryTwoSeconds) {
    // The scene started the schedule as it built the race; the markers stand
    // in for the coin templates from the first frame on.
    int coinsSeen = 0;
    // The loop variable hides the fixture's frame length, hence the qualified name. 6.1 s are 366
    // frames, a little more than the call at 6 s needs. SetUp has already run the first frame, so
    // the call made at once is not counted.
    for (int frame = 0; frame < static_cast<int>(std::lround(6.1 / RaceFixture::frame)); ++frame) {
        const std::size_t before = runtime->objectCount();
        tick();
        const auto all = runtime->objects();
        for (std::size_t i = before; i < all.size(); ++i) coinsSeen += all[i]->name().rfind("coins ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(coinsSeen, 3) << "at 2, 4 and 6 s";
}

}  // namespace motolane::testing
