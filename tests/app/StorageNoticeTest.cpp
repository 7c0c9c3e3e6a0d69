/*
 * Each test brings a preference file into one particular state, starts a whole GameSession on it,
 * ticks a few frames of a scene and reads the strip's text object back out of the runtime. The
 * state is set up before the session opens the file, except in the last test, which writes the
 * notice into the session's state while it runs. The checks go through noticeOn, so they see what
 * a player would see, not what the storage code reports. Scratch directories keep the files of one
 * test away from the next.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "game/state/GameState.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "scenes/SceneList.h"
#include "tests/support/ScratchDirectory.h"

// Every screen of the game tells the player, in a strip of its own, what is
// wrong with their saved progress: a damaged file moved aside (and where the
// copy is), progress kept only in memory, changes lost at exit.
namespace motolane {
namespace {

// The defaults stand for a screen without a strip, so a caption that cannot be found reads the
// same as a hidden one with empty text.
struct ShownNotice {
    bool shown = false;
    std::string text;
    bool presentation = false;
};

// Looks the caption up by name on every call, because a scene load may have replaced the object
// since the last look.
ShownNotice noticeOn(Runtime& runtime) {
    ShownNotice out;
    GameObject* caption = runtime.find("storage notice text");
    if (caption == nullptr) return out;
    // Activity is taken through the whole hierarchy, so a caption whose parent is switched off
    // counts as not shown.
    out.shown = caption->activeInHierarchy();
    out.text = caption->getComponent<Text>()->text;
    // Ids from firstPresentationId upwards mark objects that belong to the presentation and not to
    // the rules.
    out.presentation = caption->id() >= firstPresentationId;
    return out;
}

RunOptions optionsOn(const std::string& prefs) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.prefsPath = prefs;
    return options;
}

// Loads the scene at once and then ticks at 60 frames a second; the 3 frames used by the tests are
// 0.05 s of game time, enough for the strip to take up its text.
void run(Runtime& runtime, int scene, int frames) {
    runtime.loadSceneNow(scene);
    for (int i = 0; i < frames; ++i) runtime.tick(1.0 / 60.0);
}

TEST(StorageNotice, ADamagedFileMovedAsideIsNamedWithItsCopyOnTheMenuAndInTheRide) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // session opens it. 4096 times 'x' has no SQLite header, so it cannot be read as a database.
    std::ofstream(path) << std::string(4096, 'x');
    GameSession session(optionsOn(path));
    // One session goes through three scenes, so the notice has to outlast the scene loads and not
    // just the screen it first appeared on.
    for (const int scene : {SceneList::splash, SceneList::mainmenu, SceneList::race}) {
        run(session.runtime(), scene, 3);
        const ShownNotice notice = noticeOn(session.runtime());
        EXPECT_TRUE(notice.shown) << "scene " << scene;
        EXPECT_TRUE(notice.presentation) << "the strip dresses the screen and is left out of the rules' outputs";
        // The search stops at ".damaged-": what follows in the copy's name is left open, as is any
        // text around the sentence.
        EXPECT_NE(notice.text.find("preferences file " + path + " was damaged; moved aside to " + path + ".damaged-"),
                  std::string::npos)
            << notice.text;
    }
}

TEST(StorageNotice, ProgressKeptOnlyInMemoryIsSaidAndAGoodFileShowsNoStrip) {
    test_support::ScratchDirectory directory;
    // A plain file stands where a directory is needed, so nothing can be created below it. Unlike
    // a permission bit, this also holds when the tests run as root.
    const std::string blocker = directory.file("not-a-folder");
    std::ofstream(blocker) << "a file where the folder would go";
    struct Case {
        std::string prefs;
        std::string expected;  // empty: no strip
    };
    const Case cases[] = {
        {blocker + "/prefs.sqlite", "progress will not be saved: "},
        {directory.file("fresh.sqlite"), ""},
    };
    for (const Case& c : cases) {
        GameSession session(optionsOn(c.prefs));
        run(session.runtime(), SceneList::mainmenu, 3);
        const ShownNotice notice = noticeOn(session.runtime());
        // The empty expectation doubles as the flag: the blocked path must show a strip, the fresh
        // file must not.
        EXPECT_EQ(notice.shown, !c.expected.empty()) << c.prefs;
        if (c.expected.empty()) {
            EXPECT_EQ(notice.text, "");
        } else {
            EXPECT_TRUE(notice.text.starts_with(c.expected)) << notice.text;
        }
    }
}

// Another connection in exclusive locking mode blocks even reads: the game
// plays in memory at once, and the screen says so (BusyFileAtStart follows the
// file coming free).
TEST(StorageNotice, AFileLockedEvenForReadsIsSaidToBeKeptInMemory) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    // Makes a valid database with a value in it. The temporary store is destroyed at the end of
    // the statement, before the holder asks for its lock.
    SqlitePreferenceStore(path, Log()).setInt("lastscore", 5000);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone would still let readers in; the exclusive locking mode set
    // first shuts them out too.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    GameSession session(optionsOn(path));
    run(session.runtime(), SceneList::mainmenu, 3);
    // The lock is held through the session's start and its three frames. No frame is ticked
    // between this release and the reading of the notice.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    const ShownNotice notice = noticeOn(session.runtime());
    EXPECT_TRUE(notice.shown);
    EXPECT_NE(notice.text.find("progress is kept in memory for now: preferences file " + path +
                               " is locked by another program (database is locked); trying it again in the background"),
              std::string::npos)
        << notice.text;
}

// Runs one or more statements over a connection of its own. A failed ASSERT leaves this helper but
// not the calling test, which goes on to its own checks.
void execute(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// The records' own troubles show on the same strip as the preferences'.
TEST(StorageNotice, TheRecordsOwnNoticesShowOnTheStrip) {
    struct Case {
        const char* name;
        const char* sql;
        const char* expected;
    };
    // The first row overwrites the schema number through the primary key, so 99 replaces the
    // stored value. The second swaps the rides table for one with other columns under the same
    // name.
    const Case cases[] = {
        {"newer",
         "CREATE TABLE IF NOT EXISTS records_meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
         "INSERT OR REPLACE INTO records_meta VALUES ('schema', 99);",
         "records are not saved: they were saved by a newer version of the game, and are left as they are"},
        {"damaged", "DROP TABLE records_rides; CREATE TABLE records_rides (id INTEGER PRIMARY KEY, what TEXT);",
         "the records were damaged: they are kept aside as records_rides_damaged_"},
    };
    for (const Case& c : cases) {
        test_support::ScratchDirectory directory;
        const std::string path = directory.file("prefs.sqlite");
        { GameSession made(optionsOn(path)); }
        // The short-lived session before this has created the tables and is gone again. Without it
        // the DROP TABLE of the "damaged" row would fail on a table that does not exist.
        execute(path, c.sql);
        GameSession session(optionsOn(path));
        for (const int scene : {SceneList::mainmenu, SceneList::race}) {
            run(session.runtime(), scene, 3);
            const ShownNotice notice = noticeOn(session.runtime());
            EXPECT_TRUE(notice.shown) << c.name;
            EXPECT_NE(notice.text.find(c.expected), std::string::npos) << c.name << ": " << notice.text;
        }
    }
}

// The notice is set after the scene is up and no scene is loaded again, so a strip that read its
// text just once, when built, would fail here. One tick has to be enough.
TEST(StorageNotice, ANoticeGivenLaterShowsOnTheNextFrame) {
    test_support::ScratchDirectory directory;
    GameSession session(optionsOn(directory.file("prefs.sqlite")));
    run(session.runtime(), SceneList::race, 3);
    EXPECT_FALSE(noticeOn(session.runtime()).shown);
    session.state().storage.notice = "2 changes to the saved progress could not be saved";
    session.runtime().tick(1.0 / 60.0);
    EXPECT_TRUE(noticeOn(session.runtime()).shown);
    EXPECT_EQ(noticeOn(session.runtime()).text, "2 changes to the saved progress could not be saved");
}

}  // namespace
}  // namespace motolane
