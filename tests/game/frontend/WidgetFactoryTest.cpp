/*
 * Exercises the front-end widgets: splash screen, page-snapping list, swipe camera, blinking
 * arrows and moving dots. Each test builds its widget in an empty runtime, sets the component's
 * public fields and advances time in 1/60 s frames. The widgets keep their own timers, so most
 * checks sample the state between two expected changes. Disabling and re-enabling an object is
 * used to see what a widget resets and what it leaves as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/frontend/BlinkingArrows.h"
#include "game/frontend/DotMoving.h"
#include "game/frontend/MainCameraSwipe.h"
#include "game/frontend/SplashScreen.h"
#include "game/frontend/scrollreact.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

namespace {

class WidgetFactoryTest : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;
    SessionServices session;
    Runtime runtime;

    void SetUp() override { session.handTo(runtime); }
    void runFor(double seconds) {
        // Runs at least one frame, since a wait under half a frame would round to none.
        for (long i = 0, n = std::max(1L, std::lround(seconds / frame)); i < n; ++i) runtime.tick(frame);
    }

    // A list of 5 pages, 400 canvas pixels wide in a 100 pixel view.
    scrollreact& list(int screens) {
        GameObject& canvas = runtime.createObject("canvas");
        canvas.addComponent<Canvas>();
        GameObject& view = runtime.createObject("list", &canvas);
        auto& scroll = view.addComponent<ScrollView>();
        scroll.rect = RectLayout::anchored({0.5f, 0.5f}, {}, {100.0f, 100.0f});
        scroll.vertical = false;
        scroll.elasticity = 1.0f;
        auto& content = runtime.createObject("content", &view).addComponent<Image>();
        content.rect = RectLayout::anchored({0.0f, 0.5f}, {}, {500.0f, 100.0f}, {0.0f, 0.5f});
        scroll.setContent(content);
        auto& snap = view.addComponent<scrollreact>();
        // Set before the first frame runs, as the page points are worked out from it.
        snap.screens = screens;
        runFor(frame);
        return snap;
    }
};

}  // namespace

TEST_F(WidgetFactoryTest, TheSplashLoadsTheMenuByNameAfterThreeSeconds) {
    std::vector<std::string> built;
    runtime.scenes().add("splash", [](Runtime& r) { r.createObject("splash").addComponent<SplashScreen>(); });
    runtime.scenes().add("mainmenu", [&built](Runtime&) { built.push_back("mainmenu"); });
    runtime.loadSceneNow(0);
    // 2.95 s is 177 frames; the six that follow reach 3.05 s, so the load must fall between the
    // two checks.
    runFor(2.95);
    EXPECT_TRUE(built.empty());
    runFor(0.1);
    EXPECT_EQ(built, std::vector<std::string>{"mainmenu"});
}

TEST_F(WidgetFactoryTest, FindNearestTakesTheLowerIndexOnATieAndZeroForNothing) {
    const std::vector<float> pages{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    struct Case {
        float f;
        int index;
    };
    // 0.375 lies exactly between 0.25 and 0.5, both 0.125 away, and gives index 1. Values beyond
    // either end take the end page.
    for (const Case& c : std::vector<Case>{{0.6f, 2}, {0.375f, 1}, {-3.0f, 0}, {7.0f, 4}, {0.74f, 3}}) {
        EXPECT_EQ(scrollreact::FindNearest(c.f, pages), c.index) << c.f;
    }
    EXPECT_EQ(scrollreact::FindNearest(0.4f, {}), 0);
}

TEST_F(WidgetFactoryTest, AReleasedListGlidesIntoTheNearestPageAndADragStopsTheGlide) {
    scrollreact& snap = list(5);
    // Five pages leave four gaps, so the step is 1 / 4 = 0.25.
    EXPECT_EQ(snap.points, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(snap.scroll->inertia);
    // 0.6 is 0.1 from the page at 0.5 and 0.15 from the one at 0.75, so the release aims for 0.5.
    snap.scroll->setHorizontalNormalizedPosition(0.6f);
    snap.OnDrag();
    EXPECT_TRUE(snap.scroll->inertia);
    snap.DragEnd();
    EXPECT_FALSE(snap.scroll->inertia);
    EXPECT_FLOAT_EQ(snap.targetH, 0.5f);
    EXPECT_TRUE(snap.LerpH);
    EXPECT_FALSE(snap.LerpV) << "the list scrolls sideways only";
    runFor(0.1);
    const float midway = snap.scroll->horizontalNormalizedPosition();
    EXPECT_LT(midway, 0.6f);
    EXPECT_GT(midway, 0.5f);
    snap.OnDrag();
    EXPECT_FALSE(snap.LerpH);
    runFor(0.2);
    // With the glide off the list stays exactly where the drag caught it.
    EXPECT_FLOAT_EQ(snap.scroll->horizontalNormalizedPosition(), midway);
    snap.DragEnd();
    runFor(3.0);
    EXPECT_NEAR(snap.scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    // The glide ends itself near its target; until then it would keep moving the list.
    EXPECT_FALSE(snap.LerpH) << "arrived";
}

TEST_F(WidgetFactoryTest, AListOfOnePageSnapsToItsStartAndAnEmptyListNeverSnaps) {
    scrollreact& one = list(1);
    // A single page has no gap to divide by, so the step is 0 and the one point is the start.
    EXPECT_EQ(one.points, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(one.stepSize, 0.0f);
    one.scroll->setHorizontalNormalizedPosition(0.8f);
    one.DragEnd();
    EXPECT_FLOAT_EQ(one.targetH, 0.0f);

    scrollreact& none = list(0);
    EXPECT_TRUE(none.points.empty());
    // With no points there is no target, and a release must not start a glide.
    none.DragEnd();
    EXPECT_FALSE(none.LerpH);
}

TEST_F(WidgetFactoryTest, TheCameraPivotIdlesTurnsByDragsAndStaysInsideItsLimits) {
    GameObject& pivot = runtime.createObject("Camera Rotation Point");
    auto& swipe = runtime.createObject("drag area").addComponent<MainCameraSwipe>();
    swipe._defaultRotationSpeed = 10.0f;
    swipe._draggedRotationSpeed = 30.0f;
    // Large enough for the pivot to follow its target almost at once, so its angle can be compared
    // with _x.
    swipe._rotationSmoothingFactor = 1000.0f;
    swipe._minYRotation = -30.0f;
    swipe._maxYRoation = 30.0f;
    swipe._minXRotation = -5.0f;
    swipe._maxXRotation = 20.0f;
    runFor(1.0);
    EXPECT_EQ(swipe._cameraRotationPoint, &pivot.transform());
    EXPECT_NEAR(swipe._x, 10.0f, 0.2f);
    EXPECT_NEAR(pivot.transform().eulerAngles().y, 10.0f, 0.3f);
    // Four seconds at 10 degrees a second would reach 40, but the limit stops it at 30.
    runFor(3.0);
    EXPECT_FLOAT_EQ(swipe._x, 30.0f) << "idles up to the limit and rests";
    swipe.OnBeginDrag();
    // Far larger than a real swipe, so both axes hit their limits whatever the frame time.
    swipe.OnDrag(-60.0f * 60.0f, 600.0f);
    EXPECT_FLOAT_EQ(swipe._x, -30.0f);
    EXPECT_FLOAT_EQ(swipe._y, 20.0f);
    runFor(1.0);
    EXPECT_FLOAT_EQ(swipe._x, -30.0f) << "no idling while dragged";
    swipe.OnEndDrag();
    runFor(0.5);
    // Idling resumes from where the drag ended: -30 plus half a second at 10 is -25.
    EXPECT_NEAR(swipe._x, -25.0f, 0.2f);

    struct Case {
        float angle, min, max, result;
    };
    // A full turn is removed before clamping: 370 becomes 10, which is inside the limits, while 45
    // is held to 30. Even with limits of a whole turn, 400 comes back as 40.
    for (const Case& c : std::vector<Case>{{45.0f, -30.0f, 30.0f, 30.0f},
                                           {370.0f, -30.0f, 30.0f, 10.0f},
                                           {-370.0f, -30.0f, 30.0f, -10.0f},
                                           {400.0f, -360.0f, 360.0f, 40.0f},
                                           {-5.0f, 0.0f, 10.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(MainCameraSwipe::clampRotation(c.angle, c.min, c.max), c.result) << c.angle;
    }
}

TEST_F(WidgetFactoryTest, ArrowsLightInTurnAndAllGoDarkWhenTheirObjectIsDisabled) {
    GameObject& holder = runtime.createObject("arrows");
    std::vector<GameObject*> arrows;
    for (const char* name : {"Arow2", "Arow3", "F_Arow1", "F_Arow2", "F_Arow3"}) {
        arrows.push_back(&runtime.createObject(name));
        arrows.back()->setActive(false);
    }
    auto& blink = holder.addComponent<BlinkingArrows>();
    blink.Arow2 = arrows[0];
    blink.Arow3 = arrows[1];
    blink.F_Arow1 = arrows[2];
    blink.F_Arow2 = arrows[3];
    blink.F_Arow3 = arrows[4];
    // The component was added while its arrows were unset; switching the holder off and on starts
    // a fresh cycle with them in place.
    holder.setActive(false);
    holder.setActive(true);
    auto lit = [&] {
        int n = 0;
        for (GameObject* a : arrows) n += a->activeSelf() ? 1 : 0;
        return n;
    };
    struct Step {
        double at;
        int lit;
    };
    double t = 0.0;
    for (const Step& s :
         std::vector<Step>{{0.2, 0}, {0.5, 1}, {0.85, 2}, {1.2, 3}, {1.56, 4}, {1.9, 5}, {2.3, 0}, {2.6, 1}}) {
        // Step times count from the start of the cycle, so each wait is the difference from the
        // previous one.
        runFor(s.at - t);
        t = s.at;
        EXPECT_EQ(lit(), s.lit) << s.at;
    }
    holder.setActive(false);
    EXPECT_EQ(lit(), 0);
    holder.setActive(true);
    // The cycle starts over rather than resuming: dark at 0.25 s, one arrow by 0.35 s.
    runFor(0.25);
    EXPECT_EQ(lit(), 0);
    runFor(0.1);
    EXPECT_EQ(lit(), 1);
}

TEST_F(WidgetFactoryTest, DotsKeepTheirStateWhileDisabledUntilTheNewCycleHidesThem) {
    GameObject& holder = runtime.createObject("dots");
    GameObject* dots[3];
    for (int i = 0; i < 3; ++i) {
        dots[i] = &runtime.createObject("Dot" + std::to_string(i + 1));
        dots[i]->setActive(false);
    }
    // Disabled before the component is added, so the first cycle starts at the enable below, once
    // the dots are assigned.
    holder.setActive(false);
    auto& moving = holder.addComponent<DotMoving>();
    moving.Dot1 = dots[0];
    moving.Dot2 = dots[1];
    moving.Dot3 = dots[2];
    holder.setActive(true);
    runFor(0.5);
    EXPECT_TRUE(dots[0]->activeSelf());
    EXPECT_TRUE(dots[1]->activeSelf());
    EXPECT_FALSE(dots[2]->activeSelf());
    holder.setActive(false);
    // Time spent disabled must not advance the cycle, or the hiding step would already have run.
    runFor(1.0);
    holder.setActive(true);
    runFor(0.7);
    EXPECT_TRUE(dots[0]->activeSelf()) << "still showing from before";
    EXPECT_TRUE(dots[2]->activeSelf());
    // Brings the new cycle to about 0.95 s, past the point where it hides the dots.
    runFor(0.25);
    EXPECT_FALSE(dots[0]->activeSelf()) << "the new cycle hides all three after 0.8 s";
    EXPECT_FALSE(dots[1]->activeSelf());
}

}  // namespace motolane::testing
