/*
 * Each test runs the real program as a separate process on scratch files and reads the JSON
 * summary it prints. Runs within a test share one preferences file unless they name another, so
 * coins, bests and streaks build up from run to run and the order of the calls matters. Taps on
 * the menu are given as script files with times, written by the fixture just before the run that
 * plays them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/RulesVersion.h"
#include "game/records/DailyDate.h"
#include "game/records/DailyRide.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

// The daily ride through the real binary: the menu's DAILY, --daily and
// --date, and the records the rides leave behind on the home and RECORDS screens.
namespace motolane::testing {

namespace {

class DailyRideSim : public ::testing::Test {
protected:
    // Each test gets its own fixture and so its own directory, which means it starts without kept
    // rides.
    test_support::ScratchDirectory dir;

    std::string script(const std::string& text) {
        const std::string path = dir.file("script" + std::to_string(scripts_++) + ".txt");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to another process.
        std::ofstream(path) << text;
        return path;
    }
    // Standard error is dropped so that the output is the JSON alone. A different prefs name gives
    // a run its own empty history. A bad exit code is recorded but does not stop the test.
    std::string run(const std::string& arguments, const std::string& prefs = "prefs.sqlite") {
        const auto outcome =
            test_support::runMotolane("sim --json " + arguments + " --prefs " + dir.file(prefs), " 2>/dev/null");
        EXPECT_EQ(outcome.exitCode, 0) << arguments;
        return outcome.output;
    }
    nlohmann::json summary(const std::string& arguments, const std::string& prefs = "prefs.sqlite") {
        const std::string out = run(arguments, prefs);
        // Parsing empty text would throw; a null value lets the test's own checks report the
        // failed run instead.
        return out.empty() ? nlohmann::json() : nlohmann::json::parse(out);
    }

private:
    // Numbers the script files so that a second script in the same test does not overwrite the
    // first.
    int scripts_ = 0;
};

}  // namespace

TEST_F(DailyRideSim, DailyOnTheHomeScreenRidesTheDaysRideOnItsLentBike) {
    const std::string tap = script("0.5 tap daily\n");
    for (const char* date : {"2027-01-04", "2027-01-05"}) {
        SCOPED_TRACE(date);
        // The expected ride is worked out by the same rule under the current rules version, so the
        // test checks that the program follows it, not that a date has fixed values.
        const DailyRide ride = DailyRide::of(*DailyDate::parse(date), RulesVersion::current);
        const nlohmann::json s =
            summary(std::string("--scene mainmenu --seconds 5 --date ") + date + " --script " + tap);
        ASSERT_TRUE(s.contains("daily")) << s.dump();
        EXPECT_EQ(s["sceneName"], "race");
        EXPECT_EQ(s["daily"]["date"], date);
        EXPECT_EQ(s["daily"]["seed"], ride.seed);
        EXPECT_EQ(s["daily"]["mode"], ride.mode);
        // The bike is lent: the garage owns only bike 0 on a fresh file.
        EXPECT_EQ(s["prefs"]["carno"], ride.bike);
        EXPECT_EQ(s["ride"]["bike"], ride.bike);
        EXPECT_EQ(s["flags"]["twoway"], ride.mode == "twoway");
        EXPECT_EQ(s["flags"]["timetrail100"], ride.mode == "timetrial");
        // Cast to float so that both sides are compared at the same precision.
        EXPECT_EQ(s["flags"]["trafficdensity"], static_cast<float>(ride.density));
    }
    // Without --date it is today's ride (the day read at the start, in UTC).
    const nlohmann::json today = summary("--scene mainmenu --seconds 2 --script " + tap);
    ASSERT_TRUE(today.contains("daily"));
    const std::string day = today["daily"]["date"];
    // The program read the day before this line does, so midnight may have passed in between; the
    // day before is accepted too.
    EXPECT_TRUE(day == DailyDate::todayUtc().text() || day == DailyDate::todayUtc().plusDays(-1).text()) << day;
}

TEST_F(DailyRideSim, TwoProcessesGivenOneDateRideTheIdenticalSeededRide) {
    // Two separate files, because a ride kept by the first run would otherwise be part of the
    // second one's history. The whole output is then compared as text.
    const std::string first = run("--daily --date 2027-01-04 --seconds 30", "a.sqlite");
    const std::string second = run("--daily --date 2027-01-04 --seconds 30", "b.sqlite");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    const nlohmann::json s = nlohmann::json::parse(first);
    EXPECT_EQ(s["daily"]["mode"], "twoway");
    // The same ride as its flags would give: --daily is no ride of its own.
    const nlohmann::json flags = summary(
        "--mode twoway --location snow --bike 7 --density 74 --seed 1779114138990282154 --seconds 30", "c.sqlite");
    // The flags spell out what this date gives under the current rules version; if the way a day's
    // ride is drawn changes, they have to be replaced.
    EXPECT_EQ(flags["race"], s["race"]);
    EXPECT_EQ(flags["bike"], s["bike"]);
    EXPECT_EQ(flags["traffic"], s["traffic"]);
    EXPECT_NE(run("--daily --date 2027-01-05 --seconds 30", "d.sqlite"), first) << "another day, another ride";
}

TEST_F(DailyRideSim, TheHomeScreenAndTheRecordsShowTheDaysBestAndTheStreak) {
    const nlohmann::json before = summary("--scene mainmenu --date 2027-01-04 --seconds 1");
    EXPECT_EQ(before["menu"]["records"]["daily"], "TWO WAY \u00B7 SNOW \u00B7 NOT RIDDEN YET \u00B7 STREAK 0 DAYS");
    // The day before is ridden first, so that the next ride makes the streak 2 and not 1.
    const nlohmann::json yesterday = summary("--daily --date 2027-01-03 --seconds 60");
    ASSERT_EQ(yesterday["race"]["ended"], "crash");
    const nlohmann::json first = summary("--daily --date 2027-01-04 --seconds 60");
    EXPECT_EQ(first["daily"]["kept"]["dailyBest"], true);
    EXPECT_EQ(first["daily"]["kept"]["rank"], 1);
    // Taken from the run's own summary, so the screens are checked against what was really scored.
    const int best = first["prefs"]["twoway"];
    const nlohmann::json home = summary("--scene mainmenu --date 2027-01-04 --seconds 1");
    EXPECT_EQ(home["menu"]["records"]["daily"],
              "TWO WAY \u00B7 SNOW \u00B7 BEST " + std::to_string(best) + " \u00B7 STREAK 2 DAYS");
    // A day later the streak still stands until that day is ridden; two days later it is gone.
    EXPECT_NE(
        summary("--scene mainmenu --date 2027-01-05 --seconds 1")["menu"]["records"]["daily"].get<std::string>().find(
            "STREAK 2 DAYS"),
        std::string::npos);
    // By the 6th the whole of the 5th has gone by without a ride, which breaks the streak.
    EXPECT_NE(
        summary("--scene mainmenu --date 2027-01-06 --seconds 1")["menu"]["records"]["daily"].get<std::string>().find(
            "STREAK 0 DAYS"),
        std::string::npos);

    // The taps are spaced out in time because each needs what the one before it opened: the
    // records, the mode choice, then the place choice.
    const nlohmann::json list = summary("--scene mainmenu --date 2027-01-04 --seconds 1 --script " +
                                        script("0.2 tap records\n0.3 tap recordsmode\n0.4 tap recmode_twoway\n0.5 tap "
                                               "recordsplace\n0.6 tap recloc_snow\n"));
    const nlohmann::json& records = list["menu"]["records"];
    EXPECT_EQ(records["shown"], true);
    EXPECT_EQ(records["title"], "TEN BEST: TWO WAY \u00B7 SNOW");
    EXPECT_EQ(records["rows"][0]["cells"][1], std::to_string(best));
    EXPECT_EQ(records["rows"][0]["cells"][5], "2027-01-04 DAILY");
    // Yesterday's ride was not two way on snow, so this list holds a single ride and its next row
    // is a dash.
    EXPECT_EQ(records["rows"][1]["cells"][1], "-");

    const nlohmann::json days = summary("--scene mainmenu --date 2027-01-04 --seconds 1 --script " +
                                        script("0.2 tap records\n0.4 tap recordsdays\n"));
    const nlohmann::json& rows = days["menu"]["records"]["rows"];
    // Days run from the newest back, with the number of attempts in the fourth cell; the row for a
    // day without a ride has a dash there.
    EXPECT_EQ(rows[0]["cells"], (nlohmann::json{"2027-01-04", "TWO WAY", "SNOW", "1", std::to_string(best), ""}));
    EXPECT_EQ(rows[1]["cells"][0], "2027-01-03");
    EXPECT_EQ(rows[1]["cells"][3], "1");
    EXPECT_EQ(rows[2]["cells"][3], "-");
}

}  // namespace motolane::testing
