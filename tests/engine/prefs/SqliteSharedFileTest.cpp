#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Log.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScratchDirectory.h"

// The file shared with things outside this store: hand edits, tools holding
// the write lock, a second copy of the game, a file or folder it may not write.
namespace motolane {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDirectory;

class SharedPreferencesFile : public ::testing::Test {
protected:
    // Uses a connection of its own, so the change reaches the file behind the store's back. A
    // failed ASSERT here leaves this helper but not the calling test.
    void runSql(const std::string& sql) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    // Counts lines, not occurrences: a line holding the text twice adds one. The checks that a
    // message is logged once rest on this.
    int countLinesContaining(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log.lines()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Must stay declared before path, whose initializer calls it.
    ScratchDirectory directory;
    std::string path = directory.file("prefs.sqlite");
    CapturingLogSink log;
};

// A hand-edited or foreign row must neither read as a silent 0 nor vanish
// under the next write.
TEST_F(SharedPreferencesFile, ForeignValuesReadExactlyOrAreKeptAsideLoggedOnceAndDefaulted) {
    { SqlitePreferenceStore create(path, Log(&log)); }
    runSql(
        "INSERT INTO preferences (key, kind, value) VALUES"
        " ('spaced', 'int', ' 500'), ('real', 'int', 500.0), ('written', 'int', '5e2'), ('plus', 'int', '+7'),"
        " ('suffixed', 'int', '500abc'), ('fraction', 'int', 500.7), ('huge', 'int', 1e20),"
        " ('wide', 'int', 4294967296), ('blob', 'int', x'01f4'), ('word', 'int', 'five hundred'),"
        " ('number', 'string', 42), ('realtext', 'string', 2.5), ('text', 'string', '500'),"
        " ('letters', 'string', 'abc')");
    struct Case {
        const char* key;
        int expected;
    };
    SqlitePreferenceStore store(path, Log(&log));
    for (const Case& c : {Case{"spaced", 500}, Case{"real", 500}, Case{"written", 500}, Case{"plus", 7},
                          Case{"suffixed", -1}, Case{"fraction", -1}, Case{"huge", -1}, Case{"wide", -1},
                          Case{"blob", -1}, Case{"word", -1}, Case{"text", 500}, Case{"letters", -1}}) {
        EXPECT_EQ(store.getInt(c.key, -1), c.expected) << c.key;
        EXPECT_EQ(store.getInt(c.key, -1), c.expected) << c.key;
        EXPECT_EQ(countLinesContaining("\"" + std::string(c.key) + "\" holds"), c.expected == -1 ? 1 : 0) << c.key;
    }
    EXPECT_EQ(store.getString("number"), "42");
    EXPECT_EQ(store.getString("realtext"), "");
    EXPECT_TRUE(log.contains("preferences file " + path +
                             ": \"suffixed\" holds '500abc', which is not a whole number; using the default, and the "
                             "row is kept in table preferences_kept when it is next written"));

    store.setInt("suffixed", 1);
    store.setInt("blob", 2);
    store.setInt("spaced", 3);
    store.setInt("letters", 4);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* kept = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM preferences_kept ORDER BY key", -1, &kept, nullptr),
        SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(kept) == SQLITE_ROW) {
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0))) + "=" +
                       reinterpret_cast<const char*>(sqlite3_column_text(kept, 1)));
    }
    sqlite3_finalize(kept);
    sqlite3_close(database);
    EXPECT_EQ(rows, (std::vector<std::string>{"blob=X'01F4'", "letters='abc'", "spaced=' 500'", "suffixed='500abc'"}));
    EXPECT_EQ(store.getInt("suffixed"), 1);
}

