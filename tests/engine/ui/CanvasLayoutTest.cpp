#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiScene.h"

using namespace motolane;
using motolane::testing::UiScene;

namespace {

TEST(CanvasScale, ReferenceResolutionScalesToTheScreen) {
    const struct {
        Vec2 screen;
        float match;
        float expected;
    } cases[] = {
        {{1280, 720}, 0, 1},
        {{2560, 1440}, 0, 2},
        {{2560, 1440}, 1, 2},
        {{1280, 1440}, 0, 1},                  // matching the width ignores the extra height
        {{1280, 1440}, 1, 2},                  // matching the height follows it
        {{2560, 720}, 0.5f, std::sqrt(2.0f)},  // a blend halfway on a log scale
        {{0, 0}, 0, 1},                        // a window not yet sized leaves the canvas alone
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Canvas::scaleFactorFor(c.screen, {1280, 720}, c.match), c.expected)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(CanvasScale, ASmallScreenKeepsTheSmallestUnitItAllows) {
    const struct {
        Vec2 screen;
        float minimumPixels;
        float expected;
    } cases[] = {
        {{1280, 720}, 0.62f, 1},        // a desktop window keeps its look
        {{1920, 1080}, 0.62f, 1.5f},    // and grows with a larger one
        {{844, 390}, 0.62f, 0.62f},     // a phone at one pixel a point stops at the floor
        {{1688, 780}, 1.24f, 1.24f},    // and at two pixels a point, the same size in points
        {{844, 390}, 0, 390.0f / 720},  // no floor: the height alone
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Canvas::scaleFactorFor(c.screen, {1280, 720}, 1, c.minimumPixels), c.expected)
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST(CanvasLayout, NestedElementsResolveThroughTheirParentsOnAnyScreen) {
    UiScene scene;
    // A bar along the top of the canvas, 20 pixels in from each side, 100 high...
    RectLayout bar = RectLayout::stretched({20, 0}, {-20, 0});
    bar.anchorMin = {0, 1};
    bar.sizeDelta.y = 100;
    bar.pivot = {0.5f, 1};
    bar.anchoredPosition.y = 0;
    Image& panel = scene.add<Image>("bar", bar);
    // ...holding a 50x50 icon 10 pixels from its right end, through an object without an element.
    GameObject& group = scene.runtime.createObject("group", &panel.gameObject());
    Image& icon = scene.add<Image>("icon", RectLayout::anchored({1, 0.5f}, {-10, 0}, {50, 50}, {1, 0.5f}), &group);

    EXPECT_EQ(panel.canvasRect(), (Rect{{20, 620}, {1260, 720}}));
    EXPECT_EQ(icon.canvasRect(), (Rect{{1200, 645}, {1250, 695}}));

    // A wider screen matched on width keeps the canvas 1280 wide but makes it taller.
    scene.input.setScreenSize({2560, 1600});
    EXPECT_EQ(scene.canvas.size(), (Vec2{1280, 800}));
    EXPECT_EQ(icon.canvasRect(), (Rect{{1200, 725}, {1250, 775}}));
    EXPECT_EQ(icon.screenRect(), (Rect{{2400, 1450}, {2500, 1550}}));
    EXPECT_EQ(scene.canvas.screenToCanvas({2450, 1500}), (Vec2{1225, 750}));
    EXPECT_EQ(scene.input.ui().elementAt({2450, 1500}), &icon);
}

}  // namespace
