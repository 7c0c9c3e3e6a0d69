/*
 * Checks how text becomes positioned glyphs, inside a box or hung from a point, and how UTF-8
 * bytes become code points. A font with one fixed advance and no kerning feeds each layout, so the
 * expected numbers can be worked out by hand. The y axis points up: the first baseline is the top
 * of the block minus the ascent, and later lines have smaller y.
 */
#include <gtest/gtest.h>

#include "render/TextLayout.h"

using namespace motolane;

namespace {

// Every glyph 10 wide at a base size of 20, ascent 16 and descent -4, so a
// line is 20 high and positions are easy to work out.
class MonospaceMetrics : public GlyphMetrics {
public:
    float basePixels() const override { return 20.0f; }
    float advance(char32_t) const override { return 10.0f; }
    float kerning(char32_t, char32_t) const override { return 0.0f; }
    float ascent() const override { return 16.0f; }
    float descent() const override { return -4.0f; }
    float lineGap() const override { return 0.0f; }
};

const MonospaceMetrics mono;
const Rect box{{100.0f, 100.0f}, {300.0f, 200.0f}};

struct AlignmentCase {
    TextAlignment alignment;
    float firstX;
    float baseline;
};

class TextAlignments : public ::testing::TestWithParam<AlignmentCase> {};

}  // namespace

