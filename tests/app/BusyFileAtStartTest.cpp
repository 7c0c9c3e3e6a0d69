/*
 * These tests start a second process that locks a scratch preferences file, open a store or a
 * whole session against it, change things while the lock stands, then release it and check what
 * was merged. The order carries the meaning: the file is seeded and closed before the lock is
 * taken, and the lock is confirmed as held before the store under test opens or sets up. Catching
 * up happens in real time on another thread, so the tests poll with short sleeps instead of
 * expecting the result at once. Where a test reopens the file at its end, it does so to read what
 * reached the disk and not what memory held.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "game/frontend/SettingKeys.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/RecordStore.h"
#include "game/state/GameState.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "platform/native/records/SqliteRecordStore.h"
#include "scenes/SceneList.h"
#include "tests/support/ScratchDirectory.h"

// Another program locks the file even against readers when the game starts:
// the game plays at once, in memory, saying so on screen; a thread keeps
// trying the file, and once it reads, the player's progress comes back with
// everything done meanwhile added to it, and the screen says it is saved again.
namespace motolane {
namespace {

// A second process that holds the lock `sql` takes until told to let go.
struct LockHolder {
    // Stays -1 when the pipes or the fork fail, and goes back to -1 when the child ends without
    // reporting its lock, so a test has to assert that it is above 0 before relying on the lock.
    pid_t pid = -1;
    // Write end of the pipe the child waits on. -1 means there is nothing left to release, which
    // lets the destructor run after an explicit letGo.
    int release = -1;

    // Returns only once the child has reported through the ready pipe that its SQL succeeded, so
    // the lock is already held when the next statement of the test runs.
    LockHolder(const std::string& path, const char* sql) {
        int ready[2];
        int go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            // The child must drop its own copy of this write end, or its read further down could
            // never see end of file if the parent died, and it would hold the lock forever.
            close(go[1]);
            sqlite3* database = nullptr;
            // _exit skips the exit handlers and buffered output the child inherited from the test
            // process; the differing codes tell which step failed.
            if (sqlite3_open(path.c_str(), &database) != SQLITE_OK) _exit(5);
            if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(6);
            if (write(ready[1], "x", 1) != 1) _exit(7);
            char letGo = 0;
            // End of file gives 0, not a negative number, so a parent that goes away also leads to
            // the commit and the close.
            if (read(go[0], &letGo, 1) < 0) _exit(8);
            const int committed = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
            // The close is needed as well as the commit: in exclusive locking mode SQLite keeps
            // its file lock after a transaction ends.
            sqlite3_close(database);
            _exit(committed == SQLITE_OK ? 0 : 9);
        }
        // With this copy closed, a child that exits early makes the read below return 0 instead of
        // blocking the test.
        close(ready[1]);
        close(go[0]);
        release = go[1];
        char held = 0;
        if (read(ready[0], &held, 1) != 1) pid = -1;
        close(ready[0]);
    }
    ~LockHolder() { letGo(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Returns whether it committed and closed cleanly.
    bool letGo() {
        if (release < 0) return true;
        if (write(release, "x", 1) != 1) return false;
        close(release);
        release = -1;
        int status = 0;
        // Waiting for the child's exit, not just sending the byte, means the lock is really gone
        // when this returns.
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

struct Lock {
    const char* name;
    const char* sql;
};

const Lock kLocks[] = {
    {"exclusive locking mode", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"},
    {"rollback journal in the middle of a write",
     "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; UPDATE preferences SET value = value WHERE key = 'lastscore'"},
};

RunOptions optionsOn(const std::string& prefs) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.prefsPath = prefs;
    return options;
}

// A missing or inactive object gives an empty string, so a hidden notice reads as no notice. An
// active object found under the name must carry a Text.
std::string textOf(Runtime& runtime, const char* name) {
    GameObject* object = runtime.find(name);
    if (object == nullptr || !object->activeInHierarchy()) return {};
    return object->getComponent<Text>()->text;
}

void frames(Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i) runtime.tick(1.0 / 60.0);
}

// The store is closed on return, which has to happen before a LockHolder can take the file
// exclusively.
void seedProgress(const std::string& path) {
    SqlitePreferenceStore seed(path, Log());
    seed.setInt(PreferenceKeys::lastscore, 5000);
    seed.setString(PreferenceKeys::music, PreferenceKeys::off);
}

// Mode, location and day are the same for each ride, so they land in one list of bests and differ
// by score.
RideRecord rideOf(int score) {
    RideRecord ride;
    ride.mode = "oneway";
    ride.location = "city";
    ride.score = score;
    ride.day = "2027-01-04";
    return ride;
}

TEST(BusyFileAtStart, ThePlayerPlaysAtOnceAndWhatTheyDidIsAddedToTheirProgressOnceTheFileReads) {
    for (const Lock& lock : kLocks) {
        SCOPED_TRACE(lock.name);
        test_support::ScratchDirectory directory;
        const std::string path = directory.file("prefs.sqlite");
        seedProgress(path);
        LockHolder holder(path, lock.sql);
        ASSERT_GT(holder.pid, 0);
        {
            GameSession session(optionsOn(path));
            // waitingForFile belongs to the concrete store; the cast to a reference throws if the
            // session runs on another kind.
            auto& prefs = dynamic_cast<SqlitePreferenceStore&>(session.prefs());
            ASSERT_TRUE(prefs.waitingForFile());
            Runtime& runtime = session.runtime();
            runtime.loadSceneNow(SceneList::mainmenu);
            frames(runtime, 3);
            EXPECT_NE(textOf(runtime, "storage notice text").find("progress is kept in memory for now"),
                      std::string::npos)
                << textOf(runtime, "storage notice text");
            // The saved 5000 cannot be read yet, so memory starts from nothing.
            EXPECT_EQ(textOf(runtime, "totalscore"), "0");

            // Meanwhile: a ride's coins, a bike bought with them, a setting, a ride kept in the records.
            Currency::add(prefs, 20000);
            EXPECT_EQ(Currency::buy(prefs, PreferenceKeys::bike(3), 5000), Purchase::Bought);
            prefs.setInt(SettingKeys::tiltLevel, 420);
            session.records().keep(rideOf(777), 777);
            frames(runtime, 3);
            // 20000 earned, less 5000 for the bike, plus the 777 coins of the ride.
            EXPECT_EQ(textOf(runtime, "totalscore"), "15777");

            ASSERT_TRUE(holder.letGo());
            std::string notice;
            // Up to 800 rounds of 10 ms give the retrying thread at least 8 s of real time. Each
            // round also ticks one frame so that the notice on screen can change.
            for (int i = 0; i < 800 && notice.find("progress is saved again") == std::string::npos; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                frames(runtime, 1);
                notice = textOf(runtime, "storage notice text");
            }
            EXPECT_NE(notice.find("progress is saved again: preferences file " + path + " came free and holds the"),
                      std::string::npos)
                << notice;
            EXPECT_FALSE(prefs.waitingForFile());
            EXPECT_TRUE(prefs.persistent());
            EXPECT_EQ(textOf(runtime, "totalscore"), "20777") << "the saved 5000 with the 15777 of this run";
            ASSERT_EQ(session.records().best("oneway", "city").size(), 1u);
            // A ride after the file came free goes straight in.
            session.records().keep(rideOf(90), 90);
            EXPECT_TRUE(session.prefs().saveBeforeExit().empty());
        }
        SqlitePreferenceStore after(path, Log());
        ASSERT_TRUE(after.persistent());
        // The 20777 shown on screen and the 90 of the last ride.
        EXPECT_EQ(after.getInt(PreferenceKeys::lastscore), 20867);
        EXPECT_EQ(after.getInt(PreferenceKeys::bike(3)), 1);
        EXPECT_EQ(after.getInt(SettingKeys::tiltLevel), 420);
        EXPECT_EQ(after.getString(PreferenceKeys::music), "off")
            << "a default filled in memory does not overwrite the player's";
        SqliteRecordStore records(path, &after, Log());
        const std::vector<RideRecord> best = records.best("oneway", "city");
        ASSERT_EQ(best.size(), 2u);
        EXPECT_EQ(best[0].score, 777);
        EXPECT_EQ(best[1].score, 90);
    }
}

// A purchase made in memory is made again by the file's own check: a bike the
// file already holds is not paid for twice.
TEST(BusyFileAtStart, APurchaseMadeWhileBusyIsTheFilesOwnCheckOnceItReads) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    {
        SqlitePreferenceStore seed(path, Log());
        seed.setInt(PreferenceKeys::lastscore, 1000);
        seed.setInt(PreferenceKeys::bike(2), 1);
    }
    LockHolder holder(path, kLocks[0].sql);
    ASSERT_GT(holder.pid, 0);
    SqlitePreferenceStore prefs(path, Log());
    ASSERT_TRUE(prefs.waitingForFile());
    Currency::add(prefs, 9000);
    EXPECT_EQ(Currency::buy(prefs, PreferenceKeys::bike(2), 4000), Purchase::Bought)
        << "memory does not know it is owned";
    // 9000 less 4000; the 1000 in the file is not part of it yet.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 5000);
    ASSERT_TRUE(holder.letGo());
    // No runtime ticks in this test, so the store itself is polled, with the same bound of 800
    // rounds.
    for (int i = 0; i < 800 && !prefs.live(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(prefs.persistent());
    // The file's 1000 plus 9000. Carrying over the balance from memory instead would have given
    // 6000, charging for the bike again.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 10000)
        << "the 9000 earned, and no price for a bike already bought";
    EXPECT_EQ(prefs.getInt(PreferenceKeys::bike(2)), 1);
}

// Still locked when the game closes: it waits its bounded time, then says
// which changes could not be saved, and the file keeps what it had.
TEST(BusyFileAtStart, StillLockedAtExitTheChangesAreSaidToBeLost) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    seedProgress(path);
    LockHolder holder(path, kLocks[0].sql);
    ASSERT_GT(holder.pid, 0);
    {
        SqlitePreferenceStore prefs(path, Log());
        ASSERT_TRUE(prefs.waitingForFile());
        Currency::add(prefs, 300);
        prefs.setInt(SettingKeys::tiltLevel, 420);
        // The lock is still held here, so the call has to give up; the two changes it counts are
        // the coins and the tilt level.
        const std::string unsaved = prefs.saveBeforeExit();
        EXPECT_NE(unsaved.find("2 changes to the saved progress could not be saved: preferences file " + path +
                               " stayed locked for 2 s"),
                  std::string::npos)
            << unsaved;
        EXPECT_EQ(prefs.getInt(PreferenceKeys::lastscore), 300) << "this run's values stay for its last summary";
    }
    // Released before the file is opened again, otherwise the check below would read another store
    // that is waiting in memory.
    ASSERT_TRUE(holder.letGo());
    SqlitePreferenceStore after(path, Log());
    EXPECT_EQ(after.getInt(PreferenceKeys::lastscore), 5000);
    EXPECT_EQ(after.getInt(SettingKeys::tiltLevel), 0);
}

// The preferences open, then another program takes the file's write lock
// before the records set up: the rides go to memory, the notice says so, and
// once the lock is let go they are kept in the file, their coins paid once.
TEST(BusyFileAtStart, RecordsMeetingALockAreKeptInTheFileOnceItIsFreeWithTheirCoinsPaidOnce) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    seedProgress(path);
    {
        SqlitePreferenceStore prefs(path, Log());
        ASSERT_TRUE(prefs.persistent());
        // BEGIN IMMEDIATE takes only the write lock, and takes it after the preferences have
        // opened, so the records are the ones that find the file locked.
        LockHolder holder(path, "BEGIN IMMEDIATE");
        ASSERT_GT(holder.pid, 0);
        SqliteRecordStore records(path, &prefs, Log());
        ASSERT_TRUE(records.waitingForFile());
        EXPECT_NE(
            records.notice().find("records are kept in memory for now: file " + path + " is locked by another program"),
            std::string::npos)
            << records.notice();
        RideRecord daily = rideOf(777);
        daily.daily = true;
        EXPECT_FALSE(records.keep(daily, 777).saved);
        EXPECT_EQ(records.best("oneway", "city").size(), 1u) << "memory holds the ride meanwhile";

        ASSERT_TRUE(holder.letGo());
        std::string notice;
        for (int i = 0; i < 800 && notice.find("records are saved again") == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            notice = records.notice();
        }
        EXPECT_EQ(notice, "records are saved again: file " + path + " came free and holds the 1 rides kept meanwhile");
        EXPECT_FALSE(records.waitingForFile());
        EXPECT_TRUE(records.persistent());
        EXPECT_TRUE(records.keep(rideOf(90), 90).saved) << "a ride after the file came free goes straight in";
        EXPECT_TRUE(prefs.saveBeforeExit().empty());
    }
    SqlitePreferenceStore after(path, Log());
    EXPECT_EQ(after.getInt(PreferenceKeys::lastscore), 5867) << "the saved 5000 with 777 and 90, none paid twice";
    SqliteRecordStore records(path, &after, Log());
    ASSERT_TRUE(records.persistent());
    const std::vector<RideRecord> best = records.best("oneway", "city");
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].score, 777);
    EXPECT_EQ(best[1].score, 90);
    // The same day at both ends returns one day, so both ends of the range are included. Of the
    // two rides only the 777 one was marked daily.
    const std::vector<DailyDay> days = records.days("2027-01-04", "2027-01-04");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].attempts, 1) << "the day's attempt counted once";
}

}  // namespace
}  // namespace motolane
