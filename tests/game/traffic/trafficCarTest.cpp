/*
 * Runs traffic vehicles in a bare runtime at 50 frames a second and checks how they drive, stop,
 * collide and get removed. The fixture assembles vehicles and a bike from components, the tests
 * tick the runtime, and the results are read from transforms, the captured log and the shared bike
 * statics. Where a vehicle may be destroyed, the test keeps a handle instead of a reference,
 * because the handle turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/SceneNames.h"
#include "game/traffic/trafficCar.h"
#include "tests/support/SessionServices.h"

namespace motolane {

namespace {

class TrafficCar : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 50;  // one physics step per frame
    // Declared before the runtime and so destroyed after it, which keeps the services alive as
    // long as their user. The two references below point into it and need it built first.
    motolane::testing::SessionServices session;
    CapturingLogSink& log = session.log;
    BikeStatics& bikeStatics = session.state.bike;
    Runtime runtime;

    void SetUp() override { session.handTo(runtime); }

    trafficCar& vehicle(Vec3 at, float speed, float yaw = 0.0f, const char* tag = "trafficCar") {
        GameObject& car = runtime.createObject("car");
        car.setTag(tag);
        car.transform().setPosition(at);
        car.transform().setEulerAngles({0.0f, yaw, 0.0f});
        car.addComponent<Rigidbody>().isKinematic = true;
        car.addComponent<BoxCollider>(Vec3{4.0f, 3.0f, 9.0f}, Vec3{0.0f, 1.5f, 0.0f});
        car.addComponent<Renderer>().localBounds = {{0.0f, 1.5f, 0.0f}, {4.0f, 3.0f, 9.0f}};
        auto& driver = car.addComponent<trafficCar>();
        driver.speed = speed;
        driver.wheelTurnSpeed = 100.0f;
        GameObject& wheel = runtime.createObject("wheel", &car);
        driver.wheelObjs = {&wheel.transform()};
        return driver;
    }

    playerBIKEControl& bike(Vec3 at) {
        GameObject& bike = runtime.createObject("small_truck");
        bike.setTag(Tag::Player);
        bike.transform().setPosition(at);
        bike.addComponent<Rigidbody>();
        bike.addComponent<BoxCollider>(Vec3{2.0f, 4.5f, 5.0f}, Vec3{0.0f, 2.25f, 0.0f});
        auto& control = bike.addComponent<playerBIKEControl>();
        control.carSpeed = 6.0f;
        control.setEnabled(false);
        return control;
    }

    void runFor(double seconds) {
        // Rounded, because a quotient such as 0.3 / 0.02 can come out just under 15, and a plain
        // cast would then drop a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) runtime.tick(frame);
    }
};

}  // namespace

TEST_F(TrafficCar, DrivesAlongItsOwnForwardAxisAndStopsOnTheMessage) {
    trafficCar& ahead = vehicle({0.0f, 0.0f, 100.0f}, 30.0f);
    trafficCar& oncoming = vehicle({-18.94f, 0.0f, 400.0f}, 30.0f, 180.0f);
    runFor(1.0);
    EXPECT_NEAR(ahead.transform().position().z, 130.0f, 1e-3f);
    EXPECT_NEAR(oncoming.transform().position().z, 370.0f, 1e-3f);
    // 2 x 100 degrees per second about the wheel's own x axis, 1 s: 200 degrees.
    EXPECT_NEAR(ahead.wheelObjs[0]->localRotation().w, std::cos(200.0f * 3.14159265f / 360.0f), 1e-3f);

    ahead.gameObject().sendMessage("StopCar");
    const Vec3 stoppedAt = ahead.transform().position();
    const Quat wheelAt = ahead.wheelObjs[0]->localRotation();
    runFor(1.0);
    EXPECT_EQ(ahead.transform().position(), stoppedAt);
    EXPECT_EQ(ahead.wheelObjs[0]->localRotation(), wheelAt);
}

TEST_F(TrafficCar, TwoVehiclesThatTouchAreBothRemovedAtTheEndOfTheFrame) {
    auto first = vehicle({0.0f, 0.0f, 100.0f}, 0.0f).gameObject().handle();
    auto second = vehicle({0.0f, 0.0f, 111.0f}, 0.0f).gameObject().handle();
    // The one behind drives into the one ahead.
    first->getComponent<trafficCar>()->speed = 100.0f;
    // Centres 11 apart and boxes 9 long leave a gap of 2, which 100 units per second closes in one
    // 0.02 s frame; the rest of the 5 frames leave room for the overlap and the removal.
    runFor(0.1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(log.count("speed nomalized"), 2);
    EXPECT_EQ(log.count("collosion car destroyed"), 2);
}

TEST_F(TrafficCar, HittingTheBikeStopsItAndGoesAfterAFewTenthsOfASecond) {
    playerBIKEControl& rider = bike({0.0f, 0.0f, 100.0f});
    auto car = vehicle({0.0f, 0.0f, 95.0f}, 100.0f).gameObject().handle();
    // The car's front at 95 + 4.5 = 99.5 already lies past the bike's rear at 100 - 2.5 = 97.5, so
    // one frame is enough for the hit.
    runtime.tick(frame);
    EXPECT_EQ(rider.carSpeed, 0.0f);
    EXPECT_TRUE(bikeStatics.carcrashtime);
    runFor(0.3);
    EXPECT_TRUE(car);
    runFor(0.2);
    EXPECT_FALSE(car);
}

TEST_F(TrafficCar, OnlyVehiclesBehindTheRiderGoWhenTheyLeaveTheView) {
    GameObject& eye = runtime.createObject("Camera");
    eye.transform().setPosition({0.0f, 20.0f, 0.0f});
    auto& camera = eye.addComponent<Camera>();
    camera.farClip = 500.0f;
    auto behind = vehicle({0.0f, 0.0f, 60.0f}, -100.0f).gameObject().handle();
    auto level = vehicle({12.0f, 0.0f, 60.0f}, 0.0f).gameObject().handle();
    auto ahead = vehicle({0.0f, 0.0f, 300.0f}, 400.0f).gameObject().handle();
    runtime.tick(frame);
    // The first leaves the view behind the rider, the third beyond the far plane.
    bikeStatics.thisPosition = {0.0f, 0.0f, 60.0f};
    level->getComponent<Renderer>()->setEnabled(false);
    runFor(1.0);
    EXPECT_EQ(log.count("traffic is invisible"), 3);
    EXPECT_TRUE(behind);
    runFor(0.5);
    EXPECT_FALSE(behind);
    EXPECT_TRUE(level);
    EXPECT_TRUE(ahead);
}

}  // namespace motolane
