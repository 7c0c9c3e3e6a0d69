/*
 * Command lines and input scripts are parsed from literal text here, each giving either a result
 * or an error message. Successful parses are checked field by field and failures against the
 * complete message, so a change of wording fails a test just as a change of rule does. The script
 * tests also drain the parsed events by time, which removes them from the script as they are
 * handed out.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/InputScript.h"

using namespace motolane;

namespace {

// A successful parse gives an empty string, so a bad command line that is wrongly accepted shows
// up as a mismatch with its expected message.
std::string errorOf(const std::vector<std::string>& args) {
    auto parsed = CommandLine::parse(args);
    auto* error = std::get_if<CommandLine::Error>(&parsed);
    return error != nullptr ? error->message : "";
}

}  // namespace

TEST(CommandLine, ReadsARideAndItsFlags) {
    auto parsed = CommandLine::parse({"sim", "--seconds", "2.5", "--fps", "30", "--seed", "9", "--json", "--mode",
                                      "twoway", "--location", "snow", "--bike", "3", "--every", "10"});
    ASSERT_TRUE(std::holds_alternative<RunOptions>(parsed));
    const RunOptions& o = std::get<RunOptions>(parsed);
    EXPECT_EQ(o.command, RunOptions::Command::Sim);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.mode, "twoway");
    EXPECT_EQ(o.location, "snow");
    EXPECT_EQ(o.bike, 3);
    EXPECT_EQ(o.every, 10.0);
}

TEST(CommandLine, NamesTheProblemWithBadInput) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // Each case breaks one rule, which leaves no doubt about which message comes first. Several
    // sit just past a limit: 0 frames a second where 1 is the least, bike 8 where 7 is the last,
    // density 101 where 100 is the most.
    for (const Case& c : std::vector<Case>{
             {{"fly"}, "unknown command 'fly' (try: motolane --help)"},
             {{"sim", "--seconds", "x"}, "--seconds needs a number of seconds from 0 to 86400, got 'x'"},
             {{"sim", "--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 86400, got '-1'"},
             {{"sim"}, "sim needs --seconds S"},
             {{"sim", "--seconds", "1", "--fast"}, "unknown flag '--fast' (try: motolane --help)"},
             {{"sim", "--seconds"}, "--seconds needs a value"},
             {{"sim", "--seconds", "1", "--fps", "0"}, "--fps needs a whole number from 1 to 1000, got '0'"},
             {{"sim", "--seconds", "1", "--mode", "race"},
              "--mode needs one of oneway|twoway|timetrial|freeride|police, got 'race'"},
             {{"sim", "--seconds", "1", "--bike", "8"}, "--bike needs a bike number from 0 to 7, got '8'"},
             {{"sim", "--seconds", "1", "--density", "101"}, "--density needs a number from 0 to 100, got '101'"},
         }) {
        EXPECT_EQ(errorOf(c.args), c.expected);
    }
}

TEST(InputScript, ParsesTimedInputsInTimeOrder) {
    auto parsed = InputScript::parse(
        "# hold the throttle\n"
        "\n"
        "1 press throttle\n"
        "9 release throttle\n"
        "0.5 tilt -0.75\n"
        "3 click pause\n"
        "3 key C\n");
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed));
    InputScript script = std::get<InputScript>(parsed);
    // Seven lines go in, but the comment and the blank line give no event.
    ASSERT_EQ(script.events().size(), 5u);
    EXPECT_EQ(script.events()[0].action, InputScript::Action::Tilt);
    EXPECT_FLOAT_EQ(script.events()[0].value, -0.75f);
    // An event due exactly at the given time is included: 0.5, 1 and both at 3 make four. The two
    // that share a time keep the order they were written in, pause before the key.
    auto due = script.takeDue(3.0);
    ASSERT_EQ(due.size(), 4u);
    EXPECT_EQ(due[2].argument, "pause");
    EXPECT_EQ(due[3].action, InputScript::Action::Key);
    // Due events are handed out once, so asking again for the same time gives nothing; the release
    // at 9 is still there for the last call.
    EXPECT_TRUE(script.takeDue(3.0).empty());
    EXPECT_EQ(script.takeDue(100).size(), 1u);
}

TEST(InputScript, StopsAtTheFirstBadLineWithItsNumber) {
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"1 press throttle\nsoon press brake\n", "line 2: 'soon' is not a time in seconds"},
             {"1 jump\n", "line 1: unknown action 'jump' (tilt, press, release, click, tap, drag, key)"},
             {"1 tap\n", "line 1: tap needs an argument"},
             {"1 drag 40\n", "line 1: drag needs two numbers, dx and dy"},
             {"1 drag 40 up\n", "line 1: drag needs two numbers, dx and dy"},
             {"1 drag 40 5 9\n", "line 1: unexpected '9' after the argument"},
             {"1 tilt\n", "line 1: tilt needs an argument"},
             {"1 tilt left\n", "line 1: tilt needs a number, got 'left'"},
             {"# ok\n2 press horn now\n", "line 2: unexpected 'now' after the argument"},
             {"-1 key C\n", "line 1: '-1' is not a time in seconds"},
         }) {
        auto parsed = InputScript::parse(c.text);
        ASSERT_TRUE(std::holds_alternative<InputScript::Error>(parsed)) << c.text;
        EXPECT_EQ(std::get<InputScript::Error>(parsed).message, c.expected);
    }
}

TEST(CommandLine, TakesFlagsOnEitherSideOfTheCommandAndTheLastOfARepeat) {
    auto parsed = CommandLine::parse({"--seed", "4", "sim", "--seconds", "1", "--seconds", "2", "--bike=5"});
    ASSERT_TRUE(std::holds_alternative<RunOptions>(parsed));
    const RunOptions& o = std::get<RunOptions>(parsed);
    EXPECT_EQ(o.command, RunOptions::Command::Sim);
    EXPECT_EQ(o.seed, 4u);
    // Tells a seed given on the command line from one left at its default.
    EXPECT_TRUE(o.seedGiven);
    EXPECT_DOUBLE_EQ(o.seconds, 2.0);
    // The value was joined to its flag with an equals sign, which has to work like a separate
    // word.
    EXPECT_EQ(o.bike, 5);
    EXPECT_FALSE(o.prefsPath.has_value());
}

TEST(CommandLine, AsksForHelpAnywhereAndDescribesEveryFlag) {
    // The last case asks for help behind an otherwise valid ride, and help wins over riding.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"help"}, {"--help"}, {"-h"}, {"sim", "--seconds", "1", "--help"}}) {
        auto parsed = CommandLine::parse(args);
        ASSERT_TRUE(std::holds_alternative<RunOptions>(parsed)) << args.front();
        EXPECT_EQ(std::get<RunOptions>(parsed).command, RunOptions::Command::Help);
    }
    const std::string usage = CommandLine::usage();
    // Flags are looked up together with their placeholders, so renaming a placeholder fails as
    // well. The list is written by hand: a new flag is checked only once it is added here.
    for (const char* flag : {"--seconds S",  "--fps N",          "--seed N",    "--prefs PATH",
                             "--log FILE",   "--json",           "--every S",   "--mode M",
                             "--location L", "--bike N",         "--density D", "--screenshot F",
                             "--at S",       "--bench-frames N", "--width W",   "--height H",
                             "--samples N",  "--script FILE",    "sim",         "play"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}
