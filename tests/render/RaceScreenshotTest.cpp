#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <unistd.h>

#include "app/ControlTable.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "game/state/SceneNames.h"
#include "game/traffic/trafficCar.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "scenes/VehicleFactory.h"
#include "tests/render/MesaDrivers.h"
#include "tests/render/ScreenshotFixture.h"
#include "tests/render/ScreenshotProbe.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;
using motolane::testing::statsOf;

namespace {

// Pictures of real rides, 3 s in, through the game's --screenshot path.
class RaceScreenshotTest : public motolane::testing::ScreenshotFixture {
protected:
    PngFile::Image ride(const char* location, const std::function<void(Runtime&)>& change = {}, double seconds = 3.0) {
        motolane::testing::HeadlessRace race;
        // A player who has seen the hints: their cards stand at the road's sides, where the verges are measured.
        race.prefs.setInt("hint", 1);
        race.start("single", location);
        Runtime& runtime = race.runtime;
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        const std::string path = (directory / (std::string(location) + std::to_string(++shots) + ".png")).string();
        options.screenshotPath = path;
        options.screenshotSeconds = seconds;
        options.beforeFrame = [&](double) {
            if (change) change(runtime);
        };
        EXPECT_EQ(DesktopApp::run(runtime, options).exitCode, 0);
        PngFile::Image image = PngFile::read(path);
        EXPECT_EQ(image.width, options.width);
        return image;
    }

    int shots = 0;
};

}  // namespace

TEST_F(RaceScreenshotTest, CityDesertAndSnowShowTheRoadTheSpeedAndTheirOwnLook) {
    const PngFile::Image city = ride("grass");
    const PngFile::Image desert = ride("desert");
    const PngFile::Image snow = ride("snow");
    for (const PngFile::Image* image : {&city, &desert, &snow}) {
        ASSERT_FALSE(image->rgba.empty());
        // Grey asphalt with white paint in the lower middle, between the controls.
        const auto road = statsOf(*image, 0.3, 0.55, 0.7, 0.75);
        EXPECT_LT(road.saturation, 0.12);
        EXPECT_GT(road.white, 0.01);
        EXPECT_GT(motolane::testing::distinctColours(*image), 2000u);
    }
    const auto desertVerge = statsOf(desert, 0.0, 0.3, 0.2, 0.7);
    const auto snowVerge = statsOf(snow, 0.0, 0.3, 0.2, 0.7);
    const auto cityVerge = statsOf(city, 0.0, 0.3, 0.2, 0.7);
    EXPECT_GT(desertVerge.red - desertVerge.blue, cityVerge.red - cityVerge.blue + 0.1) << "sand beside the road";
    EXPECT_GT(snowVerge.brightness(), cityVerge.brightness() + 0.1) << "snow beside the road";
    const auto quarter = static_cast<std::size_t>(city.width * city.height / 4);
    EXPECT_GT(motolane::testing::changedPixels(city, desert, 0, 0, 1, 1), quarter);
    EXPECT_GT(motolane::testing::changedPixels(city, snow, 0, 0, 1, 1), quarter);
    EXPECT_GT(motolane::testing::changedPixels(desert, snow, 0, 0, 1, 1), quarter);
}

TEST_F(RaceScreenshotTest, TheSpeedIsDrawnAtTheBottomOfTheHud) {
    const PngFile::Image with = ride("grass");
    const PngFile::Image without = ride("grass", [](Runtime& runtime) {
        if (GameObject* speed = runtime.findWithTag(Tag::spe)) speed->getComponent<Text>()->colour.a = 0.0f;
    });
    ASSERT_FALSE(with.rgba.empty());
    EXPECT_GT(motolane::testing::changedPixels(with, without, 0.4, 0.85, 0.6, 1.0), 1000u);
    EXPECT_EQ(motolane::testing::changedPixels(with, without, 0.0, 0.0, 1.0, 0.8), 0u);
}

