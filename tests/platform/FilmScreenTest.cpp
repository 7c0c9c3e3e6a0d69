#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/ReplayRide.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/common/FilmScreen.h"
#include "tests/support/RecordedSim.h"

namespace {

using namespace motolane;

// Where the named HUD control is drawn on the re-ride's screen now.
std::optional<Rect> drawnAt(Input& input, const char* name) {
    for (const UiDrawItem& item : input.ui().drawList()) {
        if (item.element->gameObject().name() == name) return item.screenRect;
    }
    return std::nullopt;
}

// A film on a phone's canvas of a ride ridden at 1280x720: the HUD is drawn
// inside the canvas, and the ride's own taps (VIEW by its place on the
// ridden screen) still land, so the film ends where the ride ended.
TEST(FilmScreen, TheHudFitsTheCanvasWhileTheRideKeepsItsOwnScreen) {
    const test_support::RecordedSim made =
        test_support::recordSim(4.0, 9, "0.2 press throttle\n1.5 tap view\n2.5 tap view\n");
    const Replay& recorded = made.replay;
    const nlohmann::json& ridden = made.summary;
    ASSERT_EQ(recorded.start.screenWidth, 1280.0f);
    ReplayRide ride(recorded);
    Input& input = *ride.session().runtime().services().input();
    int drawn = 0;
    while (ride.step()) {
        if (ride.frame() < 30 || ride.frame() % 20 != 0) continue;
        {
            const FilmScreen phone(input, {844.0f, 390.0f}, 2.0f);
            EXPECT_EQ(input.pixelsPerPoint(), 2.0f);
            const std::optional<Rect> gas = drawnAt(input, "throttle");
            ASSERT_TRUE(gas) << ride.frame();
            EXPECT_GT(gas->min.x, 400.0f);
            EXPECT_LE(gas->max.x, 844.0f);
            EXPECT_LE(gas->max.y, 390.0f);
            ++drawn;
        }
        EXPECT_EQ(input.screenSize(), (Vec2{1280.0f, 720.0f}));
        EXPECT_GT(drawnAt(input, "throttle")->max.x, 844.0f) << "laid out for the ridden screen again";
    }
    EXPECT_GT(drawn, 5);
    EXPECT_EQ(ride.summary().dump(), ridden.dump());
}

}  // namespace
