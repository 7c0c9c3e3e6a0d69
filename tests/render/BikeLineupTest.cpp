/*
 * Photographs the garage bikes from the chase camera and compares the pictures pair by pair. Each
 * picture starts its own race, lets it run for 0.8 s, then freezes it and puts the wanted bikes in
 * place before the shot at 1 s. Since the single bikes all stand on the rider's spot in the same
 * kind of race, what differs between two pictures should be the bike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/ControlTable.h"
#include "engine/core/Runtime.h"
#include "game/race/GamePlayController.h"
#include "game/rider/playerBIKEControl.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

// The row below is centred on index 3.5, the middle of 0 to 7, so a new count needs a new middle
// there.
constexpr int garageBikes = 8;
constexpr float spacing = 3.0f;

// Gives the first race controller found among the runtime's objects, or null when there is none,
// which lineUp checks.
GamePlayController* raceOf(Runtime& runtime) {
    for (GameObject* o : runtime.objects()) {
        if (auto* g = o->getComponent<GamePlayController>()) return g;
    }
    return nullptr;
}

// Freezes the ride and stands the chosen garage bikes side by side on the
// road just ahead of the rider's place, seen from the chase view behind.
void lineUp(Runtime& runtime, int only) {
    // A negative number stands for all bikes, any other picks one by its index. The rider's
    // position is copied before a bike moves, so the whole row is measured from the same point.
    GamePlayController* race = raceOf(runtime);
    if (race == nullptr || race->playerObj == nullptr) return;
    const Vec3 rider = race->playerObj->transform().position();
    runtime.setTimeScale(0.0f);
    if (GameObject* canvas = runtime.find("race canvas")) canvas->setActive(false);
    for (int i = 0; i < garageBikes; ++i) {
        GameObject* bike = race->playercar[static_cast<std::size_t>(i)];
        const bool shown = only < 0 || only == i;
        bike->setActive(shown);
        if (!shown) continue;
        // Bike 0 stands at -10.5 from the rider and bike 7 at +10.5, 3 apart. A single bike takes
        // the rider's own x.
        const float x = only < 0 ? rider.x + (static_cast<float>(i) - 3.5f) * spacing : rider.x;
        // The full row stands 4 further ahead than a single bike.
        bike->transform().setPosition({x, 0.0f, rider.z + (only < 0 ? 4.0f : 0.0f)});
        // Both ends of the sideways range become x, so the range agrees with the new place even
        // for the outer bikes.
        bike->getComponent<playerBIKEControl>()->limits = {x, x};
    }
}

class BikeLineupTest : public motolane::testing::ScreenshotFixture {
protected:
    // A picture of the garage bikes (or of one of them) from behind.
    PngFile::Image picture(int only, const std::string& path) {
        motolane::testing::HeadlessRace race;
        race.start("timetrail", "grass");
        Runtime& runtime = race.runtime;
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        options.screenshotPath = path;
        options.screenshotSeconds = 1.0;
        bool placed = false;
        options.beforeFrame = [&](double seconds) {
            // Lines the bikes up once, on the first frame at or after 0.8 s, which leaves time
            // before the picture at 1 s.
            if (seconds < 0.8 || placed) return;
            lineUp(runtime, only);
            placed = true;
        };
        EXPECT_EQ(DesktopApp::run(runtime, options).exitCode, 0);
        return PngFile::read(path);
    }
};

}  // namespace

// Seen from the chase camera, every garage bike has a shape of its own.
TEST_F(BikeLineupTest, EveryGarageBikeHasItsOwnSilhouetteFromBehind) {
    std::vector<PngFile::Image> bikes;
    for (int i = 0; i < garageBikes; ++i) {
        bikes.push_back(picture(i, (directory / ("bike" + std::to_string(i) + ".png")).string()));
        // An empty picture ends the test here, before it can be compared with the others.
        ASSERT_FALSE(bikes.back().rgba.empty());
    }
    for (int a = 0; a < garageBikes; ++a) {
        for (int b = a + 1; b < garageBikes; ++b) {
            // Eight bikes make 28 pairs. Only the middle of the picture counts, 0.35 to 0.65
            // across and 0.3 to 0.9 down, and more than 1500 pixels there must differ.
            EXPECT_GT(motolane::testing::changedPixels(bikes[static_cast<std::size_t>(a)],
                                                       bikes[static_cast<std::size_t>(b)], 0.35, 0.3, 0.65, 0.9),
                      1500u)
                << "bike " << a << " and bike " << b << " look alike";
        }
    }
    // For the README: all eight side by side.
    if (const char* docs = std::getenv("MOTOLANE_DOCS_PICTURES")) {
        // Written only when the variable names a directory, and there rather than in the test's
        // own; -1 asks for the whole row.
        picture(-1, (std::filesystem::path(docs) / "bikes.png").string());
    }
}
