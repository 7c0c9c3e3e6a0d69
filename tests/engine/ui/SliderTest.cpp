/*
 * Moves a slider by pointer, by named drag and by direct calls, then checks its value and the list
 * of values its listener heard. The listener is told about changes alone, with values already
 * clamped and rounded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiScene.h"

using namespace motolane;
using motolane::testing::UiScene;

namespace {

// A 400-pixel slider from x = 100 to 500, centred on y = 120, holding 0..100.
class SliderTest : public ::testing::Test, protected UiScene {
protected:
    void SetUp() override {
        // The range comes first so that 50 is held against 0 to 100. The value is set silently and
        // before the listener is added, so heard starts out empty.
        density.setRange(0, 100);
        density.setValueWithoutNotify(50);
        density.onValueChanged([this](float value) { heard.push_back(value); });
        frames(1);
    }

    // Maps a fraction of the track to a point on its centre line: 0.25 gives x = 200.
    static Vec2 atFraction(float t) { return {100 + 400 * t, 120}; }

    Slider& density = add<Slider>("density", at({100, 100}, {400, 40}));
    std::vector<float> heard;
};

TEST_F(SliderTest, DragMovesTheValueAndClampsAtTheEnds) {
    // 100 of the 400 pixels are worth 25 units, reached in four steps of 6.25. The press at the
    // centre matches the 50 already there, so it is not reported.
    ASSERT_TRUE(input.dragControl("density", {100, 0}, 4));
    EXPECT_FLOAT_EQ(density.value(), 75);
    input.dragControl("density", {1000, 0});
    EXPECT_FLOAT_EQ(density.value(), 100);
    // The drag overshoots the low end and drifts 30 pixels upwards, which does not affect a
    // horizontal slider.
    input.dragControl("density", {-1000, 30});
    EXPECT_FLOAT_EQ(density.value(), 0);
    // The press at the centre says 50 before each drag moves on.
    EXPECT_EQ(heard, (std::vector<float>{56.25f, 62.5f, 68.75f, 75, 50, 100, 50, 0}));
}

TEST_F(SliderTest, PressPutsTheValueUnderThePointer) {
    input.pointerDown(atFraction(0.25f));
    input.pointerUp(atFraction(0.25f));
    EXPECT_FLOAT_EQ(density.value(), 25);
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToTheEvenNeighbour) {
    density.setRange(0, 10);
    density.setWholeNumbers(true);
    const struct {
        float fraction;
        float expected;
    } cases[] = {{0.25f, 2}, {0.35f, 4}, {0.74f, 7}, {0.98f, 10}};
    // On a range of 0 to 10, 0.25 means 2.5 and goes down to 2, while 0.35 means 3.5 and goes up
    // to 4.
    for (const auto& c : cases) {
        input.pointerDown(atFraction(c.fraction));
        input.pointerUp(atFraction(c.fraction));
        EXPECT_FLOAT_EQ(density.value(), c.expected) << "at " << c.fraction;
    }
}

TEST_F(SliderTest, ValueStaysInsideTheRangeWhateverSetsIt) {
    density.setValue(150);
    EXPECT_FLOAT_EQ(density.value(), 100);
    density.setValue(-5);
    EXPECT_FLOAT_EQ(density.value(), 0);
    density.setValue(40);
    // Narrowing the range pulls the 40 down to 10 and tells the listener, just as setting a value
    // does.
    density.setRange(0, 10);
    EXPECT_FLOAT_EQ(density.value(), 10);
    EXPECT_EQ(heard, (std::vector<float>{100, 0, 40, 10}));
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
    density.interactable = false;
    input.dragControl("density", {150, 0});
    EXPECT_FLOAT_EQ(density.value(), 50);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
