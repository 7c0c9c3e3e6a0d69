/*
 * Drags a vertical list like a finger would and checks its normalised position, 1 at the top and 0
 * at the bottom, both under the finger and after letting go. The main test is a table over
 * movement types with and without inertia. The last one sets the position directly and checks that
 * leftover speed does not move it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiScene.h"

using namespace motolane;
using motolane::testing::UiScene;
using MovementType = ScrollView::MovementType;

namespace {

// A 400x400 viewport at (100, 100) on a vertical list 1200 high, shown from its
// top (vertical position 1). Dragging up by 200 pixels shows a quarter further down.
struct VerticalList : UiScene {
    VerticalList(MovementType type, bool withInertia) {
        list.horizontal = false;
        list.movementType = type;
        list.inertia = withInertia;
        list.setContent(content);
        frames(1);
    }

    // Ten moves of a tenth each, one frame apart, the way a finger moves.
    void dragBy(float dy) {
        // The start lies inside the viewport, which spans 100 to 500 both ways.
        const Vec2 start{300, 300};
        input.pointerDown(start);
        for (int i = 1; i <= 10; ++i) {
            frames(1);
            // Worked out from the start rather than added up, so the tenth move lands on the full
            // distance.
            pointer = start + Vec2{0, dy * static_cast<float>(i) / 10};
            input.pointerMove(pointer);
        }
    }

    // Lets go where the last move of dragBy left the pointer, so it has to follow a drag.
    void release() { input.pointerUp(pointer); }

    float position() const { return list.verticalNormalizedPosition(); }

    // Must be declared before content, which is created as its child.
    ScrollView& list = add<ScrollView>("list", at({100, 100}, {400, 400}));
    Vec2 pointer{};
    Image& content =
        add<Image>("content", RectLayout::anchored({0.5f, 1}, {}, {400, 1200}, {0.5f, 1}), &list.gameObject());
};

TEST(ScrollView, DragThenLetGo) {
    // Allowed ranges for the position, first with the finger still down and then at rest. Equal
    // limits ask for one exact value, within 1e-4.
    struct Case {
        const char* label;
        MovementType type;
        bool inertia;
        float dragY;
        float duringMin, duringMax;
        float settledMin, settledMax;
        bool glides;
    };
    // 800 pixels are hidden (1200 less 400), so a drag of 200 moves the position by 0.25: from 1
    // down to 0.75, or up to 1.25 where nothing holds it back. An elastic list stays between 1.01
    // and 1.2 instead.
    const Case cases[] = {
        {"inertia carries the throw on, slowing to a stop", MovementType::Elastic, true, 200, 0.75f, 0.75f, 0.05f, 0.7f,
         true},
        {"without inertia it stays where let go", MovementType::Elastic, false, 200, 0.75f, 0.75f, 0.75f, 0.75f, false},
        {"elastic: pulled past the top it stretches less than the pointer and springs back", MovementType::Elastic,
         true, -200, 1.01f, 1.2f, 0.999f, 1.001f, false},
        {"clamped: it stops at the end", MovementType::Clamped, true, -200, 1, 1, 1, 1, false},
        {"unrestricted: it stays past the end", MovementType::Unrestricted, false, -200, 1.25f, 1.25f, 1.25f, 1.25f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        VerticalList scene(c.type, c.inertia);
        scene.dragBy(c.dragY);
        EXPECT_GE(scene.position(), c.duringMin - 1e-4f);
        EXPECT_LE(scene.position(), c.duringMax + 1e-4f);
        scene.frames(1);
        scene.release();

        std::vector<float> speeds;
        // 360 frames are enough for a glide or spring to end, and the last speed must then be
        // exactly 0.
        for (int i = 0; i < 6 * 60; ++i) {
            scene.frames(1);
            speeds.push_back(std::fabs(scene.list.velocity().y));
        }
        const float settled = scene.position();
        EXPECT_GE(settled, c.settledMin - 1e-4f);
        EXPECT_LE(settled, c.settledMax + 1e-4f);
        EXPECT_EQ(speeds.back(), 0.0f);
        scene.frames(30);
        EXPECT_FLOAT_EQ(scene.position(), settled) << "comes to rest";
        if (c.glides) {
            EXPECT_GT(speeds.front(), 100.0f);
            // The speed may never rise from one frame to the next, so a glide cannot surge or
            // bounce.
            for (std::size_t i = 1; i < speeds.size(); ++i) ASSERT_LE(speeds[i], speeds[i - 1]) << "frame " << i;
        }
    }
}

TEST(ScrollView, NormalisedPositionPlacesTheContentAndStopsItsGlide) {
    VerticalList scene(MovementType::Elastic, true);
    // Set first, so that placing the content has a speed to cancel. Had it survived, the ten
    // frames below would carry the list away from 0.5.
    scene.list.setVelocity({0, 500});
    scene.list.setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scene.position(), 0.5f);
    // Half of the 800 hidden pixels: the content's top is 400 above the viewport's.
    EXPECT_FLOAT_EQ(scene.content.canvasRect().max.y, 900);
    scene.frames(10);
    EXPECT_FLOAT_EQ(scene.position(), 0.5f);
}

}  // namespace
