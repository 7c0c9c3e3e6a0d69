/*
 * Runs the real binary as a separate process and judges the sim command by its exit code and the
 * JSON it prints. A test writes an input script if it needs one, passes a preference file in a
 * scratch folder, and reads positions, traffic and saved settings from the parsed output. The
 * preference file outlives a run: some tests delete it to start afresh, others keep it to prove
 * that settings last.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

namespace {

struct Outcome {
    int exitCode;
    std::string out;
};

// Runs the motolane binary with arguments; standard error is dropped.
Outcome motolane(const std::string& arguments) {
    auto [exitCode, out] = test_support::runMotolane(arguments, " 2>/dev/null");
    return {exitCode, out};
}

// dir refers to the path held inside scratch, so scratch has to be declared first.
class SimCommand : public ::testing::Test {
protected:
    test_support::ScratchDirectory scratch{"motolane-sim-"};
    const std::filesystem::path& dir = scratch.path();
    std::string prefs() const { return "--prefs " + (dir / "prefs.sqlite").string(); }
};

}  // namespace

TEST_F(SimCommand, PrintsOneLineOfJsonWithTheRide) {
    const Outcome run = motolane("sim --seconds 2 --json " + prefs());
    ASSERT_EQ(run.exitCode, 0);
    // The first newline is also the last character, which means exactly one line.
    ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    const auto summary = nlohmann::json::parse(run.out);
    // 2 seconds at 60 frames a second.
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_EQ(summary["scene"], 2);
    EXPECT_EQ(summary["texts"]["SpeedText"], "40KM");
    EXPECT_EQ(summary["prefs"]["mode"], "grass");
    EXPECT_EQ(summary["prefs"]["finalscore"], summary["race"]["score"]);
}

TEST_F(SimCommand, SameSeedSameRide) {
    const Outcome first = motolane("sim --seconds 20 --seed 4 --json --mode twoway " + prefs());
    // The first ride stored its own values, such as finalscore, in this file. Without the removal
    // the second ride would start from other preferences than the first.
    std::filesystem::remove(dir / "prefs.sqlite");
    const Outcome second = motolane("sim --seconds 20 --seed 4 --json --mode twoway " + prefs());
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
}

TEST_F(SimCommand, BadInputIsNamedAndExitsWithTwo) {
    // One case each for a bad value, an unknown option, an unknown command and an unknown mode.
    for (const char* arguments : {"sim --seconds x", "sim --seconds 1 --loud", "fly", "sim --seconds 1 --mode race"}) {
        const Outcome run = motolane(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // Standard error is dropped here, so this shows that nothing meant for a JSON reader was
        // printed.
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
    const auto script = dir / "bad.txt";
    FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The first line is good and the second names an unknown key, so one bad line is enough to
    // refuse the run.
    std::fputs("1 press throttle\n2 key Nope\n", file);
    std::fclose(file);
    EXPECT_EQ(motolane("sim --seconds 3 --script " + script.string() + " " + prefs()).exitCode, 2);
}

TEST_F(SimCommand, TheHornSendsTheVehicleAheadIntoAnotherLaneAndTheSummaryShowsIt) {
    // Seed 0, one-way, throttle held: a car rides in the bike's lane about
    // 200 ahead at 6 s. The horn is tapped once at 6.2 s.
    const std::filesystem::path script = dir / "horn.txt";
    std::FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("1 press throttle\n6.2 press horn\n6.3 release horn\n", file);
    std::fclose(file);
    // One JSON line is printed per 0.1 s, so frames[i] is the state at (i + 1) / 10 seconds: index
    // 61 is 6.2 s and index 79 is 8 s.
    const Outcome run =
        motolane("sim --seconds 10.2 --seed 0 --json --every 0.1 --script " + script.string() + " " + prefs());
    ASSERT_EQ(run.exitCode, 0);
    std::vector<nlohmann::json> frames;
    std::size_t from = 0;
    // Cuts the output at its newlines. Text after the last newline would be left out.
    for (std::size_t end; (end = run.out.find('\n', from)) != std::string::npos; from = end + 1) {
        frames.push_back(nlohmann::json::parse(run.out.substr(from, end - from)));
    }
    // Guards the fixed indexes 61 and 79 used below.
    ASSERT_GE(frames.size(), 100u);

    // The car ahead in the bike's lane just before the tap.
    auto ahead = [](const nlohmann::json& frame) -> nlohmann::json {
        // Stays null when no car qualifies, which the caller checks. Ahead means a larger z, the
        // same lane means exactly the same x, and of several cars the one with the smallest z
        // wins.
        nlohmann::json nearest;
        for (const auto& v : frame["traffic"]["vehicles"]) {
            const double dz = v["z"].get<double>() - frame["bike"]["z"].get<double>();
            if (v["x"] == frame["bike"]["x"] && dz > 0 && dz < 200 && (nearest.is_null() || v["z"] < nearest["z"]))
                nearest = v;
        }
        return nearest;
    };
    const nlohmann::json& beforeTap = frames[61];  // 6.2 s
    const nlohmann::json car = ahead(beforeTap);
    ASSERT_FALSE(car.is_null());
    EXPECT_EQ(car["lane"], 3);
    EXPECT_FALSE(car["yellowl"]["blinking"]);

    bool blinked = false;
    nlohmann::json last;
    // Starts at the first line after the tap and follows the same car by its id. last keeps the
    // latest state seen, so it still holds a value if the car drops out of the list before the
    // end.
    for (std::size_t i = 62; i < frames.size(); ++i) {
        for (const auto& v : frames[i]["traffic"]["vehicles"]) {
            if (v["id"] != car["id"]) continue;
            // Either side counts, since the car may leave the lane to the left or to the right.
            blinked = blinked || v["yellowl"]["blinking"].get<bool>() || v["yellowr"]["blinking"].get<bool>();
            last = v;
        }
    }
    ASSERT_FALSE(last.is_null());
    EXPECT_TRUE(blinked);
    EXPECT_NE(last["x"], car["x"]) << "moved out of the bike's lane within 4 s";
    const auto& final = frames.back();
    // At most 4 units a second sideways is about 0.0667 in one frame. The factor 1.0001 leaves
    // room for float rounding, while a car that jumped lanes in one frame would be far over the
    // limit.
    EXPECT_LE(final["traffic"]["maxLateralStep"].get<double>(), 4.0 / 60 * 1.0001);
    // At 8 s the horn rests after the change.
    EXPECT_TRUE(frames[79]["lanes"]["driver"]["statecheckerBoss"]);
    EXPECT_FALSE(frames[79]["lanes"]["carhorns"]);
}

// The script holds left from 1 s to 4 s and right from 4 s to 9 s. The summary shows just the end
// of a ride, so the same ride is run twice, once to 4 s for the left edge and once to 9 s for the
// right.
TEST_F(SimCommand, TouchSteeringHoldsThePadToEitherEdgeWithGasHeld) {
    const std::filesystem::path script = dir / "touch.txt";
    {
        std::FILE* f = std::fopen(script.string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(
            "0.5 press throttle\n1 press steerleft\n4 release steerleft\n4 press steerright\n9 release steerright\n",
            f);
        std::fclose(f);
    }
    const std::string ride =
        "sim --json --mode oneway --seed 3 --steering touch --script " + script.string() + " " + prefs();
    const Outcome left = motolane(ride + " --seconds 4");
    // Both rides have to start from the same empty preferences to be the same ride up to 4 s.
    std::filesystem::remove(dir / "prefs.sqlite");
    const Outcome right = motolane(ride + " --seconds 9");
    ASSERT_EQ(left.exitCode, 0) << left.out;
    ASSERT_EQ(right.exitCode, 0) << right.out;
    const auto atLeft = nlohmann::json::parse(left.out);
    const auto atRight = nlohmann::json::parse(right.out);
    EXPECT_LT(atLeft["bike"]["x"].get<double>(), -4.0) << "the left edge";
    EXPECT_GT(atRight["bike"]["x"].get<double>(), 4.0) << "the right edge";
    EXPECT_GT(atRight["race"]["distanceTravelled"].get<double>(), 0.0);
    EXPECT_EQ(atRight["prefs"]["steering"], "touch");
    // The setting is kept: the next ride on these preferences steers by touch too.
    const Outcome kept =
        motolane("sim --json --mode oneway --seconds 4 --seed 3 --script " + script.string() + " " + prefs());
    ASSERT_EQ(kept.exitCode, 0);
    // No --steering was given this time, so reaching the left edge proves that touch was read from
    // the file.
    EXPECT_LT(nlohmann::json::parse(kept.out)["bike"]["x"].get<double>(), -4.0);
    // Without the touch setting the pad is not there, and the script says so.
    std::filesystem::remove(dir / "prefs.sqlite");
    // 2 seconds is long enough to reach the press of steerleft at 1 s.
    const Outcome tilted = motolane("sim --json --mode oneway --seconds 2 --script " + script.string() + " " + prefs());
    EXPECT_NE(tilted.exitCode, 0);
}

TEST_F(SimCommand, TheControlsSettingsAreSavedAndSurviveARelaunch) {
    const std::filesystem::path script = dir / "settings.txt";
    {
        std::FILE* f = std::fopen(script.string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Opens the settings and their controls page, makes four choices and leaves with
        // controlsdone at 2.2 s, before the run ends at 3 s.
        std::fputs(
            "0.5 tap setting\n1 tap controls\n1.2 tap steertouch\n1.4 tap lefthandedon\n1.6 tap hapticsoff\n"
            "1.8 tap graphicslow\n2.2 tap controlsdone\n",
            f);
        std::fclose(f);
    }
    const Outcome chosen =
        motolane("sim --json --scene mainmenu --seconds 3 --script " + script.string() + " " + prefs());
    ASSERT_EQ(chosen.exitCode, 0) << chosen.out;
    // A new process on the same file: every choice is there, and the ride is built for it.
    const Outcome next = motolane("sim --json --seconds 1 " + prefs());
    ASSERT_EQ(next.exitCode, 0);
    // The second command line names none of these settings, so the values can only come from the
    // file the first process wrote.
    const auto saved = nlohmann::json::parse(next.out)["prefs"];
    EXPECT_EQ(saved["steering"], "touch");
    EXPECT_EQ(saved["lefthanded"], "on");
    EXPECT_EQ(saved["haptics"], "off");
    EXPECT_EQ(saved["graphics"], "low");
}
