/*
 * Checks that a recorded ride, given back its inputs, ends in exactly the state the first ride
 * reached. Random rides go through SimCommand, are encoded and decoded as a replay file, and are
 * ridden again by ReplayRide, and the two JSON summaries are compared as text. Other tests step
 * through a replay frame by frame, try starts that must be refused, and run the real binary to
 * check its output, messages and exit codes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "app/ReplayRide.h"
#include "app/RunOptions.h"
#include "app/SimCommand.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "tests/support/RecordedSim.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using namespace motolane;

// A script of what a player's hands could do in a few seconds: tilts, holds
// and lets go (the touch pad's arrows too when it steers), taps on the HUD
// (the view, pause and resume), the headlight keys and drags.
std::string randomScript(std::mt19937& random, double seconds, bool touch) {
    // The two arrows stand last so that a count of 3 leaves them out. They can be pressed only
    // when the ride steers by touch, and a script that names a missing button is an error.
    const char* holds[] = {"throttle", "brake", "horn", "steerleft", "steerright"};
    const unsigned holdCount = touch ? 5 : 3;
    const char* taps[] = {"view", "pause", "resume", "throttle"};
    const char* keys[] = {"Q", "T", "A"};
    std::uniform_real_distribution<double> when(0.0, seconds);
    std::uniform_real_distribution<float> tilt(-1.6f, 1.6f);
    std::ostringstream script;
    // Zero is possible, so a ride with no input at all can be among the cases.
    const int events = std::uniform_int_distribution<int>(0, 30)(random);
    std::vector<std::pair<double, std::string>> lines;
    for (int i = 0; i < events; ++i) {
        std::ostringstream line;
        switch (random() % 5) {
            case 0: line << "tilt " << tilt(random); break;
            // Presses and releases are drawn independently, so a button may be released without
            // being held or pressed twice.
            case 1: line << (random() % 2 == 0 ? "press " : "release ") << holds[random() % holdCount]; break;
            case 2: line << "tap " << taps[random() % 4]; break;
            case 3: line << "key " << keys[random() % 3]; break;
            default: line << "drag " << tilt(random) * 100 << ' ' << tilt(random) * 50; break;
        }
        lines.emplace_back(when(random), line.str());
    }
    // The lines keep the order they were drawn in, not the order of their times, so the parser
    // also gets times that jump back.
    for (const auto& [at, line] : lines) script << at << ' ' << line << '\n';
    return script.str();
}

// Bike, density, frame rate and steering are set only some of the time, so the defaults are
// covered too. The ranges stay within what a replay accepts: bikes 0 to 7 and densities 0 to 100.
RunOptions rideOptions(std::mt19937& random) {
    const char* modes[] = {"oneway", "twoway", "timetrial", "freeride", "police"};
    const char* locations[] = {"city", "desert", "snow", "autumn", "rain"};
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.seconds = 4.0;
    options.seed = random();
    options.mode = modes[random() % 5];
    options.location = locations[random() % 5];
    if (random() % 2 == 0) options.bike = static_cast<int>(random() % 8);
    if (random() % 3 == 0) options.density = static_cast<float>(random() % 101);
    if (random() % 4 == 0) options.fps = 30;
    // Steered by the touch pad (presses of its arrows) or by the tilt.
    if (random() % 4 == 0) options.prefs.emplace_back("steering", "touch");
    return options;
}

// The property the whole format stands on: whatever the hands did, riding
// the recorded inputs again gives the ride's own summary.
TEST(ReplayRide, TwoHundredRandomRidesRideAgainToTheirOwnSummaries) {
    for (int seed = 0; seed < 200; ++seed) {
        // Each ride has a generator of its own, so the seed printed on failure is enough to repeat
        // that ride alone. Options and script draw from it in turn, so an extra draw in
        // rideOptions() changes every script after it.
        std::mt19937 random(static_cast<unsigned>(seed));
        const RunOptions options = rideOptions(random);
        // Works because steering is the one preference rideOptions() ever adds. Another one there
        // would need a real look at the value.
        const bool touch = !options.prefs.empty();
        const std::string text = randomScript(random, options.seconds, touch);
        auto parsed = InputScript::parse(text);
        ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << text;
        std::optional<std::string> problem;
        Replay recorded;
        // The ride fills recorded and, on failure, problem. The preferences are a fresh memory
        // store, so nothing carries over between seeds.
        const nlohmann::json summary =
            SimCommand::ride(options, std::get<InputScript>(std::move(parsed)), nullptr,
                             std::make_unique<MemoryPreferenceStore>(), &problem, nullptr, &recorded);
        ASSERT_FALSE(problem) << *problem << "\n" << text;
        // Through the bytes of a file, as a replay travels.
        auto decoded = ReplayFile::decode(ReplayFile::encode(recorded), RulesVersion::current);
        ASSERT_TRUE(std::holds_alternative<Replay>(decoded));
        // Comparing the text demands the same keys and the same digits, with no tolerance for
        // rounding. A simulation that is off by one bit in a printed number fails here.
        EXPECT_EQ(ReplayRide::rideToEnd(std::get<Replay>(decoded)).dump(), summary.dump()) << "seed " << seed << "\n"
                                                                                           << text;
    }
}

TEST(ReplayRide, StepsFrameByFrameWithTheBikeWhereTheRideHadIt) {
    const test_support::RecordedSim made = test_support::recordSim(3.0, 11, "0.2 press throttle\n1 tilt 0.8\n");
    const nlohmann::json& summary = made.summary;
    ReplayRide ride(made.replay);
    // 3 seconds at 60 frames a second.
    EXPECT_EQ(ride.frames(), 180u);
    ASSERT_TRUE(ride.step());
    EXPECT_TRUE(ride.bikePosition());
    // Starts at 1 for the step already taken above, so the loop adds the other 179.
    int steps = 1;
    while (ride.step()) ++steps;
    EXPECT_EQ(steps, 180);
    // Stepping past the end is allowed: it returns false and the frame stays at 180.
    EXPECT_FALSE(ride.step());
    EXPECT_EQ(ride.frame(), 180u);
    const Vec3 at = *ride.bikePosition();
    // Exact equality of floats is meant, since the replay must repeat the same arithmetic.
    EXPECT_EQ(at.x, summary["bike"]["x"].get<float>());
    EXPECT_EQ(at.z, summary["bike"]["z"].get<float>());
    // The tilt of 0.8 steers towards positive x, which shows that the inputs were applied and the
    // bike did not just run straight.
    EXPECT_GT(at.x, 0.0f);
}

// Each case spoils one field of a default start, and the last check shows that the default itself
// is accepted. Bike 8 and density 101 lie just past the end of their ranges.
TEST(ReplayRide, RefusesAStartThisBuildCannotRide) {
    const struct {
        void (*change)(ReplayStart&);
        const char* says;
    } cases[] = {
        {[](ReplayStart& s) { s.mode = "race"; }, "unknown mode 'race'"},
        {[](ReplayStart& s) { s.location = "moon"; }, "unknown location 'moon'"},
        {[](ReplayStart& s) { s.scene = "garage"; }, "unknown scene 'garage'"},
        {[](ReplayStart& s) { s.bike = 8; }, "unknown bike 8"},
        {[](ReplayStart& s) { s.density = 101.0f; }, "density is out of range"},
    };
    for (const auto& c : cases) {
        Replay replay;
        c.change(replay.start);
        const auto problem = ReplayRide::problemOf(replay);
        ASSERT_TRUE(problem) << c.says;
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
        // The constructor refuses the same starts as problemOf(), so a caller that wants the
        // message and no exception asks problemOf() first.
        EXPECT_THROW(ReplayRide{replay}, std::invalid_argument);
    }
    EXPECT_FALSE(ReplayRide::problemOf(Replay{}));
}

class ReplayCommandLine : public ::testing::Test {
protected:
    test_support::ScratchDirectory scratch{"motolane-replay-"};
    // The leading space lets it be appended straight to a command line. A file name per ride keeps
    // preferences of one ride out of another.
    std::string prefs(const char* name) const { return " --prefs " + scratch.file(name); }
};

TEST_F(ReplayCommandLine, ASimRideRecordedRidesAgainToTheSameSummary) {
    const std::string script = scratch.file("ride.txt");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the binary reads it.
    std::ofstream(script) << "0.5 press throttle\n2 tap view\n3 tilt -0.7\n5 tap pause\n6 tap resume\n7 key Q\n";
    const std::string replay = scratch.file("ride.mlrp");
    const auto ride = test_support::runMotolane(
        "sim --seconds 9 --json --seed 5 --mode twoway --location desert --bike 2"
        " --pref coins=900 --script " +
            script + " --record " + replay + prefs("a.sqlite"),
        " 2>/dev/null");
    ASSERT_EQ(ride.exitCode, 0);
    // The replay gets none of the ride's options: seed, mode, location, bike and the 900 coins
    // must all come out of the file for the output to match.
    const auto again = test_support::runMotolane("replay " + replay + " --json", " 2>/dev/null");
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.output, ride.output);
}

TEST_F(ReplayCommandLine, ADailyRideRidesAgainOnItsOwnDay) {
    const std::string replay = scratch.file("daily.mlrp");
    const auto ride = test_support::runMotolane(
        "sim --seconds 6 --json --daily --date 2027-03-01 --record " + replay + prefs("d.sqlite"), " 2>/dev/null");
    ASSERT_EQ(ride.exitCode, 0);
    // Makes sure the day is part of the output, since otherwise the comparison below could pass
    // without testing it. The replay command is given no date.
    ASSERT_NE(ride.output.find("\"date\":\"2027-03-01\""), std::string::npos);
    const auto again = test_support::runMotolane("replay " + replay + " --json", " 2>/dev/null");
    EXPECT_EQ(again.output, ride.output);
}

TEST_F(ReplayCommandLine, AFileThatIsNoReplayIsNamedAndExitsWithTwo) {
    const std::string notReplay = scratch.file("notes.txt");
    std::ofstream(notReplay) << "hello";
    // Three ways to fail: a file with other content, a file that does not exist, and no file named
    // at all.
    for (const std::string& arguments :
         {"replay " + notReplay + " --json", "replay " + scratch.file("none.mlrp") + " --json",
          std::string("replay --json")}) {
        // The order of the redirections matters: standard error is first sent to the captured
        // output, then standard output alone is dropped. Swapped, both would be dropped.
        const auto run = test_support::runMotolane(arguments, " 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("motolane: "), std::string::npos) << run.output;
    }
    const auto run = test_support::runMotolane("replay " + notReplay + " --json", " 2>&1 >/dev/null");
    EXPECT_NE(run.output.find("not a motolane replay"), std::string::npos) << run.output;
}

TEST_F(ReplayCommandLine, AReplayOfOtherRulesNamesBothVersions) {
    Replay replay;
    // One above the current version is refused whatever the current number is, so the test needs
    // no change when the rules do.
    replay.start.rulesVersion = RulesVersion::current + 1;
    const std::string path = scratch.file("newer.mlrp");
    ASSERT_FALSE(ReplayFile::write(path, replay));
    const auto run = test_support::runMotolane("replay " + path + " --json", " 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("made by rules version " + std::to_string(RulesVersion::current + 1) +
                              " and this build rides version " + std::to_string(RulesVersion::current)),
              std::string::npos)
        << run.output;
}

}  // namespace
