/*
 * Builds real rides at several screen sizes and measures where the HUD's controls, texts and hint
 * panels end up. Each test makes a ride for a screen, lets it run, then reads rectangles in pixels
 * from the live UI elements. Limits on touch and reading size are compared in points, so a dense
 * phone screen is held to the same physical size as a plain one. Left-handed layouts are compared
 * with right-handed ones by reflecting their rectangles across the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/SettingKeys.h"
#include "game/race/GamePlayController.h"
#include "game/race/RaceLists.h"
#include "game/state/SceneNames.h"
#include "scenes/HudLayout.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

struct Screen {
    Vec2 pixels;
    float pixelsPerPoint;
};

// The screens the ride is made for: a landscape phone at one and three pixels
// a point, and desktop windows.
const Screen screens[] = {{{844, 390}, 1}, {{2532, 1170}, 3}, {{1280, 720}, 1}, {{1920, 1080}, 1}};

// Screen rectangles are in pixels; dividing by the density makes screens comparable. On the 2532 x
// 1170 phone, a button 132 pixels wide is 132 / 3 = 44 points.
Rect inPoints(const UIElement& element, float pixelsPerPoint) {
    return element.screenRect().scaled(1.0f / pixelsPerPoint);
}

// Both sides of the shared area must be positive, so rectangles that merely touch along an edge do
// not count as overlapping.
bool overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width() > 0.0f && both.height() > 0.0f;
}

// A ride on the given screen, a second in, every hint and the notice showing.
struct RideOnScreen {
    explicit RideOnScreen(Screen screen, int bike = 0, bool leftHanded = false) {
        // Screen, density, bike and handedness are all set before the race starts, so that the HUD
        // comes up with them already in place.
        race.input.setScreenSize(screen.pixels);
        race.input.setPixelsPerPoint(screen.pixelsPerPoint);
        race.prefs.setInt("carno", bike);
        race.prefs.setString(SettingKeys::leftHanded, leftHanded ? "on" : "off");
        race.session.state.race.trafficdensity = 100.0f;
        race.start("single", "grass");
        // Sixty steps of a sixtieth of a second make the one second of riding.
        for (int i = 0; i < 60; ++i) race.runtime.tick(1.0 / 60.0);
        controller = race.runtime.find(ObjectName::GamePlayController)->getComponent<GamePlayController>();
    }

    const UIElement& element(const char* name) {
        const UIElement* found = race.input.ui().findElement(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    motolane::testing::HeadlessRace race;
    GamePlayController* controller = nullptr;
};

}  // namespace

TEST(HudLayout, EveryControlIsAThumbsWidthAndEveryTextLegibleOnEveryScreen) {
    for (const Screen& screen : screens) {
        RideOnScreen ride(screen);
        int buttons = 0;
        int texts = 0;
        for (GameObject* o : ride.race.runtime.objects()) {
            // Hidden objects are left out: the limits apply to what the rider can see at this
            // moment.
            if (!o->activeInHierarchy()) continue;
            if (const Button* button = o->getComponent<Button>()) {
                const Rect r = inPoints(*button, screen.pixelsPerPoint);
                EXPECT_GE(r.width(), 44.0f) << o->name() << " on " << screen.pixels.x;
                EXPECT_GE(r.height(), 44.0f) << o->name() << " on " << screen.pixels.x;
                ++buttons;
            }
            if (const Text* text = o->getComponent<Text>()) {
                // Font sizes are in canvas units; the canvas scale turns them into pixels and the
                // density into points. On both phones the scale per point is 0.62, so a font size
                // of 20 gives 12.4 points and passes, while 19 gives 11.78 and fails.
                const float points =
                    static_cast<float>(text->fontSize) * text->canvas()->scaleFactor() / screen.pixelsPerPoint;
                EXPECT_GE(points, 12.0f) << o->name() << " on " << screen.pixels.x;
                ++texts;
            }
        }
        // These lower bounds keep the loop from passing on a HUD where few or no controls were
        // found.
        EXPECT_GE(buttons, 7) << "pause, view, gas, brake, horn and the hints' buttons";
        EXPECT_GE(texts, 10);
    }
}

TEST(HudLayout, ADesktopWindowKeepsItsLookAndScalesWithItsHeight) {
    // The desktop scale is the window height over 720, so 1080 gives 1.5. The phones do not follow
    // that ratio: 390 / 720 would be about 0.54, but 0.62 is expected, and three times that at
    // three pixels a point. Only the first entry spells out std::pair, since the element type is
    // deduced from it.
    for (const auto& [screen, scale] : {std::pair{Screen{{1280, 720}, 1}, 1.0f},
                                        {Screen{{1920, 1080}, 1}, 1.5f},
                                        {Screen{{844, 390}, 1}, 0.62f},
                                        {Screen{{2532, 1170}, 3}, 1.86f}}) {
        RideOnScreen ride(screen);
        EXPECT_FLOAT_EQ(ride.element("throttle").canvas()->scaleFactor(), scale) << screen.pixels.x;
    }
}

TEST(HudLayout, ControlsStayInTheirCornersApartAndOnScreen) {
    for (const Screen& screen : screens) {
        RideOnScreen ride(screen);
        const Rect full{{0, 0}, screen.pixels};
        std::vector<std::pair<std::string, Rect>> placed;
        for (const char* name : {"throttle", "brake", "horn", "view", "pause", "brakehint", "smashinfo"}) {
            const Rect r = ride.element(name).screenRect();
            // Clipping to the screen leaves a rectangle unchanged only when it lies wholly inside.
            EXPECT_EQ(r.intersection(full), r) << name << " lies on screen " << screen.pixels.x;
            // Comparing with those placed earlier covers each pair once.
            for (const auto& [other, rect] : placed) EXPECT_FALSE(overlap(r, rect)) << name << " and " << other;
            placed.emplace_back(name, r);
        }
        const Rect gas = ride.element("throttle").screenRect();
        const Rect brake = ride.element("brake").screenRect();
        EXPECT_GT(gas.min.x, screen.pixels.x * 0.75f) << "GAS in the right corner";
        // The bound uses 0.62, the smallest scale per point among these screens, and 0.99 leaves
        // room for rounding. On a 1280 x 720 window, where the scale is 1, the demand is therefore
        // looser than the full gap.
        EXPECT_GE(gas.min.x - brake.max.x, HudLayout::gap * 0.62f * screen.pixelsPerPoint * 0.99f)
            << "a gap between BRAKE and GAS";
    }
}

TEST(HudLayout, TheRoadAheadOfTheBikeStaysClearOfPanelsAtHeavyTraffic) {
    for (const Screen& screen : screens) {
        RideOnScreen ride(screen);
        for (int i = 0; i < 30; ++i) ride.race.runtime.tick(1.0 / 60.0);
        // The middle third of the screen, from the speed text up to the top bar.
        const Rect road{{screen.pixels.x / 3, screen.pixels.y * 0.15f},
                        {screen.pixels.x * 2 / 3, screen.pixels.y * 0.8f}};
        int shown = 0;
        for (RacePanel panel :
             {RacePanel::brakeHint, RacePanel::hornHint, RacePanel::heavyTrafficNotice, RacePanel::heavyTrafficInfo}) {
            GameObject* hint = ride.controller->menues[indexOf(panel)];
            // Switched on by hand so that each panel is measured whether or not the ride is
            // showing it just now.
            hint->setActive(true);
            const Rect r = hint->getComponent<UIElement>()->screenRect();
            EXPECT_FALSE(overlap(r, road)) << hint->name() << " on " << screen.pixels.x;
            ++shown;
        }
        EXPECT_TRUE(ride.controller->menues[indexOf(RacePanel::heavyTrafficNotice)]->activeSelf())
            << "the notice shows at this density";
        EXPECT_EQ(shown, 4);
    }
}

TEST(HudLayout, EveryBikeHasTheSameLayoutAndLeftHandedMirrorsTheThumbs) {
    const Screen phone{{844, 390}, 1};
    RideOnScreen first(phone, 0);
    for (int bike : {1, 3, 7}) {
        RideOnScreen other(phone, bike);
        for (const char* name : {"throttle", "brake", "horn", "view", "pause"}) {
            // Rectangles are compared exactly: the choice of bike must not shift a control at all.
            EXPECT_EQ(other.element(name).screenRect(), first.element(name).screenRect())
                << name << " on bike " << bike;
        }
    }
    RideOnScreen left(phone, 0, true);
    for (const char* name : {"throttle", "brake", "horn"}) {
        const Rect r = first.element(name).screenRect();
        const Rect m = left.element(name).screenRect();
        // Mirroring swaps the edges, so the new left edge is the screen width minus the old right
        // edge. A control from x 700 to 800 on this 844-wide screen would land at 44 to 144, at
        // the same height.
        EXPECT_NEAR(m.min.x, phone.pixels.x - r.max.x, 0.01f) << name;
        EXPECT_NEAR(m.min.y, r.min.y, 0.01f) << name;
    }
    EXPECT_EQ(left.element("pause").screenRect(), first.element("pause").screenRect()) << "only the thumbs move";
}

TEST(HudLayout, MirroringTwiceGivesTheSameRectangle) {
    const RectLayout gas = HudLayout().rect(HudSlot::gas);
    // Mirroring must be its own inverse, with no drift in anchor, pivot or offset.
    const RectLayout back = HudLayout::mirrored(HudLayout::mirrored(gas));
    EXPECT_EQ(back.anchorMin.x, gas.anchorMin.x);
    EXPECT_EQ(back.pivot.x, gas.pivot.x);
    EXPECT_EQ(back.anchoredPosition.x, gas.anchoredPosition.x);
    // The top bar keeps its offset in the left-handed layout, in line with the pause button
    // staying put above.
    EXPECT_EQ(HudLayout(true).rect(HudSlot::topBar).anchoredPosition.x,
              HudLayout().rect(HudSlot::topBar).anchoredPosition.x);
}
