#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/race/RaceGeometry.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "game/traffic/raycasttrest.h"
#include "game/traffic/trafficCar.h"
#include "scenes/BikeFactory.h"
#include "scenes/RaceScene.h"
#include "scenes/RoadFactory.h"
#include "scenes/VehicleFactory.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// The horn's part of the race scene, from the game's own factories: the road,
// the placeholder "empty", a bike with its lane-change driver, and vehicles
// from the traffic templates placed where a test wants them. The bike stands
// still (a plain stand-in body), so a test chooses who is ahead of it.
class LaneScene : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;
    static constexpr std::array<float, 4> lane = RaceGeometry::lanes;
    static constexpr float bikeZ = -1250.0f;

    std::unique_ptr<SessionServices> session;
    GameState* state = nullptr;
    std::unique_ptr<Runtime> runtime;
    std::vector<Template> templates = VehicleFactory::build();
    GameObject* bike = nullptr;
    raycasttrest* driver = nullptr;

    void SetUp() override { fresh(lane[1], 7); }

    // A new scene and game state, the bike in the lane at x.
    void fresh(float bikeX, std::uint64_t seed) {
        runtime.reset();
        session = std::make_unique<SessionServices>(seed);
        state = &session->state;
        runtime = std::make_unique<Runtime>();
        session->handTo(*runtime);
        RoadFactory::build(*runtime);
        RaceScene::placeholder(*runtime);
        placeBike(bikeX);
        // Past the driver's first periodic reset (1 s after its start), which
        // would cut a glide short; the next one is 10 s later.
        runFor(1.1);
    }
    void TearDown() override { runtime.reset(); }

    void placeBike(float x) {
        GameObject& b = runtime->createObject("small_truck");
        b.setTag(Tag::Player);
        b.transform().setPosition({x, 0.0f, bikeZ});
        b.addComponent<Rigidbody>().isKinematic = true;
        b.addComponent<BoxCollider>(Vec3{2.0f, 4.5f, 5.0f}, Vec3{0.0f, 2.25f, 0.0f});
        driver = BikeFactory::hornDriver(b).getComponent<raycasttrest>();
        bike = &b;
    }

    // A stopped vehicle of template kind (a car unless told) at x, ahead of the bike by dz.
    GameObject& vehicle(float x, float dz, bool oncoming = false, int kind = 1) {
        const Quat facing = oncoming ? Quat::fromEuler(0.0f, 180.0f, 0.0f) : Quat::identity();
        GameObject& v = runtime->instantiate(templates[static_cast<std::size_t>(kind)], {x, 0.0f, bikeZ + dz}, facing);
        v.getComponent<trafficCar>()->StopCar();
        return v;
    }

    void tick() { runtime->tick(frame); }
    void runFor(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) tick();
    }
    void honk() { state->lanes.carhorns = true; }
    void runUntil(double gameSeconds) {
        while (runtime->preciseTime() + frame * 0.5 < gameSeconds) tick();
    }

    static float x(const GameObject& v) { return v.transform().position().x; }
    static bool blinking(const GameObject& v, const char* side) {
        const auto* player = v.findChild(side)->getComponent<AnimationPlayer>();
        return player->isPlaying();
    }
    static bool lit(const GameObject& v, const char* side) {
        return v.findChild(side)->getComponent<Sprite>()->shown();
    }
    int logged(const std::string& line) const {
        int n = 0;
        for (const std::string& l : session->log.lines()) n += l == line ? 1 : 0;
        return n;
    }
};

}  // namespace motolane::testing
