/*
 * Checks number formatting and the random generator through their public calls. One table of
 * values and expected texts is run twice, first under the default locale and then under a German
 * one, so a decimal comma would show up as a mismatch. The generator tests compare sequences drawn
 * from equal seeds.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/services/NumberFormat.h"
#include "engine/services/Random.h"

using namespace motolane;

namespace {

struct FormatCase {
    float value;
    const char* text;
};

void expectFormats() {
    for (FormatCase c : {FormatCase{40.0f, "40"},
                         {-9.34f, "-9.34"},
                         {0.1f, "0.1"},
                         {100.5f, "100.5"},
                         {1234567.0f, "1234567"},
                         {12345678.0f, "1.234568e+07"},
                         {0.0f, "0"}}) {
        EXPECT_EQ(NumberFormat::general(c.value), c.text) << c.value;
    }
}

}  // namespace

TEST(NumberFormat, GeneralFormatWithSevenDigits) { expectFormats(); }

TEST(NumberFormat, PointSeparatorUnderAGermanLocale) {
    const char* applied = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Systems name this locale differently, so the second spelling is tried before giving up.
    if (applied == nullptr) applied = std::setlocale(LC_ALL, "de_DE");
    expectFormats();
    // setlocale changes the whole process, so "C" is restored before the skip, which leaves the
    // test at once.
    std::setlocale(LC_ALL, "C");
    if (applied == nullptr) GTEST_SKIP() << "no German locale installed; checked under C only";
}

TEST(NumberFormat, RoundsHalvesToEven) {
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    for (auto [value, rounded] : {std::pair{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {7.51, 8}, {0.5, 0}}) {
        EXPECT_EQ(NumberFormat::roundToInt(value), rounded) << value;
    }
}

TEST(Random, WholeDrawsExcludeTheUpperBoundAndSeedsReplay) {
    Random random(7);
    bool sawLow = false;
    bool sawHigh = false;
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) {
        const int draw = random.range(1, 19);
        ASSERT_GE(draw, 1);
        ASSERT_LT(draw, 19);
        sawLow = sawLow || draw == 1;
        sawHigh = sawHigh || draw == 18;
        if (i < 50) first.push_back(draw);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.range(5, 5), 5);
    // Reseeding rewinds the sequence whatever was drawn in between, so the first 50 draws must
    // return.
    random.seed(7);
    for (int expected : first) EXPECT_EQ(random.range(1, 19), expected);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        // Unlike whole draws, float draws may reach the upper bound.
        ASSERT_LE(f, 3.0f);
    }
}

TEST(Random, EachGeneratorKeepsItsOwnSequence) {
    // Two sessions in one process must not draw from each other's stream.
    Random a(7);
    Random b(7);
    const int firstOfA = a.range(0, 1000000);
    for (int i = 0; i < 10; ++i) b.range(0, 1000000);
    Random c(7);
    EXPECT_EQ(firstOfA, c.range(0, 1000000));
    EXPECT_EQ(a.range(0, 1000000), c.range(0, 1000000));
}