// "abcd" at size 20 is 40 wide and one 20-high line; the box is 200 x 100.
TEST_P(TextAlignments, PlaceTheBlockInsideTheBox) {
    const TextBlock block = TextLayout::inBox("abcd", mono, 20.0f, box, GetParam().alignment);
    // Stops here on a wrong count, because the lines below index glyphs 0 and 3.
    ASSERT_EQ(block.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(block.glyphs[0].x, GetParam().firstX);
    EXPECT_FLOAT_EQ(block.glyphs[0].y, GetParam().baseline);
    EXPECT_FLOAT_EQ(block.glyphs[3].x - block.glyphs[0].x, 30.0f);
    EXPECT_FLOAT_EQ(block.width, 40.0f);
    EXPECT_FLOAT_EQ(block.height, 20.0f);
}

// Across the box from x 100 to 300, a 40-wide block starts at 100, at 200 - 20 = 180 or at 300 -
// 40 = 260. Its top is at y 200, 160 or 120 for upper, middle and lower, and the baseline lies 16
// below that: 184, 144 or 104.
INSTANTIATE_TEST_SUITE_P(EveryAlignment, TextAlignments,
                         ::testing::Values(AlignmentCase{TextAlignment::UpperLeft, 100.0f, 184.0f},
                                           AlignmentCase{TextAlignment::UpperCentre, 180.0f, 184.0f},
                                           AlignmentCase{TextAlignment::UpperRight, 260.0f, 184.0f},
                                           AlignmentCase{TextAlignment::MiddleLeft, 100.0f, 144.0f},
                                           AlignmentCase{TextAlignment::MiddleCentre, 180.0f, 144.0f},
                                           AlignmentCase{TextAlignment::MiddleRight, 260.0f, 144.0f},
                                           AlignmentCase{TextAlignment::LowerLeft, 100.0f, 104.0f},
                                           AlignmentCase{TextAlignment::LowerCentre, 180.0f, 104.0f},
                                           AlignmentCase{TextAlignment::LowerRight, 260.0f, 104.0f}));

TEST(TextLayout, ScalesFromTheFontsBaseSize) {
    const TextBlock block = TextLayout::inBox("ab", mono, 40.0f, box, TextAlignment::UpperLeft);
    // The scale is the asked size over the base size, 40 / 20 = 2, so the advance of 10 and the
    // line height of 20 both double.
    EXPECT_FLOAT_EQ(block.scale, 2.0f);
    EXPECT_FLOAT_EQ(block.glyphs[1].x - block.glyphs[0].x, 20.0f);
    EXPECT_FLOAT_EQ(block.height, 40.0f);
}

TEST(TextLayout, WrapsAtSpacesToFitTheWidthAndKeepsLongWordsWhole) {
    // 7 glyphs fit in 75 pixels at size 20.
    const Rect narrow{{0.0f, 0.0f}, {75.0f, 100.0f}};
    // A fourth word "d" after the nine c's would need 110 pixels, so it moves to a third line.
    const TextBlock block = TextLayout::inBox("aaa bbb ccccccccc d", mono, 20.0f, narrow, TextAlignment::UpperLeft);
    ASSERT_EQ(block.lineWidths.size(), 3u);
    EXPECT_FLOAT_EQ(block.lineWidths[0], 70.0f);  // "aaa bbb"
    EXPECT_FLOAT_EQ(block.lineWidths[1], 90.0f);  // "ccccccccc" runs over rather than breaking inside
    EXPECT_FLOAT_EQ(block.lineWidths[2], 10.0f);  // "d"
    // The first baseline is 100 - 16 = 84, and the third line lies two line heights of 20 below
    // it.
    EXPECT_FLOAT_EQ(block.glyphs.back().y, 84.0f - 40.0f);
}

TEST(TextLayout, BreaksAtNewlinesAndDrawsNoSpaces) {
    const TextBlock block = TextLayout::inBox("a b\nc", mono, 20.0f, box, TextAlignment::UpperLeft, false);
    ASSERT_EQ(block.glyphs.size(), 3u);
    // The space yields no glyph but still advances the pen: b sits two advances from the left
    // edge, at 100 + 2 * 10.
    EXPECT_FLOAT_EQ(block.glyphs[1].x, 120.0f);
    EXPECT_FLOAT_EQ(block.glyphs[2].x, 100.0f);
    EXPECT_FLOAT_EQ(block.glyphs[2].y, block.glyphs[0].y - 20.0f);
    EXPECT_FLOAT_EQ(block.height, 40.0f);
}

TEST(TextLayout, WithoutWrappingALineRunsPastTheBox) {
    const Rect narrow{{0.0f, 0.0f}, {30.0f, 100.0f}};
    // Nine characters take 90 pixels in a box 30 wide; with the last argument false they stay on
    // one line.
    const TextBlock block = TextLayout::inBox("aaaa bbbb", mono, 20.0f, narrow, TextAlignment::UpperLeft, false);
    EXPECT_EQ(block.lineWidths.size(), 1u);
}

TEST(TextLayout, LabelsHangOffTheirPointAsAligned) {
    const Vec2 point{500.0f, 300.0f};
    const TextBlock centred = TextLayout::atPoint("abcd", mono, 20.0f, point, TextAlignment::MiddleCentre);
    // The block is centred on the point: x is 500 - 40 / 2, and the top at 300 + 10 less the
    // ascent of 16 gives 294.
    EXPECT_FLOAT_EQ(centred.glyphs[0].x, 480.0f);
    EXPECT_FLOAT_EQ(centred.glyphs[0].y, 294.0f);
    const TextBlock below = TextLayout::atPoint("abcd", mono, 20.0f, point, TextAlignment::UpperLeft);
    EXPECT_FLOAT_EQ(below.glyphs[0].x, 500.0f);
    // Upper alignment puts the top of the block at the point, so the text hangs below it: 300 - 16
    // = 284.
    EXPECT_FLOAT_EQ(below.glyphs[0].y, 284.0f);
    const TextBlock above = TextLayout::atPoint("abcd", mono, 20.0f, point, TextAlignment::LowerRight);
    // The right edge is at 500, so the last glyph starts one advance before it. The bottom is at
    // 300, which puts the baseline at 300 + 20 - 16 = 304.
    EXPECT_FLOAT_EQ(above.glyphs[3].x, 490.0f);
    EXPECT_FLOAT_EQ(above.glyphs[0].y, 304.0f);
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(TextLayout::decodeUtf8("A\xC3\xA9\xE2\x82\xAC"), std::u32string(U"A\u00E9\u20AC"));
    EXPECT_EQ(TextLayout::decodeUtf8("\xF0\x9F\x8F\x8D"), std::u32string(U"\U0001F3CD"));
    // A byte that cannot start a sequence costs one replacement character, and decoding picks up
    // again at the next byte. In the cut-off case below, each of the two leftover bytes gets its
    // own.
    EXPECT_EQ(TextLayout::decodeUtf8("a\xFFz"), std::u32string(U"a\uFFFDz"));
    // A sequence cut off at the end of the text.
    EXPECT_EQ(TextLayout::decodeUtf8("a\xE2\x82"), std::u32string(U"a\uFFFD\uFFFD"));
}

TEST(TextLayout, NothingIsLaidOutAtSizeZero) {
    EXPECT_TRUE(TextLayout::inBox("abc", mono, 0.0f, box, TextAlignment::UpperLeft).glyphs.empty());
    EXPECT_TRUE(TextLayout::inBox("", mono, 20.0f, box, TextAlignment::UpperLeft).glyphs.empty());
}
