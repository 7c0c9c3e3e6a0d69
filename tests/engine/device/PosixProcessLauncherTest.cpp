/*
 * Starts real programs through the launcher and checks the files they leave or the error returned.
 * Children end in their own time, so files are examined only after the unreaped count has been
 * polled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/native/device/PosixProcessLauncher.h"
#include "tests/support/ScratchDirectory.h"

using namespace motolane;
namespace fs = std::filesystem;

namespace {

// Children are reaped without blocking, so give a short-lived one time to end.
void waitForChildren(PosixProcessLauncher& launcher) {
    // Gives up after 500 naps of 10 ms, about 5 seconds, so a hung child cannot block the run.
    for (int i = 0; i < 500 && launcher.reapFinished() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

TEST(PosixProcessLauncher, ArgumentsReachTheProgramVerbatimWithoutAShell) {
    test_support::ScratchDirectory scratch("motolane-launch-");
    PosixProcessLauncher launcher;
    // A shell would split this at the semicolon and run a second touch; unsplit, it names one
    // file.
    const fs::path literal = scratch.path() / "a; touch injected";
    ASSERT_FALSE(launcher.launch("touch", {literal.string()}));
    waitForChildren(launcher);
    EXPECT_EQ(launcher.reapFinished(), 0u);
    EXPECT_TRUE(fs::exists(literal));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists(scratch.path() / "injected"));
}

TEST(PosixProcessLauncher, MissingProgramIsAnError) {
    PosixProcessLauncher launcher;
    const std::error_code error = launcher.launch("motolane-no-such-program", {"https://example.com"});
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(launcher.reapFinished(), 0u);
}