// Polls until the store's queue is empty, giving up after 1000 sleeps of 10 ms, about ten seconds.
// The final check decides the result, so a queue that empties during the last sleep still counts
// as saved.
bool waitUntilSaved(SqlitePreferenceStore& store) {
    for (int wait = 0; wait < 1000 && store.pendingWrites() > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return store.pendingWrites() == 0;
}

// Another process holding the write lock must cost the game neither a write
// nor a stalled frame.
TEST_F(SharedPreferencesFile, WritesMeetingABusyFileAreKeptReadBackAndLandOnceItIsFree) {
    SqlitePreferenceStore store(path, Log(&log));
    store.setInt("lastscore", 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto started = std::chrono::steady_clock::now();
    for (int score = 1; score <= 20; ++score) store.setInt("finalscore", score);
    EXPECT_EQ(store.addInt("lastscore", 20), 120);
    store.setString("mode", "snow");
    store.setInt("loc2", 1);
    const auto spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent, std::chrono::seconds(2)) << "the game thread waited for the lock";

    EXPECT_EQ(store.getInt("finalscore"), 20);
    EXPECT_EQ(store.getInt("lastscore"), 120);
    EXPECT_EQ(store.getString("mode"), "snow");
    EXPECT_EQ(store.entries(),
              (std::vector<PreferenceEntry>{
                  {"finalscore", 20}, {"lastscore", 120}, {"loc2", 1}, {"mode", std::string("snow")}}));
    EXPECT_GT(store.pendingWrites(), 0u);
    // The other writer changes the currency meanwhile: the add lands on top of it.
    sqlite3_exec(other, "UPDATE preferences SET value = 1000 WHERE key = 'lastscore'; COMMIT", nullptr, nullptr,
                 nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(waitUntilSaved(store));
    SqlitePreferenceStore reader(path, Log(&log));
    EXPECT_EQ(reader.getInt("finalscore"), 20);
    EXPECT_EQ(reader.getInt("lastscore"), 1020);
    EXPECT_EQ(reader.getString("mode"), "snow");
    EXPECT_EQ(reader.getInt("loc2"), 1);
    EXPECT_EQ(countLinesContaining("could not save \"finalscore\""), 1);
}

// A purchase is one transaction: its outcome comes from the file as it is at
// that moment, and one made while another process holds the lock is kept,
// made once the file is free, and shown only then.
TEST_F(SharedPreferencesFile, APurchaseIsOneStepAndOneMeetingABusyFileShowsOnlyOnceMade) {
    SqlitePreferenceStore store(path, Log(&log));
    store.setInt("lastscore", 16000);
    EXPECT_EQ(store.buy("loc1", "lastscore", 7500), Purchase::Bought);
    EXPECT_EQ(store.buy("loc1", "lastscore", 7500), Purchase::AlreadyOwned);
    EXPECT_EQ(store.buy("loc2", "lastscore", 8500), Purchase::TooFewCoins) << "it takes more than the price";
    EXPECT_EQ(store.getInt("lastscore"), 8500);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(store.buy("Car2", "lastscore", 5000), Purchase::Waiting);
    EXPECT_EQ(store.getInt("Car2"), 0) << "not shown before it is made";
    EXPECT_EQ(store.getInt("lastscore"), 8500);
    // The other writer spends coins meanwhile: the purchase is checked against what is left.
    sqlite3_exec(other, "UPDATE preferences SET value = 4000 WHERE key = 'lastscore'; COMMIT", nullptr, nullptr,
                 nullptr);
    ASSERT_TRUE(waitUntilSaved(store));
    EXPECT_EQ(store.getInt("Car2"), 0);
    EXPECT_EQ(store.getInt("lastscore"), 4000);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(store.buy("Car2", "lastscore", 3000), Purchase::Waiting);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(waitUntilSaved(store));
    EXPECT_EQ(store.getInt("Car2"), 1);
    EXPECT_EQ(store.getInt("lastscore"), 1000);
}

TEST_F(SharedPreferencesFile, WritesStillWaitingAtCloseAreSavedThen) {
    sqlite3* other = nullptr;
    // Declared outside the block so that it can be joined after the store has closed. Destroying a
    // thread that is still joinable would end the program; if an ASSERT returns early, this one
    // has not been started and is harmless.
    std::thread release;
    {
        SqlitePreferenceStore store(path, Log(&log));
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store.addInt("lastscore", 75);
        // Holds the lock for 300 ms, so the store's closing brace is normally reached while the
        // file is still busy. Between here and the join, this helper thread alone uses the other
        // connection.
        release = std::thread([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        // The retrying thread may land it first; closing must land it otherwise.
    }
    // The join must come before the close, or the connection could be closed while the COMMIT is
    // running.
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(SqlitePreferenceStore(path, Log(&log)).getInt("lastscore"), 75);
}

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A trigger stored in the file would run on the game's writes (one set the
// coins to 999999999): a file of ours with a trigger or view that is not the
// game's is moved aside, named, and the game starts anew beside it.
TEST_F(SharedPreferencesFile, AFileWithATriggerOrViewNotOursIsMovedAsideAndNamed) {
    for (const char* planted :
         {"CREATE TRIGGER grant AFTER UPDATE ON preferences BEGIN"
          " UPDATE preferences SET value = 999999999 WHERE key = 'lastscore'; END",
          "CREATE VIEW coins AS SELECT value FROM preferences WHERE key = 'lastscore'",
          "DROP TRIGGER preferences_keep_foreign; CREATE TRIGGER preferences_keep_foreign BEFORE UPDATE ON preferences"
          " BEGIN SELECT 1; END"}) {
        ScratchDirectory folder;
        const std::string file = folder.file("prefs.sqlite");
        {
            SqlitePreferenceStore first(file, Log(&log));
            first.setInt("lastscore", 5000);
        }
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, planted, nullptr, nullptr, nullptr), SQLITE_OK) << planted;
        sqlite3_close(database);

        SqlitePreferenceStore store(file, Log(&log));
        ASSERT_TRUE(store.persistent()) << planted;
        EXPECT_NE(store.movedAside().find("could not be trusted"), std::string::npos) << store.movedAside();
        const std::string aside = store.movedAside().substr(store.movedAside().find("moved aside to ") + 15);
        const std::string asidePath = aside.substr(0, aside.find(';'));
        EXPECT_TRUE(fs::exists(asidePath)) << asidePath;
        store.setInt("lastscore", 34);
        store.setInt("lastscore", 35);
        EXPECT_EQ(store.getInt("lastscore"), 35) << planted;
        SqlitePreferenceStore copy(asidePath, Log(&log));
        EXPECT_FALSE(copy.movedAside().empty()) << "the copy keeps what it held, so it is refused again";
    }
}

// Another program's database is left exactly as it was; the game plays on in memory.
TEST_F(SharedPreferencesFile, AnotherProgramsDatabaseIsLeftUntouched) {
    runSql("CREATE TABLE contacts (name TEXT, phone TEXT); INSERT INTO contacts VALUES ('Ada', '555')");
    const std::string before = bytesOf(path);
    {
        SqlitePreferenceStore store(path, Log(&log));
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.notSavedReason().find("another program's database"), std::string::npos)
            << store.notSavedReason();
        store.setInt("lastscore", 10);
        EXPECT_EQ(store.getInt("lastscore"), 10);
    }
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
}

// Runs `body` in a child process and returns its exit code.
int inChild(const std::function<int()>& body) {
    // The child gets a copy of the test's memory, so what body changes there is not seen here; the
    // exit status is the way back. It keeps eight bits, so body must return 0 to 255.
    const pid_t child = fork();
    // _exit skips the exit handlers and stdio flushing inherited from the test process, which
    // could otherwise print buffered output twice.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // Death by signal becomes 128 plus its number, as shells report it: signal 11 gives 139, which
    // cannot be mistaken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Two copies started together on a new file: both must save (creating the
// tables and switching the journal mode race each other), and neither may
// lose the adds the other makes between its read and its write.
TEST_F(SharedPreferencesFile, TwoCopiesOpeningANewFileBothSaveAndNoAddIsLost) {
    constexpr int kPairs = 12;
    constexpr int kAdds = 150;
    for (int pair = 0; pair < kPairs; ++pair) {
        // A new file for each pair, because the race to create the tables exists only on a first
        // open.
        const std::string file = directory.file("pair" + std::to_string(pair) + ".sqlite");
        // The pipe is a starting gate. Nothing is ever written to it; the children block in read
        // until the last copy of the write end is closed.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < 2; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                // The child inherited a copy of the write end. Left open, it would keep its own
                // read below from ever returning.
                close(start[1]);
                char go = 0;
                // End of file returns 0 and is the expected start signal; a negative result is a
                // real error and exits with 3.
                if (read(start[0], &go, 1) < 0) _exit(3);
                bool persistent = false;
                {
                    // Closed before _exit: what waits for the other copy's lock lands on close.
                    SqlitePreferenceStore store(file, Log());
                    // Copied out because the store is gone by the time the exit code is chosen.
                    persistent = store.persistent();
                    for (int add = 0; add < kAdds; ++add) store.addInt("lastscore", 1);
                    store.setInt("finalscore", copy);
                }
                _exit(persistent ? 0 : 1);
            }
            children.push_back(child);
        }
        // Closed only after both forks, since the children inherit the pipe from here.
        close(start[0]);
        close(start[1]);  // both children start now
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pair " << pair << " status " << status;
        }
        // Two copies of 150 adds make 300. A smaller total means one copy overwrote an add of the
        // other.
        EXPECT_EQ(SqlitePreferenceStore(file, Log(&log)).getInt("lastscore"), 2 * kAdds) << "pair " << pair;
    }
}

