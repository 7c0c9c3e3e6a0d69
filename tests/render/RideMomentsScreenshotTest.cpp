#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "game/race/GamePlayController.h"
#include "game/rider/playerBIKEControl.h"
#include "game/traffic/trafficCar.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

using Direction = std::function<void(Runtime&, ScriptedInput&, double)>;

GamePlayController* raceOf(Runtime& runtime) {
    for (GameObject* o : runtime.objects()) {
        if (auto* g = o->getComponent<GamePlayController>()) return g;
    }
    return nullptr;
}

playerBIKEControl* bikeOf(Runtime& runtime) { return raceOf(runtime)->playerObj->getComponent<playerBIKEControl>(); }

// One picture of a ride: what is done to the ride as it goes, the moment that
// matters (the first frame after which `happened` holds), how long after it
// the picture is taken, and what is changed in the picture alone from the
// moment on (to tell one part's pixels from the rest).
struct Moment {
    std::string file;
    const char* mode = "single";
    const char* location = "grass";
    Direction direct = [](Runtime&, ScriptedInput&, double) {};
    std::function<bool(Runtime&)> happened;
    double after = 0.0;
    std::function<void(Runtime&)> dress;
    int width = 1280;
    int height = 720;
};

struct Ride : motolane::testing::HeadlessRace {
    explicit Ride(const Moment& moment) { start(moment.mode, moment.location); }
};

double momentOf(const Moment& moment) {
    if (!moment.happened) return 0.0;
    Ride ride(moment);
    auto direct = moment.direct;
    double played = 0.0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        direct(ride.runtime, ride.input, played);
        ride.runtime.tick(1.0 / 60.0);
        played += 1.0 / 60.0;
        if (moment.happened(ride.runtime)) return played;
    }
    ADD_FAILURE() << moment.file << ": the moment never came";
    return 0.0;
}

PngFile::Image shoot(const Moment& moment, const std::filesystem::path& directory) {
    const double at = momentOf(moment);
    auto direct = moment.direct;
    Ride ride(moment);
    DesktopOptions options;
    options.samples = 0;
    options.width = moment.width;
    options.height = moment.height;
    options.screenshotPath = (directory / moment.file).string();
    options.screenshotSeconds = at + moment.after;
    options.beforeFrame = [&](double played) {
        direct(ride.runtime, ride.input, played);
        if (moment.dress && played >= at) moment.dress(ride.runtime);
    };
    EXPECT_EQ(DesktopApp::run(ride.runtime, options).exitCode, 0) << moment.file;
    return PngFile::read(*options.screenshotPath);
}

// Throttle held from 0.3 s; at 1 s a copy of a traffic template is put ahead
// of the bike, at the given offset and speed (negative: its own).
Direction vehicleAhead(int which, Vec3 offset, float speed) {
    return [which, offset, speed, pressed = false, done = false](Runtime& runtime, ScriptedInput& input,
                                                                double played) mutable {
        if (!pressed && played >= 0.3) pressed = input.pressControl("throttle");
        if (done || played < 1.0) return;
        done = true;
        GamePlayController& race = *raceOf(runtime);
        GameObject& copy = runtime.instantiate(race.trafficCars[static_cast<std::size_t>(which)],
                                               race.playerObj->transform().position() + offset, Quat::identity());
        if (auto* car = copy.getComponent<trafficCar>(); car != nullptr && speed >= 0.0f) car->speed = speed;
    };
}

bool crashed(Runtime& runtime) { return bikeOf(runtime)->gameover; }

Moment crash(double after) {
    Moment m;
    m.file = "crash-" + std::to_string(after).substr(0, 3) + "s.png";
    m.direct = vehicleAhead(3, {0.0f, 0.0f, 40.0f}, 0.0f);
    m.happened = crashed;
    m.after = after;
    return m;
}

// Hides the renderers of the ride's bike objects with this name, in the picture only.
std::function<void(Runtime&)> hiding(const char* name) {
    return [name](Runtime& runtime) {
        for (GameObject* o : runtime.objects()) {
            if (o->name() != name || !o->activeInHierarchy()) continue;
            if (auto* r = o->getComponent<Renderer>()) r->setEnabled(false);
        }
    };
}

// The box (in pixels) around the pixels that differ between two pictures.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    std::size_t pixels = 0;
    bool overlaps(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
};

Box differing(const PngFile::Image& a, const PngFile::Image& b) {
    Box box;
    for (int y = 0; y < static_cast<int>(a.height); ++y) {
        for (int x = 0; x < static_cast<int>(a.width); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + static_cast<std::size_t>(x)) * 4;
            const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                          std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
            if (d <= 60) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.pixels;
        }
    }
    return box;
}

}  // namespace

class RideMomentsScreenshotTest : public motolane::testing::ScreenshotFixture {};

// A second after the crash the rider lies on the road ahead, apart from the
// bike: the pixels only the rider's part makes and those only the bike's part
// makes are in boxes that do not meet.
TEST_F(RideMomentsScreenshotTest, TheRiderIsApartFromTheBikeASecondAfterTheCrash) {
    Moment whole = crash(1.0);
    const PngFile::Image all = shoot(whole, directory);
    Moment noRider = whole;
    noRider.file = "no-rider.png";
    noRider.dress = hiding("rider");
    Moment noBike = whole;
    noBike.file = "no-bike.png";
    noBike.dress = hiding("chassis");
    const Box rider = differing(all, shoot(noRider, directory));
    const Box bike = differing(all, shoot(noBike, directory));
    ASSERT_GT(rider.pixels, 30u);
    ASSERT_GT(bike.pixels, 30u);
    EXPECT_FALSE(rider.overlaps(bike)) << "rider " << rider.left << "," << rider.top << "-" << rider.right << ","
                                       << rider.bottom << " bike " << bike.left << "," << bike.top << "-" << bike.right
                                       << "," << bike.bottom;
    // Thrown ahead: higher in the picture than the bike.
    EXPECT_LT(rider.bottom, bike.bottom);
}

// The pictures of docs/: set MOTOLANE_DOCS_PICTURES to the folder to write them to.
TEST(RideMomentsPictures, TheMomentsAsTheReadmeShowsThem) {
    const char* docs = std::getenv("MOTOLANE_DOCS_PICTURES");
    if (docs == nullptr) GTEST_SKIP() << "MOTOLANE_DOCS_PICTURES is not set";
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    const std::filesystem::path directory(docs);
    for (double after : {0.1, 0.5, 1.0, 2.0}) shoot(crash(after), directory);
}
