/*
 * Sends presses and releases into a small scene and compares the journal of what the buttons
 * heard, in order. Pointer events go in by position and reach whatever lies on top there, while
 * named control calls address a button directly. The scene holds two overlapping buttons that
 * write their down, up and click events to the shared journal; the tests cover, disable, destroy
 * or drag things and then check who was told.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

using namespace motolane;
using motolane::testing::UiScene;

namespace {

// On x, "under" spans 100 to 200 and "over" 150 to 250, so 175 lies in both and 120 in the first
// alone.
constexpr Vec2 overlap{175, 150};
constexpr Vec2 underOnly{120, 150};
constexpr Vec2 nowhere{600, 600};

// Two buttons overlapping in 150..200 on x; "over" is created later, so it is on top.
struct TwoButtons : UiScene {
    TwoButtons() {
        watch(under);
        watch(over);
    }

    // The handlers capture this, so the scene has to stay where it was built. Click records the
    // name passed by the button, not the one copied here, which checks the argument as well.
    void watch(Button& button) {
        const std::string name = button.name();
        button.onPointerDown([this, name](const PointerEvent&) { journal.push_back("down " + name); });
        button.onPointerUp([this, name](const PointerEvent&) { journal.push_back("up " + name); });
        button.onClick([this](const std::string& clicked) { journal.push_back("click " + clicked); });
    }

    // A frame passes after the press and after the release, so per-frame work runs between them.
    void tap(Vec2 point) {
        input.pointerDown(point);
        frames(1);
        input.pointerUp(point);
        frames(1);
    }

    // Declaration order sets the stacking: "over" is added second and so lies on top. The journal
    // below is also ready before the constructor body registers its handlers.
    Button& under = add<Button>("under", at({100, 100}, {100, 100}));
    Button& over = add<Button>("over", at({150, 100}, {100, 100}));
    std::vector<std::string> journal;
};

class PointerRoutingTest : public ::testing::Test, protected TwoButtons {};

TEST_F(PointerRoutingTest, TopmostButtonGetsPressReleaseAndClickWithItsName) {
    tap(overlap);
    EXPECT_EQ(journal, (std::vector<std::string>{"down over", "up over", "click over"}));
}

TEST(PointerRouting, WhoHearsWhat) {
    // One row of the table: arrange alters a fresh scene, then one press and one release follow at
    // the given points.
    struct Case {
        const char* label;
        std::function<void(TwoButtons&)> arrange;
        Vec2 pressAt;
        Vec2 releaseAt;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"an inactive button is not there",
         [](TwoButtons& t) { t.over.gameObject().setActive(false); },
         overlap,
         overlap,
         {"down under", "up under", "click under"}},
        {"a disabled button is not there",
         [](TwoButtons& t) { t.over.setEnabled(false); },
         overlap,
         overlap,
         {"down under", "up under", "click under"}},
        {"a non-interactable button gets nothing and blocks the one beneath",
         [](TwoButtons& t) { t.over.interactable = false; },
         overlap,
         overlap,
         {}},
        {"a non-raycast button lets the pointer through",
         [](TwoButtons& t) { t.over.raycastTarget = false; },
         overlap,
         overlap,
         {"down under", "up under", "click under"}},
        {"release elsewhere is no click", [](TwoButtons&) {}, overlap, nowhere, {"down over", "up over"}},
        {"release on another button is no click for either",
         [](TwoButtons&) {},
         overlap,
         underOnly,
         {"down over", "up over"}},
        {"press on nothing then release on a button is nothing", [](TwoButtons&) {}, nowhere, overlap, {}},
        {"a caption on the button passes the press to it",
         [](TwoButtons& t) {
             // The caption is as large as the button and lies on top of it, so the press meets the
             // text first.
             t.add<Text>("caption", UiScene::at({0, 0}, {100, 100}), &t.over.gameObject(), "GO");
         },
         overlap,
         overlap,
         {"down over", "up over", "click over"}},
        {"a panel on top blocks both",
         [](TwoButtons& t) {
             // The panel has no handlers, yet it takes the pointer because it fills the canvas and
             // was added last.
             t.add<Image>("cover", UiScene::at({0, 0}, {1280, 720}));
         },
         overlap,
         overlap,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new scene for each row keeps one arrangement, and its journal, from leaking into the
        // next.
        TwoButtons scene;
        c.arrange(scene);
        scene.input.pointerDown(c.pressAt);
        scene.frames(1);
        scene.input.pointerUp(c.releaseAt);
        scene.frames(1);
        EXPECT_EQ(scene.journal, c.expected);
    }
}

TEST_F(PointerRoutingTest, HeldControlStaysHeldWhileAnotherIsTapped) {
    // Held by name and kept down across the frames that follow, so two controls are pressed at
    // once during the tap on "over".
    ASSERT_TRUE(input.pressControl("under"));
    frames(3);
    ASSERT_TRUE(input.clickControl("over"));
    frames(3);
    EXPECT_TRUE(under.isPressed());
    ASSERT_TRUE(input.releaseControl("under"));
    // The click on "under" comes at its own release; the whole tap on "over" fits in between
    // without cancelling it.
    EXPECT_EQ(journal, (std::vector<std::string>{"down under", "down over", "up over", "click over", "up under",
                                                 "click under"}));
    EXPECT_FALSE(input.pressControl("no such control"));
    // "over" was let go by its own click, so there is nothing left to release.
    EXPECT_FALSE(input.releaseControl("over"));
}

TEST_F(PointerRoutingTest, NamedPressReachesACoveredControlButNotAnInactiveOne) {
    // The cover would swallow a press by position, but a named press skips that search.
    add<Image>("cover", at({0, 0}, {1280, 720}));
    EXPECT_TRUE(input.clickControl("under"));
    over.gameObject().setActive(false);
    EXPECT_FALSE(input.pressControl("over"));
    EXPECT_EQ(journal, (std::vector<std::string>{"down under", "up under", "click under"}));
}

TEST_F(PointerRoutingTest, ButtonRemovedByItsOwnPressIsLeftAlone) {
    // Added after the journal's handler, which still records "down over". Once this has run, the
    // reference over dangles and must not be used.
    over.onPointerDown([this](const PointerEvent&) { runtime.destroyNow(over.gameObject()); });
    tap(overlap);
    EXPECT_EQ(journal, (std::vector<std::string>{"down over"}));
    // With "over" gone, the same point now reaches the button beneath.
    tap(overlap);
    EXPECT_EQ(journal, (std::vector<std::string>{"down over", "down under", "up under", "click under"}));
}

TEST_F(PointerRoutingTest, HandlerBoundToARemovedBehaviourIsDropped) {
    struct Owner : Behaviour {};
    GameObject& ownerObject = runtime.createObject("owner");
    Owner& owner = ownerObject.addComponent<Owner>();
    int heard = 0;
    // Passing the owner ties the handler to that behaviour's life. The button survives, so without
    // the tie the second tap would raise the count to 2.
    over.onClick(owner, [&heard](const std::string&) { ++heard; });
    tap(overlap);
    runtime.destroyNow(ownerObject);
    tap(overlap);
    EXPECT_EQ(heard, 1);
}

TEST_F(PointerRoutingTest, ScreenLargerThanTheCanvasScalesThePointer) {
    input.setScreenSize({2560, 1440});
    // The screen is twice the 1280x720 canvas, so a tap at (350, 300) lands on (175, 150).
    tap(overlap * 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"down over", "up over", "click over"}));
}

TEST_F(PointerRoutingTest, DraggingAListUnderAButtonReleasesTheButtonWithoutAClick) {
    ScrollView& list = add<ScrollView>("list", at({600, 100}, {200, 200}));
    list.horizontal = false;
    Image& content =
        add<Image>("content", RectLayout::anchored({0.5f, 1}, {}, {200, 600}, {0.5f, 1}), &list.gameObject());
    list.setContent(content);
    // The content hangs from the list's top at y = 300 and is 600 high, so it starts at -300. The
    // item, 500 above that, spans 200 to 300, and the press at 250 meets its middle.
    Button& item = add<Button>("item", at({0, 500}, {200, 100}), &content.gameObject());
    watch(item);
    frames(1);

    const Vec2 press{700, 250};
    input.pointerDown(press);
    frames(1);
    // Moving 40 pixels turns the press into a drag of the list, so the item hears its release but
    // no click. The content follows by the full 40.
    input.pointerMove(press + Vec2{0, 40});
    frames(1);
    input.pointerUp(press + Vec2{0, 40});
    EXPECT_EQ(journal, (std::vector<std::string>{"down item", "up item"}));
    EXPECT_FLOAT_EQ(content.rect.anchoredPosition.y, 40.0f);
}

}  // namespace
