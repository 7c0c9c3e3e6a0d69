/*
 * Bakes the regular and bold DejaVu faces into a FontSet and checks glyph boxes, advances, the
 * fallback glyph and what happens when the files are absent. Each test hands the set a log that
 * keeps its lines, so silence on success and the message on failure can be checked. Tests that
 * need the real fonts are skipped where they are not installed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/Log.h"
#include "render/FontSet.h"
#include "tests/support/CapturingLogSink.h"

using namespace motolane;

namespace {

class FontSetTest : public ::testing::Test {
protected:
    static bool systemFontsPresent() {
        return std::filesystem::exists(std::string(FontSet::defaultDirectory) + "/DejaVuSans.ttf") &&
               std::filesystem::exists(std::string(FontSet::defaultDirectory) + "/DejaVuSans-Bold.ttf");
    }

    CapturingLogSink log;
};

}  // namespace

TEST_F(FontSetTest, BakesBothDejaVuFacesIntoOneAtlas) {
    if (!systemFontsPresent()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    const FontSet fonts(FontSet::defaultDirectory, Log(&log));
    ASSERT_TRUE(fonts.ready());
    EXPECT_TRUE(log.lines().empty());
    for (const FontFace* face : {&fonts.regular(), &fonts.bold()}) {
        const GlyphQuad* a = face->quad(U'A');
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->width, 0.0f);
        EXPECT_LT(a->u0, a->u1);
        EXPECT_LT(a->v0, a->v1);
        EXPECT_GT(face->advance(U'W'), face->advance(U'i'));
        EXPECT_GT(face->ascent(), 0.0f);
        EXPECT_LT(face->descent(), 0.0f);
    }
    // A wider bold m shows that the two faces are not the same one loaded twice.
    EXPECT_GT(fonts.bold().advance(U'm'), fonts.regular().advance(U'm'));
    // The atlas has ink in it.
    std::size_t inked = 0;
    for (unsigned char p : fonts.atlas().pixels()) inked += p > 128 ? 1 : 0;
    EXPECT_GT(inked, 10000u);
}

TEST_F(FontSetTest, AGlyphOutsideTheAtlasIsDrawnAndMeasuredAsAQuestionMark) {
    if (!systemFontsPresent()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    const FontSet fonts(FontSet::defaultDirectory, Log(&log));
    const FontFace& face = fonts.regular();
    // This compares pointers: both lookups must return the very same quad.
    EXPECT_EQ(face.quad(U'\u4E2D'), face.quad(U'?'));
    EXPECT_FLOAT_EQ(face.advance(U'\u4E2D'), face.advance(U'?'));
    // A space takes room but has no ink to draw.
    ASSERT_NE(face.quad(U' '), nullptr);
    EXPECT_EQ(face.quad(U' ')->width, 0.0f);
    EXPECT_GT(face.advance(U' '), 0.0f);
}

TEST_F(FontSetTest, MissingFontFilesAreSaidOnceAndMeasureNothing) {
    const FontSet fonts("/nonexistent/fonts", Log(&log));
    EXPECT_FALSE(fonts.ready());
    // Both faces are missing, yet one line is logged, and it names the regular file.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("text is not drawn"), std::string::npos);
    // With nothing baked there is no question mark to fall back on either, so callers must expect
    // a null quad.
    EXPECT_EQ(fonts.regular().quad(U'A'), nullptr);
    EXPECT_EQ(fonts.regular().advance(U'A'), 0.0f);
}
