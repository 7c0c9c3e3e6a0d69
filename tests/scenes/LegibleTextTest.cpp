#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/HudLayout.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

// Whether the object lies on the ride (every object of its scene), or in the
// menu's garage, settings, controls or records panel, shown or not.
bool onMeasuredScreen(const GameObject& o, int scene) {
    if (scene == SceneList::race) return true;
    for (const GameObject* up = &o; up != nullptr; up = up->parent()) {
        const std::string& name = up->name();
        if (name == "garage panel" || name == "settings panel" || name == "controls panel" || name == "records panel") {
            return true;
        }
    }
    return false;
}

}  // namespace

// The ride's HUD and the garage, settings and records screens, measured on a
// landscape phone: no text is drawn smaller than 12 points.
TEST(LegibleText, TheRideTheGarageAndTheSettingsShowNoTextUnderTwelvePointsOnAPhone) {
    for (int scene : {SceneList::mainmenu, SceneList::race}) {
        motolane::testing::HeadlessRace game;
        game.input.setScreenSize({844, 390});
        game.runtime.loadSceneNow(scene);
        for (int i = 0; i < 30; ++i) game.runtime.tick(1.0 / 60.0);
        int measured = 0;
        for (GameObject* o : game.runtime.objects()) {
            const Text* text = o->getComponent<Text>();
            if (text == nullptr || text->canvas() == nullptr || text->text.empty() || !onMeasuredScreen(*o, scene))
                continue;
            const float points = static_cast<float>(text->fontSize) * text->canvas()->scaleFactor();
            EXPECT_GE(points, 12.0f) << o->name() << " (" << text->text << ") in scene " << scene;
            ++measured;
        }
        EXPECT_GT(measured, 20) << scene;
    }
}
