#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/HudLayout.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

// Every text the menu holds (its garage, settings and every other panel,
// shown or not) and the ride's HUD, measured on a landscape phone: none is
// drawn smaller than 12 points.
TEST(LegibleText, EveryTextOfTheMenuAndTheRideIsAtLeastTwelvePointsOnAPhone) {
    for (int scene : {SceneList::mainmenu, SceneList::race}) {
        motolane::testing::HeadlessRace game;
        game.input.setScreenSize({844, 390});
        game.runtime.loadSceneNow(scene);
        for (int i = 0; i < 30; ++i) game.runtime.tick(1.0 / 60.0);
        int measured = 0;
        for (GameObject* o : game.runtime.objects()) {
            const Text* text = o->getComponent<Text>();
            if (text == nullptr || text->canvas() == nullptr || text->text.empty()) continue;
            const float points = static_cast<float>(text->fontSize) * text->canvas()->scaleFactor();
            EXPECT_GE(points, 12.0f) << o->name() << " (" << text->text << ") in scene " << scene;
            ++measured;
        }
        EXPECT_GT(measured, 20) << scene;
    }
}
