#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ControlTable.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/ScriptedInput.h"
#include "game/race/GamePlayController.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/SceneNames.h"
#include "game/traffic/trafficCar.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "tests/render/MesaDrivers.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

GamePlayController* raceOf(Runtime& runtime) {
    for (GameObject* o : runtime.objects()) {
        if (auto* g = o->getComponent<GamePlayController>()) return g;
    }
    return nullptr;
}

Vec3 riderAt(Runtime& runtime) { return raceOf(runtime)->playerObj->transform().position(); }

// One picture of a ride: what to do to the ride as it goes, the moment that
// matters (the first frame after which `happened` holds) and how long after it
// the picture is taken.
struct Scene {
    Scene(const char* name, const char* kind = "timetrail") : file(name), mode(kind) {}
    const char* file;
    const char* mode;
    const char* location = "grass";
    std::function<void(Runtime&, ScriptedInput&, double)> direct;
    std::function<bool(Runtime&)> happened;
    double after = 0.0;
};

// One session of the ride, headless or through the desktop's screenshot path.
struct Ride : motolane::testing::HeadlessRace {
    explicit Ride(const Scene& scene) { start(scene.mode, scene.location); }
};

double momentOf(const Scene& scene) {
    if (!scene.happened) return 0.0;
    Ride ride(scene);
    double played = 0.0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        scene.direct(ride.runtime, ride.input, played);
        ride.runtime.tick(1.0 / 60.0);
        played += 1.0 / 60.0;
        if (scene.happened(ride.runtime)) return played;
    }
    ADD_FAILURE() << scene.file << ": the moment never came";
    return 0.0;
}

void take(const Scene& scene, const std::filesystem::path& directory) {
    // The directions keep their own state (what they did already): a fresh copy for each run.
    auto direct = scene.direct;
    const double moment = momentOf(scene);
    Ride ride(scene);
    DesktopOptions options;
    options.controls = controlTable();
    options.samples = 0;
    options.screenshotPath = (directory / scene.file).string();
    options.screenshotSeconds = moment + scene.after;
    options.beforeFrame = [&](double played) { direct(ride.runtime, ride.input, played); };
    ASSERT_EQ(DesktopApp::run(ride.runtime, options).exitCode, 0) << scene.file;
    EXPECT_FALSE(PngFile::read(*options.screenshotPath).rgba.empty()) << scene.file;
}

// Rides on from 0.3 s with the throttle held, steered to one side from 1 s on,
// in the given view.
std::function<void(Runtime&, ScriptedInput&, double)> steered(int view, float tilt) {
    return
        [view, tilt, pressed = false, viewed = false](Runtime& runtime, ScriptedInput& input, double played) mutable {
            if (!pressed && played >= 0.3) pressed = input.pressControl(ButtonName::throttle);
            if (!viewed && played >= 0.2) {
                for (int i = 0; i < view; ++i) raceOf(runtime)->bikeScript->ChangeCamera();
                viewed = true;
            }
            if (played >= 1.0) input.setAccelerationX(tilt);
        };
}

// Places a copy of a scene template ahead of the bike once, at 1 s; `copy`
// then names it.
std::function<void(Runtime&, ScriptedInput&, double)> placed(std::function<const Template&(GamePlayController&)> which,
                                                             Vec3 offset, float speed = -1.0f,
                                                             std::shared_ptr<Handle<GameObject>> copied = {}) {
    return [which, offset, speed, copied, done = false](Runtime& runtime, ScriptedInput&, double played) mutable {
        if (done || played < 1.0) return;
        done = true;
        GameObject& copy = runtime.instantiate(which(*raceOf(runtime)), riderAt(runtime) + offset, Quat::identity());
        if (copied) *copied = copy.handle();
        if (auto* car = copy.getComponent<trafficCar>(); car != nullptr && speed >= 0.0f) car->speed = speed;
    };
}

bool crashed(Runtime& runtime) {
    auto* race = raceOf(runtime);
    return race->playerObj->getComponent<playerBIKEControl>()->gameover;
}

}  // namespace

// The pictures of docs/: set MOTOLANE_DOCS_PICTURES to the folder to write them to.
TEST(DocsPictures, TheRideAsTheReadmeShowsIt) {
    const char* docs = std::getenv("MOTOLANE_DOCS_PICTURES");
    if (docs == nullptr) GTEST_SKIP() << "MOTOLANE_DOCS_PICTURES is not set";
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    const std::filesystem::path directory(docs);
    std::vector<Scene> scenes;
    const char* views[] = {"high", "low", "far"};
    const std::pair<const char*, float> sides[] = {{"left", -1.0f}, {"middle", 0.0f}, {"right", 1.0f}};
    static std::vector<std::string> names;
    names.reserve(9);
    for (int view = 0; view < 3; ++view) {
        for (const auto& [side, tilt] : sides) {
            names.push_back(std::string("view-") + views[view] + "-" + side + ".png");
            Scene scene(names.back().c_str());
            scene.direct = steered(view, tilt);
            scene.after = 3.0;
            scenes.push_back(scene);
        }
    }
    for (const auto& [file, after] : {std::pair{"crash-0.3s.png", 0.3}, std::pair{"crash-1.5s.png", 1.5}}) {
        Scene crash(file, "single");
        crash.direct = placed([](GamePlayController& r) -> const Template& { return r.trafficCars[3]; },
                              {0.0f, 0.0f, 40.0f}, 0.0f);
        crash.happened = crashed;
        crash.after = after;
        scenes.push_back(crash);
    }
    Scene coin("coin.png");
    auto line = std::make_shared<Handle<GameObject>>();
    coin.direct = placed([](GamePlayController& r) -> const Template& { return r.coinsParent[1]; }, {0.0f, 3.0f, 30.0f},
                         -1.0f, line);
    // The third coin of the line has just been taken.
    coin.happened = [line](Runtime&) {
        GameObject* group = line->get();
        if (group == nullptr || group->children().size() < 3) return false;
        // The coin's model is its child; the coin itself carries the flash.
        const GameObject* third = group->children()[2];
        return !third->children().empty() && !third->children().front()->getComponent<Renderer>()->enabled();
    };
    coin.after = 0.1;
    scenes.push_back(coin);
    Scene boost("boost.png");
    boost.direct =
        placed([](GamePlayController& r) -> const Template& { return r.powerPickups[1]; }, {0.0f, 5.0f, 30.0f});
    boost.happened = [](Runtime& runtime) {
        return raceOf(runtime)->playerObj->getComponent<playerBIKEControl>()->usingNitrous();
    };
    boost.after = 0.8;
    scenes.push_back(boost);
    Scene closeCall("closecall.png", "single");
    closeCall.direct =
        placed([](GamePlayController& r) -> const Template& { return r.trafficCars[2]; }, {-5.5f, 0.0f, 40.0f}, 15.0f);
    closeCall.happened = [](Runtime& runtime) { return raceOf(runtime)->closeCalltext->activeSelf(); };
    closeCall.after = 0.15;
    scenes.push_back(closeCall);
    for (const Scene& scene : scenes) take(scene, directory);
}
