/*
 * Checks that currency sums stay within what an int can hold. The first test calls add and pay
 * directly on a fresh in-memory store; the second lets a whole ride pay its score into a currency
 * that is almost full. In both, the stored number must agree with what is returned or shown.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"
#include "tests/game/race/RaceFixture.h"

namespace motolane::testing {

TEST(Currency, AddingSaturatesAtTheLargestValueAndAPriceStopsAtZero) {
    struct Case {
        int before;
        int amount;
        bool paying;
        int after;
    };
    // Paying INT_MIN out of 5 would give 5 + 2147483648, past the range of int, so INT_MAX is
    // expected; the -50 row shows that adding leaves a debt negative.
    for (const Case& c : {Case{100, 25, false, 125}, Case{INT_MAX - 5, 100, false, INT_MAX},
                          Case{INT_MAX, INT_MAX, false, INT_MAX}, Case{-50, 20, false, -30}, Case{7501, 7500, true, 1},
                          Case{100, 7500, true, 0}, Case{5, INT_MIN, true, INT_MAX}}) {
        MemoryPreferenceStore prefs;
        prefs.setInt(PreferenceKeys::lastscore, c.before);
        const int returned = c.paying ? Currency::pay(prefs, c.amount) : Currency::add(prefs, c.amount);
        EXPECT_EQ(returned, c.after) << c.before << (c.paying ? " - " : " + ") << c.amount;
        EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), c.after);
    }
}

// "lastscore" + "finalscore" computed in int would be a signed overflow here
// (the sanitizer build stops; a release build would store a debt).
TEST_F(RaceFixture, ARideNearTheLargestCurrencyEndsAtTheLargestValue) {
    record().single = true;
    prefs.setInt(PreferenceKeys::lastscore, INT_MAX - 1);
    startRace();
    runFor(2.0);
    // A score of 1 would land exactly on INT_MAX without passing it, so the ride has to earn at
    // least 2.
    ASSERT_GT(prefs.getInt(PreferenceKeys::finalscore), 1);
    activeBike()->getComponent<playerBIKEControl>()->gameover = true;
    runFor(3.2);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), INT_MAX);
    EXPECT_EQ(race->finalScores->text, std::to_string(INT_MAX));
}

}  // namespace motolane::testing
