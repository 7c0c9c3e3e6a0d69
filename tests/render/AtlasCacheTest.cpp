/*
 * Checks the cache that keeps a baked font atlas on disk: a FontSet with a cache folder bakes and
 * stores when it finds no usable entry and reads the entry otherwise, and both ways must give the
 * same glyphs. Each test has a folder named after the process id, cleared before and after. The
 * last test calls AtlasCache directly, to see what goes into a key and what becomes of old
 * entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "render/AtlasCache.h"
#include "render/FontSet.h"

using namespace motolane;

namespace {

class AtlasCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(FontSet::defaultDirectory) + "/DejaVuSans.ttf")) {
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        }
        directory = std::filesystem::temp_directory_path() / ("motolane-atlas-" + std::to_string(::getpid()));
        // The folder is removed and not made again, so the first FontSet has to create it.
        std::filesystem::remove_all(directory);
    }
    // After a skip in SetUp the path may still be empty, and then nothing is removed.
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::vector<std::filesystem::path> entries() const {
        std::vector<std::filesystem::path> found;
        // directory_iterator throws on a missing folder, so that case counts as no entries.
        if (!std::filesystem::exists(directory)) return found;
        for (const auto& e : std::filesystem::directory_iterator(directory)) found.push_back(e.path());
        return found;
    }

    // Compares floats exactly, since a value read back must equal the baked one to the last bit. A
    // failed ASSERT leaves this helper only, and the calling test goes on.
    static void expectSame(const FontSet& a, const FontSet& b) {
        EXPECT_EQ(a.atlas().pixels(), b.atlas().pixels());
        for (char32_t c : FontSet::characterSet()) {
            for (auto [fa, fb] : {std::pair{&a.regular(), &b.regular()}, std::pair{&a.bold(), &b.bold()}}) {
                const GlyphQuad* qa = fa->quad(c);
                const GlyphQuad* qb = fb->quad(c);
                ASSERT_NE(qa, nullptr);
                ASSERT_NE(qb, nullptr);
                EXPECT_EQ(qa->u0, qb->u0);
                EXPECT_EQ(qa->v1, qb->v1);
                EXPECT_EQ(qa->width, qb->width);
                EXPECT_EQ(fa->advance(c), fb->advance(c));
            }
        }
    }

    std::filesystem::path directory;
};

}  // namespace

TEST_F(AtlasCacheTest, TheFirstSetBakesAndKeepsTheAtlasTheNextReadsTheSame) {
    const FontSet baked(FontSet::defaultDirectory, Log{}, directory.string());
    EXPECT_FALSE(baked.fromCache());
    ASSERT_EQ(entries().size(), 1u);
    const FontSet read(FontSet::defaultDirectory, Log{}, directory.string());
    EXPECT_TRUE(read.fromCache());
    expectSame(baked, read);
    // No cache folder: baked every time, nothing written.
    const FontSet uncached(FontSet::defaultDirectory, Log{}, "");
    EXPECT_FALSE(uncached.fromCache());
    expectSame(baked, uncached);
}

TEST_F(AtlasCacheTest, ADamagedOrForeignEntryIsBakedOver) {
    const FontSet first(FontSet::defaultDirectory, Log{}, directory.string());
    ASSERT_EQ(entries().size(), 1u);
    const std::filesystem::path entry = entries().front();
    const auto size = std::filesystem::file_size(entry);
    // The entry is cut to half, given a wrong start, then replaced by a short text. Each round
    // bakes a good entry again, so the next damage starts from a whole file.
    for (const auto& damage : std::vector<std::function<void()>>{
             [&] { std::filesystem::resize_file(entry, size / 2); },
             [&] {
                 // Opening for both in and out doesn't truncate: four bytes change and the size
                 // stays right, so a check of the length alone would miss it.
                 std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
                 f.seekp(0);
                 f.write("XXXX", 4);
             },
             [&] { std::ofstream(entry, std::ios::binary | std::ios::trunc) << "not an atlas"; },
         }) {
        damage();
        const FontSet again(FontSet::defaultDirectory, Log{}, directory.string());
        EXPECT_FALSE(again.fromCache());
        expectSame(first, again);
        EXPECT_EQ(std::filesystem::file_size(entry), size) << "baked over";
    }
}

TEST_F(AtlasCacheTest, AnotherFontOrAnotherVersionOfTheBakingIsAnotherKey) {
    const FontSet fonts(FontSet::defaultDirectory, Log{}, "");
    const auto characters = FontSet::characterSet();
    const std::uint64_t key = AtlasCache::keyOf(fonts.regular(), fonts.bold(), fonts.atlas(), characters);
    // Equal input must give an equal key, or a later run could not find the entry.
    EXPECT_EQ(key, AtlasCache::keyOf(fonts.regular(), fonts.bold(), fonts.atlas(), characters));
    // Faces swapped stand for other font files.
    EXPECT_NE(key, AtlasCache::keyOf(fonts.bold(), fonts.regular(), fonts.atlas(), characters));
    auto fewer = characters;
    // One character less must change the key, or an atlas without a newly added glyph would still
    // be read.
    fewer.pop_back();
    EXPECT_NE(key, AtlasCache::keyOf(fonts.regular(), fonts.bold(), fonts.atlas(), fewer));
    // An entry of an old key is dropped once a new one is kept.
    std::filesystem::create_directories(directory);
    const AtlasCache cache(directory.string());
    // Flipping the lowest bit gives a key that is sure to differ from the current one.
    std::ofstream(cache.pathFor(key ^ 1)) << "old";
    ASSERT_TRUE(cache.store(key, fonts.regular(), fonts.bold(), fonts.atlas()));
    // Comparing the whole listing shows both that the old entry is gone and that store left no
    // other file behind.
    EXPECT_EQ(entries(), std::vector<std::filesystem::path>{cache.pathFor(key)});
}
