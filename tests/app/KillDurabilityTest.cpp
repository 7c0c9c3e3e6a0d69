#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "app/GameSession.h"
#include "app/RideSetup.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/RulesVersion.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/DailyRide.h"
#include "game/state/GameState.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "scenes/SceneList.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScratchDirectory.h"

// A game killed with SIGKILL at any moment of a series of crashing rides must
// leave a sound preference file whose currency holds every finished ride once,
// and whose records hold each finished daily ride whole, with its coins.
namespace motolane {
namespace {

namespace fs = std::filesystem;

// What the child reports after each finished ride: the currency it returned.
struct RideReport {
    // The running total under lastscore, not the gain of a single ride.
    int currency;
    int finalscore;
};

// The day of a trial's ride: each daily ride of the test has a day of its own.
DailyDate dayOf(int trial, int ride) { return DailyDate::fromDayNumber(20000 + trial * 1000 + ride); }

// Rides crashing one-way rides in heavy traffic on `path` until killed; as
// daily rides, each on a day of its own, when `daily`.
[[noreturn]] void rideUntilKilled(const std::string& path, int seed, int reports, bool daily) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;  // no log on standard output
    options.prefsPath = path;
    options.density = 100.0f;
    GameSession session(options);
    RideSetup::apply(options, session.prefs(), session.state());
    Runtime& runtime = session.runtime();
    for (int ride = 0;; ++ride) {
        runtime.services().random().seed(static_cast<std::uint64_t>(seed * 1000 + ride));
        if (daily) {
            session.state().records.today = dayOf(seed, ride);
            session.state().records.daily = DailyRide::of(session.state().records.today, RulesVersion::current);
        }
        const int before = session.prefs().getInt(PreferenceKeys::lastscore);
        runtime.loadSceneNow(SceneList::race);
        for (int frame = 0; frame < 60 * 600; ++frame) {
            session.state().race.trafficdensity = *options.density;
            runtime.tick(1.0 / 60);
            if (frame % 15 != 0) continue;
            const int currency = session.prefs().getInt(PreferenceKeys::lastscore);
            if (currency == before) continue;
            const RideReport report{currency, session.prefs().getInt(PreferenceKeys::finalscore)};
            if (write(reports, &report, sizeof report) != sizeof report) _exit(3);
            break;
        }
    }
}

int trials() {
    const char* configured = std::getenv("MOTOLANE_KILL_TRIALS");
    // Text that is no number counts as 0 and, like a negative value, becomes one trial.
    return configured != nullptr ? std::max(1, std::atoi(configured)) : 20;
}

std::string integrityOf(const std::string& path) {
    sqlite3* database = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
        result.clear();
        while (sqlite3_step(check) == SQLITE_ROW)
            result += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(database);
    return result;
}

// Each daily day of the file: its attempts, whether its best ride is there whole, and its coins.
struct DailyTotals {
    int days = 0;
    int wholeDays = 0;
    long long coins = 0;
};

DailyTotals dailyTotalsOf(const std::string& path) {
    DailyTotals totals;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(database,
                           "SELECT d.attempts, r.score, r.daily, r.day = d.day FROM records_days d"
                           " LEFT JOIN records_rides r ON r.id = d.best",
                           -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            ++totals.days;
            const bool whole = sqlite3_column_int(rows, 0) == 1 && sqlite3_column_type(rows, 1) != SQLITE_NULL &&
                               sqlite3_column_int(rows, 2) == 1 && sqlite3_column_int(rows, 3) == 1;
            if (whole) ++totals.wholeDays;
            totals.coins += sqlite3_column_int64(rows, 1);
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(database);
    return totals;
}

TEST(KillDurability, SigkillDuringRidesNeverDamagesTheFileNorLosesOrRepeatsARide) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> killAfterMs(30, 1500);
    int currency = 0;
    int lastFinalscore = 0;
    int ridesSeen = 0;
    // The coins of the rides that were not daily ones: the rest must be the daily days' own.
    long long otherCoins = 0;
    int dailyDays = 0;
    for (int trial = 0; trial < trials(); ++trial) {
        const bool daily = trial % 2 == 1;
        const int currencyBefore = currency;
        SCOPED_TRACE("trial " + std::to_string(trial));
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            rideUntilKilled(path, trial, reports[1], daily);
        }
        close(reports[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        RideReport report{};
        while (read(reports[0], &report, sizeof report) == sizeof report) {
            EXPECT_GT(report.currency, currency) << "a finished ride must add to the currency";
            currency = report.currency;
            lastFinalscore = report.finalscore;
            ++ridesSeen;
        }
        close(reports[0]);

        ASSERT_EQ(integrityOf(path), "ok");
        CapturingLogSink log;
        int stored = 0;
        {
            SqlitePreferenceStore store(path, Log(&log));
            EXPECT_TRUE(store.persistent());
            stored = store.getInt(PreferenceKeys::lastscore);
            lastFinalscore = std::max(lastFinalscore, store.getInt(PreferenceKeys::finalscore));
        }
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        // The kill may fall after a ride's add and before its report: one ride
        // more than reported, of at most the score the last report saw plus
        // what one second of riding adds.
        EXPECT_GE(stored, currency) << "the currency went down";
        if (stored != currency) {
            EXPECT_LE(stored - currency, lastFinalscore + 20) << "more than one ride was added";
        }
        // A daily ride's record and its coins went in together, or neither did.
        const DailyTotals totals = dailyTotalsOf(path);
        EXPECT_EQ(totals.wholeDays, totals.days) << "a daily day with a half-written record";
        if (!daily) otherCoins += stored - currencyBefore;
        EXPECT_EQ(stored - otherCoins, totals.coins) << "the coins and the records disagree";
        dailyDays = totals.days;
        currency = stored;
    }
    for (const auto& item : fs::directory_iterator(directory.path())) {
        EXPECT_EQ(item.path().filename().string().find(".damaged-"), std::string::npos) << item.path();
    }
    RecordProperty("rides", ridesSeen);
    std::cout << "kill trials: " << trials() << ", finished rides seen: " << ridesSeen << ", currency " << currency
              << ", daily rides kept: " << dailyDays << '\n';
}

}  // namespace
}  // namespace motolane