namespace {

bool amber(const PngFile::Image& image, std::size_t i) {
    const std::uint8_t* p = &image.rgba[i];
    return p[0] > 200 && p[1] > 90 && p[1] < 190 && p[2] < 90;
}

// Pixels of the indicators' amber in one picture that the other shows in another colour.
std::size_t amberOnlyIn(const PngFile::Image& image, const PngFile::Image& other) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) n += amber(image, i) && !amber(other, i) ? 1 : 0;
    return n;
}

// A car 70 ahead of the bike in its lane from 1 s on, honked at from 1.1 s if asked.
std::function<void(Runtime&)> carAhead(bool honk) {
    auto templates = std::make_shared<std::vector<Template>>(VehicleFactory::build());
    auto placed = std::make_shared<bool>(false);
    return [templates, placed, honk](Runtime& runtime) {
        GameObject* bike = runtime.findWithTag(Tag::Player);
        if (bike == nullptr) return;
        if (!*placed && runtime.preciseTime() >= 1.0) {
            const Vec3 at = bike->transform().position() + Vec3{0.0f, 0.0f, 70.0f};
            runtime.instantiate((*templates)[1], {at.x, 0.0f, at.z}, Quat::identity());
            *placed = true;
        }
        if (honk && runtime.preciseTime() >= 1.1 && runtime.preciseTime() < 1.11) {
            gameState(runtime).lanes.carhorns = true;
        }
    };
}

}  // namespace

TEST_F(RaceScreenshotTest, AHonkedCarGlidesAsideWithItsIndicatorBlinking) {
    const PngFile::Image honked = ride("grass", carAhead(true));
    const PngFile::Image ignored = ride("grass", carAhead(false));
    ASSERT_FALSE(honked.rgba.empty());
    // The car stands in other places on the road ahead, and an amber lamp glows beside it.
    EXPECT_GT(motolane::testing::changedPixels(honked, ignored, 0.3, 0.3, 0.7, 0.75), 500u);
    EXPECT_GT(amberOnlyIn(honked, ignored), 30u);
    EXPECT_EQ(amberOnlyIn(ignored, honked), 0u);
}

namespace {

// Switches the bike's headlight on and, if asked, sets two red lamps beside
// the road 30 ahead of the bike half a second before the picture.
std::function<void(Runtime&)> lamps(bool roadside) {
    auto placed = std::make_shared<bool>(false);
    return [placed, roadside](Runtime& runtime) {
        if (GameObject* headlight = runtime.find("headlight")) headlight->getComponent<Light>()->setEnabled(true);
        GameObject* bike = runtime.findWithTag(Tag::Player);
        if (!roadside || *placed || bike == nullptr || runtime.preciseTime() < 2.5) return;
        for (float side : {-12.0f, 12.0f}) {
            GameObject& lamp = runtime.createObject("roadside lamp");
            lamp.transform().setPosition(bike->transform().position() + Vec3{side, 4.0f, 30.0f});
            auto& light = lamp.addComponent<Light>();
            light.colour = {1.0f, 0.1f, 0.1f, 1.0f};
            light.intensity = 4.0f;
            light.range = 30.0f;
        }
        *placed = true;
    };
}

}  // namespace

// Frames are drawn by a program made for their number of lamps: none, one
// (the headlight), or more; each must still light what it reaches.
TEST_F(RaceScreenshotTest, LampsLightTheRoadWhateverTheirNumber) {
    const PngFile::Image dark = ride("water");
    const PngFile::Image headlight = ride("water", lamps(false));
    const PngFile::Image three = ride("water", lamps(true));
    ASSERT_FALSE(dark.rgba.empty());
    // The beam on the road just ahead of the bike.
    const auto beam = [](const PngFile::Image& image) { return statsOf(image, 0.45, 0.38, 0.55, 0.46).brightness(); };
    EXPECT_GT(beam(headlight), beam(dark) + 0.05);
    EXPECT_NEAR(beam(three), beam(headlight), 0.03);
    // The red lamps redden the road at their sides, which no other light does.
    const auto redness = [](const PngFile::Image& image) {
        const auto s = statsOf(image, 0.15, 0.62, 0.35, 0.82);
        return s.red - s.blue;
    };
    EXPECT_GT(redness(three), redness(headlight) + 0.1);
    EXPECT_NEAR(redness(headlight), redness(dark), 0.01);
}

