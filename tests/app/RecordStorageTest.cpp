/*
 * Checks the SQLite record store against the in-memory one, and against files that are old,
 * damaged, newer or lacking the preference table. The usual path is to open a preference store and
 * a record store on one scratch file, keep rides, then look at the result twice: through the
 * store's own answers and through raw SQL on a second connection. Coins are followed all the way
 * as the lastscore preference, which must grow by the coins of a kept ride even when the ride
 * itself cannot be written. Where a test reopens the file, inner blocks close the first pair of
 * stores before the second pair opens.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>

#include "app/GameSession.h"
#include "app/PlatformStorage.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/MemoryRecordStore.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "platform/native/records/SqliteRecordStore.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScratchDirectory.h"

namespace motolane::testing {

namespace {

// Runs SQL on the file from outside, as another tool would.
std::string query(const std::string& path, const std::string& sql) {
    // This is a connection of its own, so while a store is still open it sees only what that store
    // has committed.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string out;
    // sqlite3_exec runs all the statements in the string, split at semicolons, and calls the
    // lambda once for each result row. CREATE and INSERT give no rows, so the same helper both
    // prepares a file and reads it, and a query that matches nothing returns an empty string.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* text, int columns, char** values, char**) {
            auto& s = *static_cast<std::string*>(text);
            // Columns are joined with "|" and a row ends with a newline, so a single value 3 comes
            // back as "3\n". The expected strings below carry that newline.
            for (int i = 0; i < columns; ++i)
                s += std::string(values[i] != nullptr ? values[i] : "NULL") + (i + 1 < columns ? "|" : "\n");
            // Any other return value would make sqlite3_exec stop after this row.
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

// Derives the numeric fields from the score, so that a swapped or lost column shows up in a
// comparison. ride(55) has distance 18, closeCalls 6, over100 0 and replayFrom 605.
RideRecord ride(int score, std::string day = "2027-01-04", bool daily = false, std::string mode = "oneway",
                std::string location = "city") {
    RideRecord r;
    r.mode = std::move(mode);
    r.location = std::move(location);
    r.score = score;
    r.distance = score / 3;
    r.closeCalls = score % 7;
    r.over100 = score % 5;
    r.day = std::move(day);
    r.daily = daily;
    // The replay starts with a zero byte, to prove it is stored as bytes and not as a C string.
    // The length 7 is needed: without it the constructor would stop at that first zero and give an
    // empty string.
    r.replay = std::string("\0replay", 7) + std::to_string(score);
    r.replayFrom = score * 11;
    return r;
}

// Order counts: two lists with the same rides in another order are not the same. A field added to
// RideRecord has to be added here too, or a store that loses it would still pass.
bool same(const std::vector<RideRecord>& a, const std::vector<RideRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const RideRecord& x = a[i];
        const RideRecord& y = b[i];
        if (x.mode != y.mode || x.location != y.location || x.score != y.score || x.distance != y.distance ||
            x.closeCalls != y.closeCalls || x.over100 != y.over100 || x.day != y.day || x.daily != y.daily ||
            x.replay != y.replay || x.replayFrom != y.replayFrom) {
            return false;
        }
    }
    return true;
}

// Members are built in the order they are declared: path needs dir, and log holds a pointer to
// sink. GoogleTest makes a new fixture for each test, so no test sees another's file or log lines.
class RecordStorage : public ::testing::Test {
protected:
    test_support::ScratchDirectory dir;
    std::string path = dir.file("prefs.sqlite");
    CapturingLogSink sink;
    Log log{&sink};
};

}  // namespace

// The file keeps exactly what the rules of the memory book keep, and keeps it across a reopen.
TEST_F(RecordStorage, TheFileKeepsWhatTheBookKeepsRideForRide) {
    // Each record store pays into its own preference store, so the two coin totals can be compared
    // at the end.
    MemoryPreferenceStore memoryPrefs;
    MemoryRecordStore memory(&memoryPrefs);
    // A fixed seed makes a failing ride number repeatable with the same build.
    std::mt19937 random(22);
    const char* modes[] = {"oneway", "twoway"};
    const char* days[] = {"2027-01-02", "2027-01-03", "2027-01-04"};
    {
        // The block ends the life of both stores, so the checks after it read what reached the
        // disk.
        SqlitePreferenceStore prefs(path, log);
        SqliteRecordStore file(path, &prefs, log);
        ASSERT_TRUE(file.persistent()) << file.notice();
        for (int i = 0; i < 200; ++i) {
            // Scores run from 0 to 299 over 200 rides, so ties are likely and the order among
            // equals is tested as well. C++ does not fix the order in which these arguments draw
            // from the generator, so the rides may differ between compilers. Both stores are given
            // the same r, so the comparison holds either way.
            const RideRecord r = ride(static_cast<int>(random() % 300), days[random() % 3], random() % 2 == 0,
                                      modes[random() % 2], random() % 3 == 0 ? "snow" : "city");
            const KeptRide a = memory.keep(r, r.score);
            const KeptRide b = file.keep(r, r.score);
            // Asserts rather than expects, because once the two stores differ the later rides
            // would differ as a consequence.
            ASSERT_EQ(a.rank, b.rank) << "ride " << i;
            ASSERT_EQ(a.dailyBest, b.dailyBest) << "ride " << i;
            ASSERT_EQ(a.coins, b.coins) << "ride " << i;
            ASSERT_TRUE(b.saved);
        }
        // The sum of 200 payments must agree too, not just the coins reported for single rides.
        EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), memoryPrefs.getInt(PreferenceKeys::lastscore));
    }
    SqlitePreferenceStore prefs(path, log);
    SqliteRecordStore file(path, &prefs, log);
    for (const char* mode : modes) {
        for (const char* location : {"city", "snow"}) {
            EXPECT_TRUE(same(file.best(mode, location), memory.best(mode, location))) << mode << " " << location;
            // About 33 of the 200 rides fall on the rarest pair, a mode with snow, so ten is the
            // cap of the list and not a shortage of rides.
            EXPECT_EQ(file.best(mode, location).size(), 10u);
        }
    }
    for (const char* day : days) {
        // The assert guards the dereference in the next line, which is undefined on an empty
        // optional.
        ASSERT_TRUE(file.dailyBest(day).has_value()) << day;
        // The braces make lists of one ride each, so that same() can compare two single rides.
        EXPECT_TRUE(same({*file.dailyBest(day)}, {*memory.dailyBest(day)})) << day;
    }
    // The range is wider than the three days ridden, so the result also shows how days without
    // rides are treated, and both stores must agree on that.
    const auto a = file.days("2027-01-01", "2027-01-31");
    const auto b = memory.days("2027-01-01", "2027-01-31");
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].day, b[i].day);
        EXPECT_EQ(a[i].attempts, b[i].attempts);
        EXPECT_EQ(a[i].bestScore, b[i].bestScore);
    }
    EXPECT_EQ(query(path, "SELECT value FROM records_meta WHERE name = 'schema'"), "3\n");
    // Ordinary keeping and reopening writes nothing to the log, so a line there means trouble.
    EXPECT_TRUE(sink.lines().empty());
}

TEST_F(RecordStorage, AFileAtTheFirstSchemaIsMigratedWithItsRides) {
    {
        // Creates the preference table first and closes it, so the old record tables are added to
        // a file that already holds 70 coins.
        SqlitePreferenceStore prefs(path, log);
        prefs.setInt(PreferenceKeys::lastscore, 70);
    }
    // Builds the tables of schema 1 by hand. The rides table has no column for where a replay
    // starts and there is no records_rides_rank, so both have to come from the migration when the
    // store opens.
    query(path,
          "CREATE TABLE records_meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
          "INSERT INTO records_meta VALUES ('schema', 1);"
          "CREATE TABLE records_rides (id INTEGER PRIMARY KEY, mode TEXT NOT NULL, location TEXT NOT NULL,"
          " score INTEGER NOT NULL, distance INTEGER NOT NULL, closecalls INTEGER NOT NULL, over100 INTEGER NOT NULL,"
          " day TEXT NOT NULL, daily INTEGER NOT NULL, replay BLOB NOT NULL DEFAULT x'');"
          "CREATE TABLE records_days (day TEXT PRIMARY KEY NOT NULL, attempts INTEGER NOT NULL, best INTEGER);"
          "INSERT INTO records_rides VALUES (1, 'oneway', 'city', 55, 10, 1, 2, '2027-01-01', 0, x'');");
    SqlitePreferenceStore prefs(path, log);
    SqliteRecordStore file(path, &prefs, log);
    // A migration that succeeds gives the player no message.
    EXPECT_TRUE(file.notice().empty()) << file.notice();
    EXPECT_EQ(query(path, "SELECT value FROM records_meta WHERE name = 'schema'"), "3\n");
    EXPECT_EQ(query(path, "SELECT name FROM sqlite_schema WHERE name = 'records_rides_rank'"), "records_rides_rank\n");
    ASSERT_EQ(file.best("oneway", "city").size(), 1u);
    EXPECT_EQ(file.best("oneway", "city")[0].replayFrom, 0)
        << "a ride kept before the column began at its replay's start";
    // 60 beats the migrated 55. Rank 1 shows that the old ride takes part in the ranking and that
    // the migrated table can be written.
    EXPECT_EQ(file.keep(ride(60), 60).rank, 1);
    // 70 from before plus 60 for the new ride. The migrated ride is not paid a second time.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 130);
}

TEST_F(RecordStorage, ADamagedTableIsSetAsideWithAMessageAndThePreferencesStay) {
    {
        // Leaves 900 + 10 = 910 coins and a mode in the file, which must outlive the damage to the
        // rides table.
        SqlitePreferenceStore prefs(path, log);
        prefs.setInt(PreferenceKeys::lastscore, 900);
        prefs.setString(PreferenceKeys::mode, PreferenceKeys::snow);
        SqliteRecordStore file(path, &prefs, log);
        file.keep(ride(10), 10);
    }
    // A hand edit (or another program) left the rides without the columns we read.
    query(path,
          "DROP TABLE records_rides; CREATE TABLE records_rides (id INTEGER PRIMARY KEY, what TEXT);"
          "INSERT INTO records_rides VALUES (1, 'keep me');");
    // Opening the store is what finds the damage: the notice and the log line are checked before
    // any ride is kept.
    SqlitePreferenceStore prefs(path, log);
    SqliteRecordStore file(path, &prefs, log);
    // The store still writes to the file, with a new rides table in place of the one set aside.
    EXPECT_TRUE(file.persistent());
    EXPECT_NE(file.notice().find("damaged"), std::string::npos) << file.notice();
    ASSERT_FALSE(sink.lines().empty());
    EXPECT_NE(sink.lines().back().find("records_rides_damaged_"), std::string::npos) << sink.lines().back();
    // The end of the name is not known here, so the table is looked up by its prefix.
    const std::string aside = query(path, "SELECT name FROM sqlite_schema WHERE name LIKE 'records_rides_damaged_%'");
    ASSERT_FALSE(aside.empty());
    // Cuts off the newline that query() adds, which leaves the bare table name. The old row must
    // still be readable under it.
    EXPECT_EQ(query(path, "SELECT what FROM " + aside.substr(0, aside.size() - 1)), "keep me\n");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 910);
    EXPECT_EQ(prefs.getString(PreferenceKeys::mode), "snow");
    // The earlier ride of 10 went with the dropped table, so the list starts empty and 20 takes
    // rank 1.
    EXPECT_TRUE(file.best("oneway", "city").empty());
    EXPECT_EQ(file.keep(ride(20), 20).rank, 1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 930);
}

TEST_F(RecordStorage, RecordsOfANewerVersionAreLeftAloneAndTheCoinsAreStillPaid) {
    {
        SqlitePreferenceStore prefs(path, log);
        prefs.setInt(PreferenceKeys::lastscore, 5);
    }
    query(path,
          "CREATE TABLE records_meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
          "INSERT INTO records_meta VALUES ('schema', 99);");
    // Schema 99 is above the 3 that a file of this build gets, so the store must not write records
    // into it.
    SqlitePreferenceStore prefs(path, log);
    SqliteRecordStore file(path, &prefs, log);
    EXPECT_FALSE(file.persistent());
    EXPECT_NE(file.notice().find("newer version"), std::string::npos) << file.notice();
    const KeptRide kept = file.keep(ride(30), 30);
    EXPECT_FALSE(kept.saved);
    EXPECT_EQ(kept.rank, 1) << "this run's records are kept in memory";
    // 5 + 30: the coins reach the preferences although the ride was not saved.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 35);
    EXPECT_EQ(query(path, "SELECT value FROM records_meta"), "99\n");
    // An empty answer means the table was not even created.
    EXPECT_EQ(query(path, "SELECT name FROM sqlite_schema WHERE name = 'records_rides'"), "");
}

// Without the preference table the coins cannot go with the record: neither is
// written to the file, and the coins are paid through the preference store.
TEST_F(RecordStorage, AKeepThatFailsHalfWayLeavesNothingAndPaysTheCoinsAnyway) {
    // No SqlitePreferenceStore is opened on this path, so the file has no preference table.
    // Opening the records still succeeds, and the failure comes only when a ride is kept.
    MemoryPreferenceStore prefs;
    SqliteRecordStore file(path, &prefs, log);
    ASSERT_TRUE(file.persistent()) << file.notice();
    const KeptRide kept = file.keep(ride(44, "2027-01-04", true), 44);
    EXPECT_FALSE(kept.saved);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 44);
    // "0\n" also proves that the table exists, since a query on an absent table would give an
    // empty string. The ride was a daily one, so records_days is checked for leftovers as well.
    EXPECT_EQ(query(path, "SELECT count(*) FROM records_rides"), "0\n");
    EXPECT_EQ(query(path, "SELECT count(*) FROM records_days"), "0\n");
    ASSERT_FALSE(sink.lines().empty());
    EXPECT_NE(sink.lines().back().find("could not be saved"), std::string::npos);
}

TEST_F(RecordStorage, ThePlatformOpensTheRecordsInThePreferenceFile) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.prefsPath = path;
    PlatformStorage::Stores stores = PlatformStorage::open(options, log);
    stores.records->keep(ride(12), 12);
    // The stores are still open here, so the ride must be committed by the time keep() returns.
    EXPECT_EQ(query(path, "SELECT score FROM records_rides"), "12\n");
    // A store the caller gives has no file: the records stay in memory beside it.
    GameSession session(options, std::make_unique<MemoryPreferenceStore>());
    // The options still name the file, yet the records follow the store that was passed in. The
    // cast gives null for any other kind of record store.
    EXPECT_NE(dynamic_cast<MemoryRecordStore*>(&session.records()), nullptr);
}

}  // namespace motolane::testing
