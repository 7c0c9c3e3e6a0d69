/*
 * Exercises the book that ranks rides, the store that pays coins when a ride is kept, and the
 * count of days ridden in a row. The book tests feed rides through keep, then compare the returned
 * rank and daily flag with what the book's queries report. A ride is held for a place in the ten
 * of its mode and location or as its day's best attempt, and the entry counts check that a ride
 * with neither claim is dropped.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/DailyStreak.h"
#include "game/records/MemoryRecordStore.h"
#include "game/records/RecordBook.h"

namespace motolane::testing {

namespace {

// The replay text is made from the score, so a test can tell which ride's replay the book kept.
RideRecord ride(int score, const char* day = "2027-01-04", bool daily = false, const char* mode = "oneway",
                const char* location = "city") {
    RideRecord r;
    r.mode = mode;
    r.location = location;
    r.score = score;
    r.day = day;
    r.daily = daily;
    r.replay = "replay of " + std::to_string(score);
    return r;
}

}  // namespace

TEST(RecordBook, TheTenBestStayAndATieRanksBelowTheEarlierRide) {
    RecordBook book;
    struct Step {
        int score;
        int rank;
    };
    // Scores 100..1000 fill the ten; then a tie with the tenth, a new best and a ride too low.
    for (const Step& s :
         {Step{500, 1}, Step{100, 2}, Step{900, 1}, Step{300, 3}, Step{700, 2}, Step{200, 5}, Step{800, 2},
          Step{400, 5}, Step{600, 4}, Step{1000, 1}, Step{100, 0}, Step{1100, 1}, Step{250, 10}, Step{50, 0}}) {
        // Rank 0 means outside the ten. The second 100 falls behind the earlier one and gets 0;
        // 1100 then pushes that earlier 100 out, and 250 comes in tenth by displacing 200.
        EXPECT_EQ(book.keep(ride(s.score)).rank, s.rank) << s.score;
    }
    std::vector<int> scores;
    for (const RideRecord& r : book.best("oneway", "city")) scores.push_back(r.score);
    EXPECT_EQ(scores, (std::vector<int>{1100, 1000, 900, 800, 700, 600, 500, 400, 300, 250}));
    EXPECT_EQ(book.entries().size(), 10u) << "what fell out of the ten is not kept";
    EXPECT_TRUE(book.best("twoway", "city").empty());
    EXPECT_EQ(book.keep(ride(5, "2027-01-04", false, "twoway", "snow")).rank, 1)
        << "each mode and location has its own ten";
}

TEST(RecordBook, TheDaysBestAttemptIsKeptOutsideTheTenAndAttemptsAreCounted) {
    RecordBook book;
    // Scores 1000 to 1009 fill the ten, so the low daily rides below can stay only as a day's
    // best.
    for (int i = 0; i < 10; ++i) book.keep(ride(1000 + i));
    const KeptRide first = book.keep(ride(10, "2027-01-04", true));
    EXPECT_EQ(first.rank, 0);
    EXPECT_TRUE(first.dailyBest);
    EXPECT_FALSE(book.keep(ride(8, "2027-01-04", true)).dailyBest);
    EXPECT_FALSE(book.keep(ride(10, "2027-01-04", true)).dailyBest) << "equalling the day's best does not replace it";
    EXPECT_TRUE(book.keep(ride(12, "2027-01-04", true)).dailyBest);
    EXPECT_TRUE(book.keep(ride(3, "2027-01-05", true)).dailyBest);
    ASSERT_TRUE(book.dailyBest("2027-01-04"));
    EXPECT_EQ(book.dailyBest("2027-01-04")->score, 12);
    EXPECT_EQ(book.dailyBest("2027-01-04")->replay, "replay of 12");
    EXPECT_FALSE(book.dailyBest("2027-01-03"));
    const std::vector<DailyDay> days = book.days("2027-01-01", "2027-01-31");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, "2027-01-05");
    // The days come newest first, so index 1 is the 4th. Its rides of 10, 8, 10 and 12 all count
    // as attempts, including those that did not become the best.
    EXPECT_EQ(days[1].attempts, 4);
    EXPECT_EQ(days[1].bestScore, 12);
    // Both ends of the range are included, so equal bounds select a single day.
    EXPECT_EQ(book.days("2027-01-05", "2027-01-05").size(), 1u);
    // The ten, and the two days' best; the beaten attempt of the 4th went.
    EXPECT_EQ(book.entries().size(), 12u);
}

TEST(RecordBook, RestoringASaveThatLostADaysBestReadsAsNoBest) {
    RecordBook book;
    std::map<std::string, RecordBook::Day, std::less<>> days;
    days["2027-01-04"] = {2, 7};
    book.restore({{ride(40), 3}}, days);
    // The one restored ride is not marked daily, and the day has no best to return, yet its 2
    // attempts survive.
    EXPECT_FALSE(book.dailyBest("2027-01-04"));
    EXPECT_EQ(book.days("2027-01-01", "2027-12-31").front().attempts, 2);
    EXPECT_EQ(book.keep(ride(50)).rank, 1);
    EXPECT_GT(book.entries().back().order, 3) << "new rides rank after the restored ones among equals";
}

TEST(MemoryRecordStore, KeepingARidePaysItsCoins) {
    MemoryPreferenceStore prefs;
    prefs.setInt(PreferenceKeys::lastscore, 40);
    MemoryRecordStore store(&prefs);
    const KeptRide kept = store.keep(ride(25), 25);
    // The result carries the new balance and not the payment: 40 saved plus 25 earned is 65.
    EXPECT_EQ(kept.coins, 65);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 65);
    EXPECT_EQ(kept.rank, 1);
}

TEST(DailyStreak, CountsDaysInARowEndingTodayOrYesterday) {
    const DailyDate today = *DailyDate::parse("2027-03-01");
    auto days = [](std::initializer_list<const char*> names) {
        std::vector<DailyDay> out;
        for (const char* n : names) out.push_back({n, 1, 10});
        return out;
    };
    EXPECT_EQ(DailyStreak::of({}, today), 0);
    EXPECT_EQ(DailyStreak::of(days({"2027-03-01"}), today), 1);
    // Counting back from 1 March passes 28 and 27 February, since 2027 has no leap day, and stops
    // at the missing 26th. The ride on the 25th therefore adds nothing.
    EXPECT_EQ(DailyStreak::of(days({"2027-03-01", "2027-02-28", "2027-02-27", "2027-02-25"}), today), 3);
    EXPECT_EQ(DailyStreak::of(days({"2027-02-28", "2027-02-27"}), today), 2) << "today not ridden yet";
    EXPECT_EQ(DailyStreak::of(days({"2027-02-27"}), today), 0);
    EXPECT_EQ(DailyStreak::of({{"2027-03-01", 0, 0}}, today), 0) << "a day without attempts is no day of the streak";
}

}  // namespace motolane::testing
