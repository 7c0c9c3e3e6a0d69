/*
 * Takes pictures of chosen moments in scripted rides, then measures their pixels or writes them
 * out for the docs. A Moment describes one picture: shoot has momentOf play the ride without a
 * window to learn when the awaited event comes, then plays a new ride from the start and saves the
 * picture at that time plus a delay. To find the pixels one object makes, a test shoots the same
 * Moment again with that object hidden and compares both pictures through differing. All this
 * rests on a ride playing out alike on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ControlTable.h"
#include "engine/ads/HouseAdScreen.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Runtime.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dial.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/race/GamePlayController.h"
#include "game/rider/PickupEffects.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "game/traffic/raycasttrest.h"
#include "game/traffic/trafficCar.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "scenes/HouseAdCards.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

using Direction = std::function<void(Runtime&, ScriptedInput&, double)>;

// Searches the runtime's objects on each call, so the pointer is fresh even if the scene was built
// anew. It is null when no object carries the controller, and the helpers below use the result
// unchecked: call them only while a race is loaded.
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
    // Called before each frame with the seconds played so far. A Direction keeps its progress in
    // its own captured flags, so whoever plays a ride must call a copy and leave this one unused.
    Direction direct = [](Runtime&, ScriptedInput&, double) {};
    // Left empty, the moment is the start of the ride: `after` then counts from 0 s and `dress`
    // applies from the first frame.
    std::function<bool(Runtime&)> happened;
    double after = 0.0;
    // Runs again before each frame from the moment on, so it must bear being repeated. The timing
    // run in momentOf leaves it out, so it cannot shift the moment.
    std::function<void(Runtime&)> dress;
    int width = 1280;
    int height = 720;
    bool withAds = false;
    // Reads the ride as the picture was taken.
    std::function<void(Runtime&)> inspect;
};

// The house ads and a device on line, for the double reward's video; a base
// of their own, so they outlive the runtime that was handed them.
struct AdServices {
    HeadlessDeviceServices device;
    HouseAds ads{HouseAdCards::all(), AdsManager::placementCount};
};

// Bases are built in the order listed and destroyed in reverse, so AdServices has to stay first:
// the device and the ads then exist before the race's runtime and are still there while it is torn
// down.
struct Ride : AdServices, motolane::testing::HeadlessRace {
    explicit Ride(const Moment& moment) {
        if (moment.withAds) {
            // The device and the ads are handed over before start() loads the race, so they are in
            // place from the race's first frame.
            runtime.services().wire({.device = &device});
            ads.attach(runtime);
        }
        start(moment.mode, moment.location);
    }
};

// Plays the whole ride without drawing and returns the seconds played, counting the tick after
// which `happened` first held: if that is the 120th tick, the result is 2.0.
double momentOf(const Moment& moment) {
    if (!moment.happened) return 0.0;
    Ride ride(moment);
    // A copy, so its flags begin unset here and the Moment can be played again by shoot.
    auto direct = moment.direct;
    double played = 0.0;
    // Gives up after 5400 ticks, which is 90 s of ride. The test is then marked as failed, but the
    // 0.0 returned still lets shoot go on and take a picture.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        direct(ride.runtime, ride.input, played);
        ride.runtime.tick(1.0 / 60.0);
        played += 1.0 / 60.0;
        if (moment.happened(ride.runtime)) return played;
    }
    ADD_FAILURE() << moment.file << ": the moment never came";
    return 0.0;
}

// Plays the ride twice, once for the time and once for the picture, each with its own Ride and its
// own copy of the direction. Moments shot into one directory need different file names, or the
// later picture replaces the earlier.
PngFile::Image shoot(const Moment& moment, const std::filesystem::path& directory) {
    const double at = momentOf(moment);
    auto direct = moment.direct;
    Ride ride(moment);
    DesktopOptions options;
    options.controls = controlTable();
    options.samples = 0;
    options.width = moment.width;
    options.height = moment.height;
    options.screenshotPath = (directory / moment.file).string();
    options.screenshotSeconds = at + moment.after;
    options.beforeFrame = [&](double played) {
        // The direction goes first, so that what `dress` changes has the last word before the
        // frame is drawn.
        direct(ride.runtime, ride.input, played);
        if (moment.dress && played >= at) moment.dress(ride.runtime);
    };
    EXPECT_EQ(DesktopApp::run(ride.runtime, options).exitCode, 0) << moment.file;
    // The ride still exists here, in the state the run left it in. Anything `inspect` wants to
    // keep has to be copied out, since the ride ends with this function.
    if (moment.inspect) moment.inspect(ride.runtime);
    return PngFile::read(*options.screenshotPath);
}

// Throttle held from 0.3 s; at 1 s a copy of a traffic template is put ahead
// of the bike, at the given offset and speed (negative: its own).
Direction vehicleAhead(int which, Vec3 offset, float speed) {
    // The captured flags make each step happen once. `pressed` takes the result of pressControl,
    // so the press is tried again on later frames until it succeeds; `done` is set before the copy
    // is made, so a single vehicle appears.
    return [which, offset, speed, pressed = false, done = false](Runtime& runtime, ScriptedInput& input,
                                                                 double played) mutable {
        if (!pressed && played >= 0.3) pressed = input.pressControl(ButtonName::throttle);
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
    // to_string gives six decimals and the first three characters are kept: 0.5 becomes "0.500000"
    // and then "0.5". That suits delays below 10 s; 10.0 would be cut to "10.".
    m.file = "crash-" + std::to_string(after).substr(0, 3) + "s.png";
    // Speed 0 makes the vehicle an obstacle standing straight ahead, 40 from where the bike is at
    // 1 s.
    m.direct = vehicleAhead(3, {0.0f, 0.0f, 40.0f}, 0.0f);
    m.happened = crashed;
    m.after = after;
    return m;
}

float shownSpeed(Runtime& runtime) { return gameState(runtime).race.speed; }

// Throttle held from 0.3 s until the shown speed reaches `speed`, then let go.
Direction speedUpTo(float speed) {
    // Both flags latch, so the throttle is not pressed again if the speed falls below the target
    // after it was let go.
    return [speed, pressed = false, released = false](Runtime& runtime, ScriptedInput& input, double played) mutable {
        if (!pressed && played >= 0.3) pressed = input.pressControl(ButtonName::throttle);
        if (pressed && !released && shownSpeed(runtime) >= speed) released = input.releaseControl(ButtonName::throttle);
    };
}

Moment dialAt(float speed) {
    Moment m;
    m.file = "dial-" + std::to_string(static_cast<int>(speed)) + ".png";
    m.mode = "timetrail";
    // At 40 or below the throttle is left alone, and the bike has to show that speed by itself.
    m.direct = speed > 40.0f ? speedUpTo(speed) : Direction([](Runtime&, ScriptedInput&, double) {});
    // Half a unit of slack lets a speed just short of the target count: for 150 the moment comes
    // at 149.5. The 1.5 s wait keeps a low target from being met in the ride's first frames.
    m.happened = [speed](Runtime& runtime) { return runtime.time() > 1.5f && shownSpeed(runtime) >= speed - 0.5f; };
    m.after = 0.05;
    return m;
}

Moment closeCall() {
    Moment m;
    m.file = "closecall-popup.png";
    // Set 5.5 to the side and moving at 15, so the bike comes past the vehicle instead of running
    // into it as in crash().
    m.direct = vehicleAhead(2, {-5.5f, 0.0f, 40.0f}, 15.0f);
    m.happened = [](Runtime& runtime) { return raceOf(runtime)->closeCalltext->activeSelf(); };
    m.after = 0.2;
    return m;
}

const raycasttrest* hornDriver(Runtime& runtime) {
    return raceOf(runtime)->playerObj->getComponentInChildren<raycasttrest>();
}

// A car ahead in the bike's lane, honked at 1.5 s until it decides to move.
Moment hornResting() {
    Moment m;
    m.file = "horn-resting.png";
    m.mode = "timetrail";
    // The vehicle keeps its own speed, as -1 leaves it unset. The horn goes down at 1.1 s, after
    // the vehicle was placed at 1 s, and is let go from 1.4 s on; the release is simply repeated
    // on the frames that follow.
    m.direct = [ahead = vehicleAhead(1, {0.0f, 0.0f, 70.0f}, -1.0f), honked = false](
                   Runtime& runtime, ScriptedInput& input, double played) mutable {
        ahead(runtime, input, played);
        if (!honked && played >= 1.1) honked = input.pressControl(ButtonName::horn);
        if (honked && played >= 1.4) input.releaseControl(ButtonName::horn);
    };
    m.happened = [](Runtime& runtime) { return hornDriver(runtime)->statecheckerBoss; };
    m.after = 0.5;
    return m;
}

Moment hornReady() {
    // Borrows the mode from hornResting but replaces its direction, so no car is placed and no
    // horn pressed. With `happened` cleared the picture is taken 3 s into the ride.
    Moment m = hornResting();
    m.file = "horn-ready.png";
    m.direct = speedUpTo(80.0f);
    m.happened = nullptr;
    m.after = 3.0;
    return m;
}

// `which` is an index into the race's powerPickups, and `running` must tell when that same
// pickup's effect is on. The pickup is placed once, 30 ahead and 5 up, and the held throttle
// carries the bike to it.
Moment pickup(const char* file, int which, std::function<bool(const PickupEffects&)> running) {
    Moment m;
    m.file = file;
    m.mode = "timetrail";
    m.direct = [which, pressed = false, done = false](Runtime& runtime, ScriptedInput& input, double played) mutable {
        if (!pressed && played >= 0.3) pressed = input.pressControl(ButtonName::throttle);
        if (done || played < 1.0) return;
        done = true;
        GamePlayController& race = *raceOf(runtime);
        runtime.instantiate(race.powerPickups[static_cast<std::size_t>(which)],
                            race.playerObj->transform().position() + Vec3{0.0f, 5.0f, 30.0f}, Quat::identity());
    };
    m.happened = [running](Runtime& runtime) {
        return running(*raceOf(runtime)->playerObj->getComponent<PickupEffects>());
    };
    m.after = 0.8;
    return m;
}

Moment resultAfterCrash() {
    Moment m = crash(4.5);
    m.file = "result-crash.png";
    return m;
}

Moment resultAfterTimeUp() {
    Moment m;
    m.file = "result-timeup.png";
    m.mode = "timetrail100";
    m.direct = speedUpTo(120.0f);
    // The ending has to come within the 90 s that momentOf plays, otherwise the moment is never
    // found.
    m.happened = [](Runtime& runtime) { return raceOf(runtime)->ending() != nullptr; };
    m.after = 5.0;
    return m;
}

// The double reward's video watched to its end from the crash's result panel.
Moment resultAfterDoubleReward() {
    Moment m = crash(0.0);
    m.file = "result-double.png";
    m.withAds = true;
    // The capture takes over the crash direction before m.direct is overwritten, so the new
    // direction can still run it on each frame. The click waits for the result panel and is tried
    // again until clickControl reports success.
    m.direct = [crashInto = m.direct, clicked = false](Runtime& runtime, ScriptedInput& input, double played) mutable {
        crashInto(runtime, input, played);
        if (!clicked && raceOf(runtime)->menues[1]->activeSelf() && played > 1.0)
            clicked = input.clickControl("double reward");
    };
    // Counted from the crash: 3.5 s for the panel to come up and be clicked, the length of the
    // video, then 2.5 s more before the picture.
    m.after = 3.5 + HouseAdScreen::rewardedSeconds + 2.5;
    return m;
}

// The police ride in the rain with the headlight on and the siren sounding.
Moment policeAtNight() {
    Moment m;
    m.file = "police-night.png";
    m.mode = "policemode";
    m.location = "water";
    m.direct = [pressed = false, keyed = false](Runtime& runtime, ScriptedInput& input, double played) mutable {
        if (!pressed && played >= 0.3) pressed = input.pressControl(ButtonName::throttle);
        if (!keyed && played >= 1.0) {
            input.tapKey(Key::Q);
            input.tapKey(Key::P);
            keyed = true;
        }
        (void)runtime;
    };
    // No event is awaited, so this is 3.2 s from the start of the ride, 2.2 s after the keys were
    // tapped.
    m.after = 3.2;
    return m;
}

// Hides the renderers of the ride's bike objects with this name, in the picture only.
std::function<void(Runtime&)> hiding(const char* name) {
    // Keeps the pointer and not a copy of the text, so pass a string literal. Only the named
    // object's own renderer is switched off; its children keep theirs, and the object itself stays
    // active in the ride.
    return [name](Runtime& runtime) {
        for (GameObject* o : runtime.objects()) {
            if (o->name() != name || !o->activeInHierarchy()) continue;
            if (auto* r = o->getComponent<Renderer>()) r->setEnabled(false);
        }
    };
}

// The box (in pixels) around the pixels that differ between two pictures.
struct Box {
    // Starts inside out, so the first pixel sets all four edges. A box without pixels overlaps
    // nothing, which would let an overlap check pass for no reason; the tests therefore assert the
    // pixel count first.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    std::size_t pixels = 0;
    bool overlaps(const Box& o) const {
        // The edges belong to the box: two boxes that share a single column or row of pixels count
        // as overlapping.
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// Both pictures must have the same size, as one index reads both.
Box differing(const PngFile::Image& a, const PngFile::Image& b) {
    Box box;
    for (int y = 0; y < static_cast<int>(a.height); ++y) {
        for (int x = 0; x < static_cast<int>(a.width); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + static_cast<std::size_t>(x)) * 4;
            const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                          std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
            // Sums the differences in red, green and blue, leaving alpha out. Three differences of
            // 20 make 60 and are ignored, 61 counts, so slight changes of shade do not widen the
            // box.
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
    // The copies below are made after this Moment was shot, which is fine because shoot leaves the
    // Moment's own direction untouched.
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

namespace {

// The needle's pixels (its orange, inside the dial's face) and where they lie on average.
struct Needle {
    std::size_t pixels = 0;
    double x = 0.0;
    double y = 0.0;
};

// The pivot is in picture pixels with y counted down from the top. With no matching pixel the
// position stays 0, 0, so check `pixels` before using it.
Needle needleIn(const PngFile::Image& image, double pivotX, double pivotY, double radius) {
    Needle n;
    for (int y = 0; y < static_cast<int>(image.height); ++y) {
        for (int x = 0; x < static_cast<int>(image.width); ++x) {
            const double d = std::hypot(x - pivotX, y - pivotY);
            // Leaves out the hub around the pivot, which would pull the average towards the
            // middle, and whatever lies outside the dial.
            if (d < 14.0 || d > radius) continue;
            const std::uint8_t* p =
                &image.rgba[(static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4];
            if (p[0] < 200 || p[1] < 100 || p[1] > 190 || p[2] > 90) continue;
            ++n.pixels;
            n.x += x;
            n.y += y;
        }
    }
    if (n.pixels > 0) {
        n.x /= static_cast<double>(n.pixels);
        n.y /= static_cast<double>(n.pixels);
    }
    return n;
}

// Screen rectangles count y up from the bottom, pictures down from the top, so the two edges trade
// places. At height 720 a rectangle from y 20 to 100 becomes top 620 and bottom 700.
Box boxOf(const Rect& screen, int height) {
    Box b;
    b.left = static_cast<int>(screen.min.x);
    b.right = static_cast<int>(screen.max.x);
    b.top = height - static_cast<int>(screen.max.y);
    b.bottom = height - static_cast<int>(screen.min.y);
    return b;
}

// The HUD's panels and buttons on screen, leaving out full-screen backdrops and the pop-up itself.
std::vector<std::pair<std::string, Box>> panelsOf(Runtime& runtime, int width, int height) {
    std::vector<std::pair<std::string, Box>> out;
    for (GameObject* o : runtime.objects()) {
        if (!o->activeInHierarchy() || o->name().find("close call") != std::string::npos) continue;
        const UIElement* element = o->getComponent<Image>();
        // The Button counts only for objects without an Image. An object whose Image is switched
        // off is left out even if it has a Button.
        if (element == nullptr) element = o->getComponent<Button>();
        if (element == nullptr || !element->isActiveAndEnabled()) continue;
        const Rect r = element->screenRect();
        // In a picture 1280 wide this drops whatever is about 1152 or wider.
        if (r.width() >= 0.9f * static_cast<float>(width)) continue;
        out.emplace_back(o->name(), boxOf(r, height));
    }
    return out;
}

}  // namespace

// The needle stands left of the pivot at 40 and right of it at 150.
TEST_F(RideMomentsScreenshotTest, TheDialsNeedleMovesBetween40And150) {
    Rect dialRect;
    Moment slow = dialAt(40.0f);
    // The rectangle is copied out because the ride and its dial are gone once shoot returns. It
    // serves for both pictures, which have the same size.
    slow.inspect = [&dialRect](Runtime& runtime) {
        dialRect = runtime.find("speed dial")->getComponent<Dial>()->screenRect();
    };
    const PngFile::Image at40 = shoot(slow, directory);
    const PngFile::Image at150 = shoot(dialAt(150.0f), directory);
    // A dial with default settings, used just to work out the pivot and radius from the rectangle.
    const Dial dial;
    const Vec2 pivot = dial.pivotIn(dialRect);
    const double pivotY = static_cast<double>(at40.height) - pivot.y;
    const double radius = dial.radiusIn(dialRect);
    const Needle n40 = needleIn(at40, pivot.x, pivotY, radius);
    const Needle n150 = needleIn(at150, pivot.x, pivotY, radius);
    ASSERT_GT(n40.pixels, 40u);
    ASSERT_GT(n150.pixels, 40u);
    EXPECT_LT(n40.x, pivot.x - 15.0) << "at 40 it points left";
    EXPECT_GT(n150.x, pivot.x + 5.0) << "at 150 it points up and to the right";
    EXPECT_LT(n150.y, n40.y) << "and higher";
}

// The pop-up's own pixels meet neither the bike's nor any panel or button of the HUD.
TEST_F(RideMomentsScreenshotTest, TheCloseCallPopUpStaysClearOfTheBikeAndThePanels) {
    std::vector<std::pair<std::string, Box>> panels;
    Moment shown = closeCall();
    // The panels are read from the ride that shows the pop-up, at the moment of its picture, so
    // they match what is drawn in `all`.
    shown.inspect = [&panels, &shown](Runtime& runtime) { panels = panelsOf(runtime, shown.width, shown.height); };
    const PngFile::Image all = shoot(shown, directory);
    Moment noPopUp = closeCall();
    noPopUp.file = "no-popup.png";
    noPopUp.dress = [](Runtime& runtime) {
        if (GameObject* p = runtime.find("close call pop-up")) p->setActive(false);
    };
    Moment noBike = closeCall();
    noBike.file = "no-bike.png";
    // Hides both parts in one picture, so the box spans bike and rider together.
    noBike.dress = [](Runtime& runtime) {
        hiding("chassis")(runtime);
        hiding("rider")(runtime);
    };
    const Box popUp = differing(all, shoot(noPopUp, directory));
    const Box bike = differing(all, shoot(noBike, directory));
    ASSERT_GT(popUp.pixels, 200u);
    ASSERT_GT(bike.pixels, 30u);
    EXPECT_FALSE(popUp.overlaps(bike)) << "pop-up " << popUp.top << "-" << popUp.bottom << ", bike " << bike.top << "-"
                                       << bike.bottom;
    ASSERT_FALSE(panels.empty());
    for (const auto& [name, box] : panels) EXPECT_FALSE(popUp.overlaps(box)) << name;
}

// The pictures of docs/: set MOTOLANE_DOCS_PICTURES to the folder to write them to.
TEST(RideMomentsPictures, TheMomentsAsTheReadmeShowsThem) {
    const char* docs = std::getenv("MOTOLANE_DOCS_PICTURES");
    if (docs == nullptr) GTEST_SKIP() << "MOTOLANE_DOCS_PICTURES is not set";
    // This test does not use the screenshot fixture, so it checks for a display and loads the
    // drivers itself, before the first shoot opens a window.
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    const std::filesystem::path directory(docs);
    for (double after : {0.1, 0.5, 1.0, 2.0}) shoot(crash(after), directory);
    shoot(dialAt(40.0f), directory);
    shoot(dialAt(150.0f), directory);
    shoot(closeCall(), directory);
    shoot(hornResting(), directory);
    shoot(hornReady(), directory);
    shoot(pickup("magnet-chip.png", 0, [](const PickupEffects& p) { return p.magnetSecondsLeft() > 0.0f; }), directory);
    shoot(pickup("boost-chip.png", 1, [](const PickupEffects& p) { return p.boostSecondsLeft() > 0.0f; }), directory);
    shoot(resultAfterCrash(), directory);
    shoot(resultAfterTimeUp(), directory);
    shoot(resultAfterDoubleReward(), directory);
    shoot(policeAtNight(), directory);
}
