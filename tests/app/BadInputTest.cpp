#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

// What the command line and a script refuse, each with one line on standard
// error and exit code 2, and what they accept although it looks odd.
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode;
    std::string err;
};

// Runs the motolane binary; standard output is dropped, standard error kept.
Outcome motolane(const std::string& arguments) {
    auto [exitCode, err] = test_support::runMotolane(arguments, " 2>&1 >/dev/null");
    return {exitCode, err};
}

class BadInput : public ::testing::Test {
protected:
    test_support::ScratchDirectory scratch{"motolane-bad-input-"};
    const fs::path& dir = scratch.path();
    void SetUp() override { fs::create_directories(dir / "folder"); }

    std::string file(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    std::string sim(const std::string& flags) const {
        return "sim --json --prefs " + (dir / "prefs.sqlite").string() + " " + flags;
    }
};

}  // namespace

// Left unchecked, a huge duration ran no frames, printed every frame or ran for
// months; a folder or a full device took the log silently; a huge tilt made the
// bike's position stop being a number; an unknown control did nothing.
TEST_F(BadInput, IsRefusedWithOneLineAndExitCode2) {
    struct Case {
        std::string flags;
        std::string message;
    };
    const std::string folder = (dir / "folder").string();
    const std::vector<Case> cases = {
        {"--seconds 1e18", "--seconds needs a number of seconds from 0 to 86400, got '1e18'"},
        {"--seconds 1e9", "--seconds needs a number of seconds from 0 to 86400, got '1e9'"},
        {"--seconds 1 --every 1e18", "--every needs a number of seconds above 0, at most 86400, got '1e18'"},
        {"--seconds 1 --at 1e300", "--at needs a number of seconds from 0 to 86400, got '1e300'"},
        {"--seconds 1 --bench-frames 99999999999",
         "--bench-frames needs a whole number from 1 to 5184000, got '99999999999'"},
        {"--seconds 1 --script " + folder, "script " + folder + ": it is a folder, not a file"},
        {"--seconds 1 --script " + folder + "/missing.txt",
         "script " + folder + "/missing.txt: cannot be read (No such file or directory)"},
        {"--seconds 1 --log " + folder, "cannot write the log to '" + folder + "': it is a folder"},
        {"--seconds 1 --log /dev/full", "cannot write the log to '/dev/full': No space left on device"},
        {"--seconds 1 --log " + folder + "/no/such/x.log",
         "cannot write the log to '" + folder + "/no/such/x.log': No such file or directory"},
        {"--seconds 1 --script " + file("tilt.txt", "1 tilt 1e39\n"),
         "script " + (dir / "tilt.txt").string() + ": line 1: tilt needs a number from -8 to 8, got '1e39'"},
        {"--seconds 1 --script " + file("nitro.txt", "1 press throttle\n2 press nitro\n"),
         "script " + (dir / "nitro.txt").string() +
             ": line 2: press needs throttle, brake, horn, steerleft or steerright, got 'nitro'"},
        {"--seconds 1 --script " + file("drag.txt", "1 drag 1e30 0\n"),
         "script " + (dir / "drag.txt").string() + ": line 1: drag needs dx and dy from -10000 to 10000 pixels"},
        {"--seconds 1 --script " + file("late.txt", "1e300 release horn\n"),
         "script " + (dir / "late.txt").string() + ": line 1: '1e300' is later than the longest run (86400 s)"},
        // Scripts are a few lines: nothing larger is read in, and what an error
        // quotes is at most 80 characters with its control bytes escaped.
        {"--seconds 1 --script /dev/zero", "script /dev/zero: is larger than 1 MB, which no script is"},
        {"--seconds 1 --script " + file("big.txt", std::string(1024 * 1024 + 1, '\n')),
         "script " + (dir / "big.txt").string() + ": is larger than 1 MB, which no script is"},
        {"--seconds 1 --script " + file("long.txt", "1 press " + std::string(500000, 'x') + "\n"),
         "script " + (dir / "long.txt").string() +
             ": line 1: press needs throttle, brake, horn, steerleft or "
             "steerright, got '" +
             std::string(80, 'x') + "...'"},
        {"--seconds 1 --script " + file("escape.txt",
                                        "1 press \x1b[31mred\x07"
                                        "x\n"),
         "script " + (dir / "escape.txt").string() +
             ": line 1: press needs throttle, brake, horn, steerleft or "
             "steerright, got '\\x1b[31mred\\x07x'"},
        {"--seconds 1 --mode " + std::string(200, 'a'),
         "--mode needs one of oneway|twoway|timetrial|freeride|police, got '" + std::string(80, 'a') + "...'"},
    };
    for (const Case& c : cases) {
        const Outcome run = motolane(sim(c.flags));
        EXPECT_EQ(run.exitCode, 2) << c.flags;
        EXPECT_EQ(run.err, "motolane: " + c.message + "\n") << c.flags;
    }
}

TEST_F(BadInput, AScriptWithAByteOrderMarkAndTrailingCommentsRuns) {
    const std::string script = file("ride.txt",
                                    "\xEF\xBB\xBF# a ride\n"
                                    "0.5 press throttle # hold it\n"
                                    "1\ttilt -0.5\t# lean left\n"
                                    "1.5 click pause # menu\n");
    const Outcome run = motolane(sim("--seconds 2 --script " + script));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A '#' inside a word is part of it: this line names a control the race does not have.
    const Outcome glued = motolane(sim("--seconds 2 --script " + file("glued.txt", "1.5 click pause#menu\n")));
    EXPECT_EQ(glued.exitCode, 2);
    EXPECT_NE(glued.err.find("line 1: no control named 'pause#menu'"), std::string::npos) << glued.err;
}
