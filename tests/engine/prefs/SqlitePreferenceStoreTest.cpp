/*
 * Exercises the SQLite preference store against real files: values must outlast a reopen and a
 * killed process, the write-ahead log must stay bounded, and odd paths must be taken literally.
 * Parameterized suites then damage the file or block its path before the store opens. A damaged
 * file is moved aside and replaced by an empty one, while a path that cannot be opened leaves the
 * store working in memory; either way exactly one log line says so. The last suite sets
 * environment variables to check where the default file goes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScratchDirectory.h"

namespace motolane {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDirectory;

// A file that cannot be opened gives an empty string rather than an error, so a comparison with
// expected bytes is what exposes it.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are in the file when this returns.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The ASSERT leaves only this helper, not the calling test; it also keeps sqlite3_exec from
// running on a database that did not open.
void runSql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

class SqlitePreferenceStoreFile : public ::testing::Test {
protected:
    // Looks at the top level of the scratch directory only, and in no particular order, so callers
    // should compare counts or expect a single name.
    std::vector<std::string> namesContaining(const std::string& text) const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(directory.path())) {
            std::string name = item.path().filename().string();
            if (name.find(text) != std::string::npos) names.push_back(name);
        }
        return names;
    }

    // Has to come before path, whose initializer asks it for a file name.
    ScratchDirectory directory;
    std::string path = directory.file("prefs.sqlite");
    CapturingLogSink log;
};

TEST_F(SqlitePreferenceStoreFile, ValuesSurviveClosingAndReopeningInNewDirectories) {
    // Neither of the two directories in this path exists yet, so the store has to create them.
    const std::string nestedPath = directory.file("motolane/deeper/prefs.sqlite");
    std::vector<PreferenceEntry> written;
    {
        SqlitePreferenceStore store(nestedPath, Log(&log));
        EXPECT_TRUE(store.persistent());
        store.setInt("lastscore", 1250);
        store.setInt("ENV_CITY", 1);
        store.setString("mode", "desert");
        store.setString("carno", "kind changes below");
        store.setInt("carno", -1);
        // Taken before the block ends and closes the store, to compare with what the second store
        // reads from disk.
        written = store.entries();
    }
    SqlitePreferenceStore reopened(nestedPath, Log(&log));
    EXPECT_EQ(reopened.getInt("lastscore"), 1250);
    EXPECT_EQ(reopened.getInt("carno", 5), -1);
    EXPECT_EQ(reopened.getString("mode"), "desert");
    // Five writes but four keys: the integer written to carno replaces the string under the same
    // key.
    EXPECT_EQ(written.size(), 4u);
    EXPECT_EQ(reopened.entries(), written);
    EXPECT_TRUE(log.lines().empty());
}

// A write that returned is in the WAL, which the kernel keeps when the process
// dies; only a power cut may lose the last moments.
TEST_F(SqlitePreferenceStoreFile, WritesThatReturnedSurviveTheProcessBeingKilled) {
    constexpr int kWrites = 1'000'000;  // far more than happen before the kill
    constexpr int kKillAfter = 300;
    // The child sends each index through this pipe only after setInt has returned, so an index the
    // parent reads stands for a finished write.
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        SqlitePreferenceStore store(path, Log(&log));
        for (int index = 0; index < kWrites; ++index) {
            store.setInt("finalscore" + std::to_string(index), index * 3 + 1);
            // A failed report ends the child by _exit, which skips destructors and exit handlers
            // inherited from the test process.
            if (write(reports[1], &index, sizeof index) != sizeof index) _exit(2);
        }
        _exit(0);
    }
    // The parent must drop its own copy of the write end. While it stays open, the draining loop
    // below would never see end of file and would hang.
    close(reports[1]);
    int lastReported = -1;
    int index = 0;
    // Stops once index 300 has arrived, which means 301 finished writes, or earlier if the child
    // closes the pipe by ending.
    while (lastReported < kKillAfter && read(reports[0], &index, sizeof index) == sizeof index) {
        lastReported = index;
    }
    // SIGKILL cannot be caught, so the child's store gets no chance to close or flush.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting first means no more reports can be added; the loop after it then drains those still
    // in the pipe, so lastReported becomes the last index sent.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    while (read(reports[0], &index, sizeof index) == sizeof index) lastReported = index;
    close(reports[0]);
    // A child that ended by itself would prove nothing about being killed, so the test fails in
    // that case.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
    ASSERT_GE(lastReported, kKillAfter);

    SqlitePreferenceStore reopened(path, Log(&log));
    int missing = 0;
    for (int written = 0; written <= lastReported; ++written) {
        // Expected values start at 1 and grow by 3, so the default of -1 can never pass for one;
        // absent and wrong values both count as missing.
        if (reopened.getInt("finalscore" + std::to_string(written), -1) != written * 3 + 1) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << lastReported + 1 << " reported writes";
    EXPECT_TRUE(log.lines().empty());
}

// Checkpoints run beside the writes, and the log can only start over between
// them; a long burst of writes must still not let it grow without end.
TEST_F(SqlitePreferenceStoreFile, TheWriteAheadLogStaysBoundedUnderABurstOfWrites) {
    // A frame in SQLite's log is a 24-byte header and one page, here 4096 bytes, so 4120 bytes;
    // the limit below comes to 32,960,000 bytes.
    constexpr std::uintmax_t kFrameBytes = 4096 + 24;
    // The write copies the log itself past 4000 frames, unless the checkpoint
    // thread is mid-copy; on a loaded machine that thread may sit unscheduled
    // for a thousand writes or more. Growing without end would reach 12000.
    constexpr std::uintmax_t kLogLimit = 8000 * kFrameBytes;
    SqlitePreferenceStore store(path, Log(&log));
    std::uintmax_t longestLog = 0;
    for (int write = 0; write < 12000; ++write) {
        // Odd writes go to finalscore and even ones to lastscore, so the last write, 11999, is the
        // value finalscore must hold at the end.
        store.setInt((write & 1) != 0 ? "finalscore" : "lastscore", write);
        // The size is sampled at every 500th write, starting right after the first, and the
        // largest sample is kept. file_size throws if there is no log file.
        if (write % 500 == 0) longestLog = std::max(longestLog, fs::file_size(path + "-wal"));
    }
    EXPECT_LE(longestLog, kLogLimit);
    EXPECT_EQ(store.getInt("finalscore"), 11999);
}

// A path from the command line that looks like an SQLite URI must name a plain
// file, not switch the store to memory or pass options to SQLite.
TEST_F(SqlitePreferenceStoreFile, APathThatLooksLikeAUriIsAPlainFile) {
    const fs::path savedDirectory = fs::current_path();
    // The name must be relative to begin with "file:", so the working directory moves to the
    // scratch directory to keep the file there. It belongs to the whole process, hence the restore
    // below.
    fs::current_path(directory.path());
    const std::string uriLike = "file:prefs.sqlite?mode=memory";
    {
        SqlitePreferenceStore store(uriLike, Log(&log));
        store.setInt("lastscore", 9);
    }
    // A second store finds the 9 only if the first one wrote it to disk; a memory database would
    // have lost it on closing.
    EXPECT_EQ(SqlitePreferenceStore(uriLike, Log(&log)).getInt("lastscore"), 9);
    fs::current_path(savedDirectory);
    EXPECT_TRUE(fs::is_regular_file(directory.path() / uriLike));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SqlitePreferenceStoreFile, AnEmptyPathKeepsPreferencesInMemory) {
    SqlitePreferenceStore store("", Log(&log));
    EXPECT_FALSE(store.persistent());
    store.setString("mode", "snow");
    EXPECT_EQ(store.getString("mode"), "snow");
    ASSERT_EQ(log.lines().size(), 1u);
    // The two spaces after "file" are where the empty path is put into the message.
    EXPECT_EQ(log.lines()[0],
              "preferences file  could not be opened (no file name given); keeping preferences in "
              "memory for this run");
}

// The name becomes part of the test's name, so it may hold only characters that GoogleTest accepts
// there. The damage function must leave a file at the given path that the store will refuse.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const DamageCase& item, std::ostream* out) { *out << item.name; }
};

class DamagedPreferencesFile : public SqlitePreferenceStoreFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPreferencesFile, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().damage(path);
    // Read before the store opens, because opening moves the file; the copy set aside must match
    // these bytes exactly.
    const std::string damagedBytes = readBytes(path);
    log.clear();

    {
        SqlitePreferenceStore store(path, Log(&log));
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.entries().empty());
        store.setString("sound", "on");
    }

    const std::vector<std::string> aside = namesContaining(".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The digits differ from run to run, so only their shape is checked: eight, a dash, then six.
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(prefs\.sqlite\.damaged-\d{8}-\d{6})"))) << aside[0];
    const std::string asidePath = directory.file(aside[0]);
    EXPECT_EQ(readBytes(asidePath), damagedBytes);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "preferences file " + path + " was damaged; moved aside to " + asidePath + "; starting with defaults");

    SqlitePreferenceStore reopened(path, Log(&log));
    EXPECT_EQ(reopened.getString("sound"), "on");
    // Still one line: the replacement file opens without being taken for damaged again.
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedPreferencesFile,
                         ::testing::Values(DamageCase{"RandomBytes",
                                                      [](const std::string& path) {
                                                          // The fixed seed gives the same bytes in each run,
                                                          // so a failure can be repeated.
                                                          std::mt19937 random(20240611);
                                                          std::string bytes(8192, '\0');
                                                          for (char& byte : bytes)
                                                              byte = static_cast<char>(random() & 0xff);
                                                          writeBytes(path, bytes);
                                                      }},
                                           DamageCase{"TruncatedDatabase",
                                                      [](const std::string& path) {
                                                          {
                                                              // The inner block closes the store before the file
                                                              // is cut, so no open connection can write to it
                                                              // afterwards.
                                                              SqlitePreferenceStore store(path, Log{});
                                                              for (int car = 0; car < 2000; ++car) {
                                                                  store.setString("Car" + std::to_string(car),
                                                                                  std::string(60, 'x'));
                                                              }
                                                          }
                                                          // The 2000 values alone take 120,000 bytes, so
                                                          // cutting to 8192 loses most of the rows while the
                                                          // start of the file stays intact.
                                                          fs::resize_file(path, 8192);
                                                      }},
                                           DamageCase{
                                               "ForeignTableShape",
                                               [](const std::string& path) {
                                                   // A sound database with a table of the expected name
                                                   // but other columns must count as damaged too.
                                                   runSql(path, "CREATE TABLE preferences (name TEXT, number INTEGER)");
                                               }},
                                           // Found by fuzzing: keys out of order pass SQLite's quick check, and a
                                           // write then lands beside a row of the same key that reads win.
                                           DamageCase{"KeysOutOfOrder",
                                                      [](const std::string& path) {
                                                          {
                                                              SqlitePreferenceStore store(path, Log{});
                                                              store.setInt("loc1", 1);
                                                              store.setString("mode", "desert");
                                                          }
                                                          std::string bytes = readBytes(path);
                                                          const std::size_t key = bytes.find("loc1");
                                                          ASSERT_NE(key, std::string::npos);
                                                          // Both keys are four bytes long, so nothing else in
                                                          // the file shifts. The table now holds "mode" twice,
                                                          // the first in the place where "loc1" was sorted.
                                                          bytes.replace(key, 4, "mode");
                                                          writeBytes(path, bytes);
                                                      }}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// The block function puts the obstacle in place, and relativePath is what the store is then asked
// to open. Each case must also write the "blocker" file, since the shared test checks its content
// at the end.
struct BlockedPathCase {
    const char* name;
    const char* relativePath;
    std::function<void(const ScratchDirectory& directory)> block;

    friend void PrintTo(const BlockedPathCase& item, std::ostream* out) { *out << item.name; }
};

class BlockedPreferencesPath : public SqlitePreferenceStoreFile,
                               public ::testing::WithParamInterface<BlockedPathCase> {};

// Root ignores permissions, so the path is blocked by a file or a directory in the way.
TEST_P(BlockedPreferencesPath, FallsBackToMemoryAndLeavesTheObstacleAlone) {
    GetParam().block(directory);
    const std::string blockedPath = directory.file(GetParam().relativePath);

    SqlitePreferenceStore store(blockedPath, Log(&log));
    EXPECT_FALSE(store.persistent());
    store.setInt("lastscore", 77);
    store.setString("music", "off");
    EXPECT_EQ(store.getInt("lastscore"), 77);
    EXPECT_EQ(store.getString("music"), "off");
    // The memory fallback follows the same rule as the file: "off" does not read as a number, so
    // the default is returned.
    EXPECT_EQ(store.getInt("music", 4), 4);
    EXPECT_EQ(store.entries().size(), 2u);

    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    // rfind with position 0 matches only at the very start, so this is a prefix test. The reason
    // inside the parentheses is left unchecked, as it differs between the cases.
    EXPECT_EQ(line.rfind("preferences file " + blockedPath + " could not be opened (", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with("); keeping preferences in memory for this run")) << line;
    EXPECT_TRUE(namesContaining(".damaged-").empty());
    EXPECT_EQ(readBytes(directory.file("blocker")), "not a directory");
}

INSTANTIATE_TEST_SUITE_P(Blocked, BlockedPreferencesPath,
                         ::testing::Values(BlockedPathCase{"ParentIsAFile", "blocker/prefs.sqlite",
                                                           [](const ScratchDirectory& directory) {
                                                               // With a plain file as its parent, the path can
                                                               // neither be opened nor have its directory created.
                                                               writeBytes(directory.file("blocker"), "not a directory");
                                                           }},
                                           BlockedPathCase{"PathIsADirectory", "prefs.sqlite",
                                                           [](const ScratchDirectory& directory) {
                                                               // This file is not in the way here; it is written
                                                               // only for the shared check of its content.
                                                               writeBytes(directory.file("blocker"), "not a directory");
                                                               fs::create_directory(directory.file("prefs.sqlite"));
                                                           }}),
                         [](const ::testing::TestParamInfo<BlockedPathCase>& info) { return info.param.name; });

// An empty optional means the variable is unset, which is kept apart from a variable set to an
// empty string.
struct DefaultPathCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;

    friend void PrintTo(const DefaultPathCase& item, std::ostream* out) { *out << item.name; }
};

// Environment variables belong to the whole process, so both are saved before each case and put
// back afterwards, including back to unset.
class PreferencesDefaultPath : public ::testing::TestWithParam<DefaultPathCase> {
protected:
    void SetUp() override {
        savedDataHome_ = read("XDG_DATA_HOME");
        savedHome_ = read("HOME");
    }
    void TearDown() override {
        assign("XDG_DATA_HOME", savedDataHome_);
        assign("HOME", savedHome_);
    }

    // Copies the value at once, because the pointer from getenv may stop being valid when the
    // variable is changed.
    static std::optional<std::string> read(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void assign(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The last argument lets setenv replace a value that is already there.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::optional<std::string> savedDataHome_;
    std::optional<std::string> savedHome_;
};

TEST_P(PreferencesDefaultPath, FollowsTheDataDirectoryConvention) {
    assign("XDG_DATA_HOME", GetParam().dataHome);
    assign("HOME", GetParam().home);
    // An absolute data home is used directly; an empty, relative or unset one gives way to
    // .local/share under HOME, and without HOME the file lands in the working directory.
    EXPECT_EQ(SqlitePreferenceStore::defaultPath(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PreferencesDefaultPath,
    ::testing::Values(
        DefaultPathCase{"DataHome", "/data", "/home/rider", "/data/motolane/prefs.sqlite"},
        DefaultPathCase{"EmptyDataHome", "", "/home/rider", "/home/rider/.local/share/motolane/prefs.sqlite"},
        DefaultPathCase{"RelativeDataHome", "data", "/home/rider", "/home/rider/.local/share/motolane/prefs.sqlite"},
        DefaultPathCase{"NoDataHome", std::nullopt, "/home/rider", "/home/rider/.local/share/motolane/prefs.sqlite"},
        DefaultPathCase{"NoHomeEither", std::nullopt, std::nullopt, "./motolane-prefs.sqlite"}),
    [](const ::testing::TestParamInfo<DefaultPathCase>& info) { return info.param.name; });

}  // namespace
}  // namespace motolane
