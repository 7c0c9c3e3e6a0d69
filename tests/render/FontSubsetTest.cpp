/*
 * Ties the texts in the source to the fonts that draw them. The first test scans the string
 * literals of the source folders for characters outside FontSet's character set; the second
 * compares faces cut down for that set with the whole ones, glyph by glyph and pair by pair.
 * Together they show that a text passing the first test looks the same from the cut faces. The
 * second runs only when the build names a folder of cut faces and the DejaVu fonts are installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/FontSet.h"

using namespace motolane;

namespace {

// The characters inside the string literals of one source file, decoded from UTF-8.
std::vector<char32_t> literalCharacters(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<char32_t> found;
    std::string line;
    while (std::getline(text, line)) {
        // The state starts afresh on each line, so a literal is expected to close on the line
        // where it opens.
        bool inside = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            if (!inside) {
                // Tested only outside a literal, so two slashes within a string do not end the
                // scan of the line.
                if (line.compare(i, 2, "//") == 0) break;
                // A quote right after an apostrophe is a character literal, not the start of a
                // string.
                if (byte == '"' && (i == 0 || line[i - 1] != '\'')) inside = true;
                continue;
            }
            if (byte == '\\') {
                // Steps over the escaped character too, so an escaped quote does not end the
                // string.
                ++i;
            } else if (byte == '"') {
                inside = false;
            } else if (byte < 0x80) {
                found.push_back(byte);
            } else {
                // The lead byte tells how many bytes follow, and each adds six bits. For E2 82 AC,
                // `extra` is 2, the mask keeps 2 from E2, and the two steps give 0x82 and then
                // 0x20AC.
                const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
                char32_t c = byte & (0x3F >> extra);
                for (int k = 0; k < extra && i + 1 < line.size(); ++k) c = (c << 6) | (line[++i] & 0x3F);
                found.push_back(c);
            }
        }
    }
    return found;
}

}  // namespace

// Every text the game's code writes is drawn from the baked set, so it is
// also in the page's cut faces (checked below).
TEST(FontSubset, EveryCharacterOfTheGamesTextsIsInTheBakedSet) {
    const std::vector<char32_t> set = FontSet::characterSet();
    int literals = 0;
    for (const char* layer : {"engine", "render", "game", "scenes", "app", "platform"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(MOTOLANE_SOURCE_DIR) + "/" + layer)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            for (char32_t c : literalCharacters(entry.path())) {
                ++literals;
                if (c < 32) continue;  // escapes such as \n are never drawn
                if (std::find(set.begin(), set.end(), c) == set.end()) {
                    ADD_FAILURE() << entry.path() << ": U+" << std::hex << static_cast<unsigned>(c);
                }
            }
        }
    }
    // Counts characters, despite its name. A scan that read almost nothing would report no
    // failure, and this floor catches that.
    EXPECT_GT(literals, 10'000);
}

// The page carries the faces cut down by scripts/cut-fonts.sh. Cut right,
// they draw every character the game draws (FontSet::characterSet, where
// all its texts come from) exactly as the whole faces do: the same distance
// fields in the same places, the same advances, kerning and line metrics.
TEST(FontSubset, CutFacesDrawEveryCharacterOfTheGameAsTheWholeOnesDo) {
#ifndef MOTOLANE_CUT_FONTS
    GTEST_SKIP() << "pyftsubset (fonttools) is not installed: no cut faces to check";
#else
    if (!std::filesystem::exists(std::string(FontSet::defaultDirectory) + "/DejaVuSans.ttf")) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    const std::filesystem::path caches = std::filesystem::temp_directory_path() / "motolane-font-subset-test";
    // Clears what an earlier run may have left. The two sets then get separate folders, so neither
    // can pick up the other's result.
    std::filesystem::remove_all(caches);
    const FontSet whole(FontSet::defaultDirectory, Log{}, (caches / "whole").string());
    const FontSet cut(MOTOLANE_CUT_FONTS, Log{}, (caches / "cut").string());
    std::filesystem::remove_all(caches);
    ASSERT_TRUE(whole.ready());
    ASSERT_TRUE(cut.ready());
    // A copy of the whole face would pass the comparisons below; the size limit shows that it was
    // really cut.
    EXPECT_LT(std::filesystem::file_size(std::string(MOTOLANE_CUT_FONTS) + "/DejaVuSans.ttf"), 100'000u);

    EXPECT_TRUE(cut.atlas().pixels() == whole.atlas().pixels());
    const std::vector<char32_t> characters = FontSet::characterSet();
    // Pointers to the accessors let one loop body ask both sets for the same face.
    for (auto face : {&FontSet::regular, &FontSet::bold}) {
        const FontFace& a = (whole.*face)();
        const FontFace& b = (cut.*face)();
        EXPECT_EQ(a.ascent(), b.ascent());
        EXPECT_EQ(a.descent(), b.descent());
        EXPECT_EQ(a.lineGap(), b.lineGap());
        int kernedPairs = 0;
        for (char32_t c : characters) {
            const GlyphQuad* qa = a.quad(c);
            const GlyphQuad* qb = b.quad(c);
            ASSERT_NE(qa, nullptr);
            ASSERT_NE(qb, nullptr);
            EXPECT_EQ(qa->u0, qb->u0) << static_cast<unsigned>(c);
            EXPECT_EQ(qa->v0, qb->v0) << static_cast<unsigned>(c);
            EXPECT_EQ(qa->width, qb->width) << static_cast<unsigned>(c);
            EXPECT_EQ(qa->offsetY, qb->offsetY) << static_cast<unsigned>(c);
            EXPECT_EQ(a.advance(c), b.advance(c)) << static_cast<unsigned>(c);
            for (char32_t next : characters) {
                const float k = a.kerning(c, next);
                kernedPairs += k != 0.0f;
                if (k != b.kerning(c, next)) {
                    ADD_FAILURE() << "kerning of " << static_cast<unsigned>(c) << ", " << static_cast<unsigned>(next);
                }
            }
        }
        // Two faces without kerning would agree on every pair, so this makes sure there is
        // something to compare.
        EXPECT_GT(kernedPairs, 100);
    }
#endif
}
