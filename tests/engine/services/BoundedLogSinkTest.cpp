/*
 * Writes lines through the sink, lets it go out of scope and then reads the files it left,
 * checking how repeats are folded and how size is kept bounded. The inner scopes matter: a count
 * still pending for the last line is expected in the file once the sink is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/BoundedLogSink.h"
#include "tests/support/ScratchDirectory.h"

namespace motolane {
namespace {

std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BoundedLogSink, RepeatedLinesAreCountedOnce) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("motolane.log");
    {
        BoundedLogSink log(path);
        log.write("menu");
        // The first of the 929 is written as itself, which leaves 928 for the count.
        for (int frame = 0; frame < 929; ++frame) log.write("full high traffic");
        log.write("car");
        log.write("car");
        log.write("ride ended");
        log.write("ride ended");
    }
    EXPECT_EQ(contents(path),
              "menu\nfull high traffic\n(the line above, 928 more times)\ncar\n(the line above, 1 more time)\n"
              "ride ended\n(the line above, 1 more time)\n");
}

TEST(BoundedLogSink, PastItsLimitTheFileMovesAsideOnceAndStartsAgain) {
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("motolane.log");
    {
        BoundedLogSink log(path, 1000);
        // These lines come to 98890 bytes against a limit of 1000, so the file must move aside
        // many times, with a single older file kept.
        for (int line = 0; line < 10000; ++line) log.write("line " + std::to_string(line));
    }
    EXPECT_LT(std::filesystem::file_size(path), 1000u);
    EXPECT_LT(std::filesystem::file_size(path + ".1"), 1100u);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    const std::string last = contents(path);
    EXPECT_TRUE(last.ends_with("line 9999\n")) << last;
}

}  // namespace
}  // namespace motolane
