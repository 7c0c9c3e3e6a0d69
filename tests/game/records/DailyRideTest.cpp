/*
 * Checks the daily ride that follows from a date and a version number, and the date type beneath
 * it. Fixed dates pin exact results, a walk over one year checks ranges and distinct seeds, and
 * the last test covers parsing and day arithmetic. Parsing gives an optional that the tests mostly
 * dereference directly, so a date literal used that way has to be a valid one.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/records/DailyDate.h"
#include "game/records/DailyRide.h"

namespace motolane::testing {

// Pinned against an independent Python version of README's steps: a change
// here changes every player's daily ride.
TEST(DailyRide, PinnedDatesGiveTheirRides) {
    struct Case {
        const char* date;
        std::uint32_t version;
        std::uint64_t seed;
        const char* mode;
        const char* location;
        int bike;
        int density;
    };
    for (const Case& c : {
             Case{"2027-01-04", 1, 1779114138990282154ULL, "twoway", "snow", 7, 74},
             Case{"2027-01-04", 2, 2435374434105346046ULL, "timetrial", "autumn", 1, 45},
             Case{"2027-01-05", 1, 3888361655583842012ULL, "timetrial", "autumn", 5, 64},
             Case{"2000-01-01", 1, 6608000135837999138ULL, "oneway", "autumn", 3, 45},
             Case{"2024-02-29", 1, 725963467990347137ULL, "twoway", "city", 0, 53},
             Case{"2099-07-15", 2, 5692841747885466974ULL, "timetrial", "rain", 7, 53},
         }) {
        // The version changes the ride as much as the date does: 2027-01-04 is a two-way ride in
        // snow under version 1 and a time trial in autumn under version 2.
        const DailyRide ride = DailyRide::of(*DailyDate::parse(c.date), c.version);
        EXPECT_EQ(ride.seed, c.seed) << c.date;
        EXPECT_EQ(ride.mode, c.mode) << c.date;
        EXPECT_EQ(ride.location, c.location) << c.date;
        EXPECT_EQ(ride.bike, c.bike) << c.date;
        EXPECT_EQ(ride.density, c.density) << c.date;
        EXPECT_EQ(ride.date.text(), c.date);
    }
}

TEST(DailyRide, EveryDayOfAYearStaysInRangeAndTheSeedsDiffer) {
    std::set<std::uint64_t> seeds;
    std::set<std::string> modes;
    const DailyDate first = *DailyDate::parse("2027-01-01");
    for (int d = 0; d < 365; ++d) {
        const DailyRide ride = DailyRide::of(first.plusDays(d), 1);
        // The top bit stays clear, so a seed also fits a signed 64-bit integer without turning
        // negative.
        EXPECT_LT(ride.seed, 1ULL << 63);
        EXPECT_GE(ride.bike, 0);
        EXPECT_LE(ride.bike, 7);
        EXPECT_GE(ride.density, 25);
        EXPECT_LE(ride.density, 75);
        seeds.insert(ride.seed);
        modes.insert(ride.mode);
    }
    // A set drops duplicates, so 365 entries after 365 inserts prove that no two days share a
    // seed.
    EXPECT_EQ(seeds.size(), 365u);
    EXPECT_EQ(modes, (std::set<std::string>{"oneway", "timetrial", "twoway"}));
}

TEST(DailyDate, ParsesRealDaysOnlyAndCountsDaysAcrossMonthsAndLeapYears) {
    for (const char* bad : {"", "2027-1-04", "2027-01-4", "2027/01/04", "2027-13-01", "2027-02-29", "2100-02-29",
                            "1999-12-31", "2027-01-04 ", "+027-01-04", "2027-00-10", "2027-01-00", "abcd-ef-gh"}) {
        EXPECT_FALSE(DailyDate::parse(bad).has_value()) << bad;
    }
    ASSERT_TRUE(DailyDate::parse("2024-02-29").has_value());
    // Days count from 1970-01-01: 30 years of 365 days make 10950, and the 7 leap days from 1972
    // to 1996 bring it to 10957.
    EXPECT_EQ(DailyDate::parse("2000-01-01")->dayNumber(), 10957);
    EXPECT_EQ(DailyDate::parse("2024-02-28")->plusDays(1).text(), "2024-02-29");
    EXPECT_EQ(DailyDate::parse("2024-12-31")->plusDays(1).text(), "2025-01-01");
    EXPECT_EQ(DailyDate::parse("2025-03-01")->plusDays(-1).text(), "2025-02-28");
    const DailyDate today = DailyDate::todayUtc();
    EXPECT_EQ(DailyDate::parse(today.text()), today);
}

}  // namespace motolane::testing