// One way of making the file unwritable. The reason is a fragment that must appear both in the log
// line and in notSavedReason(), and the name becomes part of the test's name.
struct ReadOnlyCase {
    const char* name;
    mode_t fileMode;
    mode_t folderMode;
    const char* reason;
};

class ReadOnlyPreferences : public SharedPreferencesFile, public ::testing::WithParamInterface<ReadOnlyCase> {};

// A file the game may not write still holds the player's progress. Root may
// write anything, so the game runs as nobody in a child process.
TEST_P(ReadOnlyPreferences, AreReadAndPlayedWithAndTheLogSaysProgressIsNotSaved) {
    const ReadOnlyCase& c = GetParam();
    const std::string folder = directory.file("saves");
    const std::string file = folder + "/prefs.sqlite";
    {
        SqlitePreferenceStore store(file, Log(&log));
        store.setInt("lastscore", 500);
        store.setString("mode", "snow");
    }
    fs::permissions(directory.path(), fs::perms::all);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(file.c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
    const int result = inChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
        CapturingLogSink childLog;
        int code = 0;
        {
            SqlitePreferenceStore store(file, Log(&childLog));
            if (store.persistent()) code |= 1;
            if (store.getInt("lastscore") != 500 || store.getString("mode") != "snow") code |= 2;
            store.setInt("lastscore", 620);
            if (store.getInt("lastscore") != 620) code |= 4;
            if (store.notSavedReason().find(c.reason) == std::string::npos) code |= 8;
        }
        if (childLog.lines().size() != 1 ||
            !childLog.lines()[0].ends_with("; playing with its values, progress will not be saved") ||
            childLog.lines()[0].find(c.reason) == std::string::npos) {
            code |= 16;
        }
        return code;
    });
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(result, 0) << "1 persistent, 2 values lost, 4 write not kept, 8 no reason, 16 log";
    // The read-only run left no side files behind for a later writer to trip over.
    EXPECT_FALSE(fs::exists(file + "-wal"));
    EXPECT_FALSE(fs::exists(file + "-shm"));
    chmod(file.c_str(), 0644);
    {
        SqlitePreferenceStore writer(file, Log(&log));
        EXPECT_TRUE(writer.persistent());
        EXPECT_EQ(writer.getInt("lastscore"), 500);
        writer.setInt("lastscore", 700);
    }
    EXPECT_EQ(SqlitePreferenceStore(file, Log(&log)).getInt("lastscore"), 700);
}

// In the second case the file's own mode allows writing, but SQLite also needs to create journal
// files beside it, which a 0555 folder forbids.
INSTANTIATE_TEST_SUITE_P(ReadOnly, ReadOnlyPreferences,
                         ::testing::Values(ReadOnlyCase{"File", 0444, 0777, "the file is read-only"},
                                           ReadOnlyCase{"Folder", 0644, 0555, "cannot be written"}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace motolane
