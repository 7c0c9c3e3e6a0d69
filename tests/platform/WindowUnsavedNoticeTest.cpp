#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/Log.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

// A window game closing while another process keeps its preference file busy
// past the wait at exit: before the window closes, its screen says which
// changes could not be saved, and standard error says it too.
namespace motolane {
namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowUnsavedNotice, TheWindowSaysWhatCouldNotBeSavedBeforeItCloses) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    // The spawned window's GL driver keeps memory out of the sanitizer's sight.
    setenv("ASAN_OPTIONS", "detect_leaks=0:intercept_tls_get_addr=0", 1);
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("prefs.sqlite");
    const std::string log = directory.file("window.log");
    SqlitePreferenceStore(path, Log()).setInt("lastscore", 5000);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto run = test_support::runMotolane(
        "play --seconds 0.5 --prefs " + path + " --pref lastscore=6000 --log " + log, " 2>&1 >/dev/null");
    unsetenv("ASAN_OPTIONS");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    const std::string said =
        "changes to the saved progress could not be saved: preferences file " + path + " stayed busy";
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
    EXPECT_NE(contents(log).find("window: stays open to say: "), std::string::npos) << contents(log);
    EXPECT_EQ(SqlitePreferenceStore(path, Log()).getInt("lastscore"), 5000);
}

}  // namespace
}  // namespace motolane