namespace {

struct AmberCentre {
    double x = 0.0;
    std::size_t count = 0;
};

// The mean column of the pixels amber in one picture and not in the other.
AmberCentre amberCentre(const PngFile::Image& image, const PngFile::Image& other) {
    AmberCentre c;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (!amber(image, i) || amber(other, i)) continue;
        c.x += static_cast<double>((i / 4) % static_cast<std::size_t>(image.width));
        ++c.count;
    }
    if (c.count > 0) c.x /= static_cast<double>(c.count);
    return c;
}

// An oncoming car 180 ahead in the bike's lane, standing, a second one
// beside it in `blockedLane` so it can move only the other way, honked at
// from 1.1 s. With `swapped`, its two lamps trade names, so the lane change
// lights the other side: the picture of the wrong signal.
std::function<void(Runtime&)> oncomingHonked(float blockedLane, bool swapped) {
    auto templates = std::make_shared<std::vector<Template>>(VehicleFactory::build());
    auto placed = std::make_shared<bool>(false);
    return [templates, placed, blockedLane, swapped](Runtime& runtime) {
        GameObject* bike = runtime.findWithTag(Tag::Player);
        if (bike == nullptr) return;
        if (!*placed && runtime.preciseTime() >= 1.0) {
            *placed = true;
            const Quat facing = Quat::fromEuler(0.0f, 180.0f, 0.0f);
            const Vec3 at = bike->transform().position() + Vec3{0.0f, 0.0f, 180.0f};
            // Both stand still, so neither meets the bike before the picture.
            GameObject& honked = runtime.instantiate((*templates)[1], {at.x, 0.0f, at.z}, facing);
            honked.getComponent<trafficCar>()->StopCar();
            runtime.instantiate((*templates)[2], {blockedLane, 0.0f, at.z}, facing)
                .getComponent<trafficCar>()
                ->StopCar();
            if (swapped) {
                GameObject* left = honked.findChild(ObjectName::yellowl);
                honked.findChild(ObjectName::yellowr)->setName("yellowl");
                left->setName("yellowr");
            }
        }
        if (runtime.preciseTime() >= 1.1 && runtime.preciseTime() < 1.11) gameState(runtime).lanes.carhorns = true;
    };
}

}  // namespace

TEST_F(RaceScreenshotTest, AnOncomingCarHonkedAsideLightsTheIndicatorOnTheSideItMovesTo) {
    // The bike rides lane 3; a car beside the honked one in lane 4 sends it
    // left (to the rider's left), one in lane 2 sends it right.
    struct Case {
        float blockedLane;
        double towards;
    };
    for (const Case& c : {Case{12.47f, -1.0}, Case{-9.34f, 1.0}}) {
        SCOPED_TRACE(c.towards < 0 ? "moving left" : "moving right");
        // At 2.4 s the car is still ahead and its lamp in a lit half of its blink.
        const PngFile::Image right = ride("grass", oncomingHonked(c.blockedLane, false), 2.4);
        const PngFile::Image wrong = ride("grass", oncomingHonked(c.blockedLane, true), 2.4);
        ASSERT_FALSE(right.rgba.empty());
        const AmberCentre lit = amberCentre(right, wrong);
        const AmberCentre other = amberCentre(wrong, right);
        ASSERT_GT(lit.count, 10u) << "the lit lamp shows";
        ASSERT_GT(other.count, 10u);
        EXPECT_GT((lit.x - other.x) * c.towards, 0.0) << lit.x << " against " << other.x;
    }
}
