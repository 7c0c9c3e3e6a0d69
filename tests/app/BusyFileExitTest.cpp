#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

// Another process holding the preference file's write lock while sim rides:
// the stored progress still shows, the writes wait, and what the lock keeps
// from the file past the bounded wait at exit is said on standard error,
// with exit code 3 instead of a quiet 0.
namespace motolane {
namespace {

class BusyFileExit : public ::testing::Test {
protected:
    void SetUp() override {
        SqlitePreferenceStore store(path, Log());
        store.setInt("lastscore", 5000);
    }

    test_support::ScratchDirectory directory;
    std::string path = directory.file("prefs.sqlite");
};

TEST_F(BusyFileExit, ALockOutlastingTheWaitIsReportedWithExitCode3) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto run = test_support::runMotolane(
        "sim --seconds 0.2 --json --prefs " + path + " --pref lastscore=6000 --pref Car2=1", " 2>&1 >/dev/null");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("could not be saved: preferences file " + path + " stayed busy for 2 s"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("could not be opened"), std::string::npos) << "a busy file still opens: " << run.output;
    EXPECT_EQ(SqlitePreferenceStore(path, Log()).getInt("lastscore"), 5000);
}

TEST_F(BusyFileExit, WithTheFileFreeEverythingIsSavedAndTheExitIsClean) {
    const auto run = test_support::runMotolane("sim --seconds 0.2 --json --prefs " + path + " --pref lastscore=6000",
                                               " 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(SqlitePreferenceStore(path, Log()).getInt("lastscore"), 6000);
}

}  // namespace
}  // namespace motolane
