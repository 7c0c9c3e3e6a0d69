/*
 * Sets up the launch scene's objects and wires them together, leaving the behaviour over time to
 * the components. The ad manager goes in first, then an object carrying SplashScreen, then a
 * canvas with the title, the tagline and three dots. The dots are handed by pointer to a DotMoving
 * on the screen object.
 */
#include "scenes/SplashScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/frontend/DotMoving.h"
#include "game/frontend/SplashScreen.h"
#include "scenes/AdsFactory.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

void SplashScene::build(Runtime& runtime) {
    // The first scene of a launch: its ad manager is the one the session keeps.
    AdsFactory::addManager(runtime);
    runtime.createObject("SplashScreen").addComponent<SplashScreen>();
    // An empty dispatch is enough, since this scene makes no buttons.
    WidgetFactory w(runtime, {});
    UiFactory& ui = w.ui();
    GameObject& canvas = ui.canvas("splash canvas");
    GameObject& screen = w.screen(canvas, "splash", "");
    ui.label(screen, "splash title", WidgetFactory::centred({0.0f, 60.0f}, {1000.0f, 150.0f}), "MOTOLANE", 128,
             TextAlignment::MiddleCentre, WidgetFactory::gold);
    ui.label(screen, "splash tagline", WidgetFactory::centred({0.0f, -40.0f}, {1000.0f, 40.0f}),
             "RIDE THE ENDLESS TRAFFIC", 28, TextAlignment::MiddleCentre, WidgetFactory::muted);
    auto& dots = screen.addComponent<DotMoving>();
    GameObject* dot[3];
    for (int i = 0; i < 3; ++i) {
        // The x positions come out as -26, 0 and 26, so discs 14 wide sit 12 units apart.
        dot[i] = &w.disc(screen, "splash dot " + std::to_string(i + 1),
                         {-26.0f + 26.0f * static_cast<float>(i), -160.0f}, 14.0f, WidgetFactory::gold)
                      .gameObject();
        dot[i]->setActive(false);
    }
    dots.Dot1 = dot[0];
    dots.Dot2 = dot[1];
    dots.Dot3 = dot[2];
}

}  // namespace motolane
