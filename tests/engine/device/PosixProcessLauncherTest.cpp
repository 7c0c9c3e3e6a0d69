#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/device/PosixProcessLauncher.h"

using namespace motolane;
namespace fs = std::filesystem;

namespace {

// A scratch directory, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "motolane-launch-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Children are reaped without blocking, so give a short-lived one time to end.
void waitForChildren(PosixProcessLauncher& launcher) {
    for (int i = 0; i < 500 && launcher.reapFinished() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

TEST(PosixProcessLauncher, ArgumentsReachTheProgramVerbatimWithoutAShell) {
    ScratchDirectory scratch;
    PosixProcessLauncher launcher;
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
