/*
 * Runs the game's binary through the shell, with scripted taps as input, and checks the JSON
 * summary or the error text it leaves. Every run of a test gets the same preference file in the
 * test's own folder, so a second run acts as the next launch and sees what the first one stored.
 * SetUp must have made that folder before a script is written or the binary started.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An exit code of -1 means that the shell could not be started or did not exit normally.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// The front end through the real binary: scenes, seeded preferences and taps
// from a script, the summary read back as JSON.
class MenuSim : public ::testing::Test {
protected:
    // One folder per process and test: ctest runs the tests side by side.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("motolane-menu-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string script(const std::string& text) {
        // The counter gives each script of a test its own file, so a later one does not overwrite
        // an earlier one.
        const auto path = dir / ("script" + std::to_string(scripts_++) + ".txt");
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a run reads it.
        std::ofstream(path) << text;
        return path.string();
    }

    Outcome motolane(const std::string& arguments) {
        const auto errPath = dir / "stderr.txt";
        // The arguments go to the shell unquoted and are split there at spaces. popen hands back
        // standard output alone, so standard error takes the way round a file.
        const std::string command = std::string(MOTOLANE_BINARY) + " " + arguments + " --prefs " +
                                    (dir / "prefs.sqlite").string() + " 2>" + errPath.string();
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return {-1, "", ""};
        std::string out;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // pclose waits for the process to end; only after that is the error file complete.
        const int status = pclose(pipe);
        std::ifstream errFile(errPath);
        std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
    }

    // For runs that should succeed: a non-zero exit is recorded as a failure with the error text,
    // and the caller gets a null JSON value. Tests that expect an error call motolane() directly.
    nlohmann::json summary(const std::string& arguments) {
        const Outcome run = motolane("sim --json " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.exitCode == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
    }

private:
    int scripts_ = 0;
};

}  // namespace

TEST_F(MenuSim, TheSplashEndsInTheMenuOnItsHomePanel) {
    const auto s = summary("--scene splash --seconds 5");
    EXPECT_EQ(s["scene"], 1);
    EXPECT_EQ(s["sceneName"], "mainmenu");
    // Home, and the music badge beside the coins; the settings' marks wait in their hidden panel.
    EXPECT_EQ(s["panels"], nlohmann::json::parse("[0, 11]"));
    EXPECT_EQ(s["menu"]["BIKEIndex"], 0);
    // The folder starts without a preference file, so no currency has been earned yet.
    EXPECT_EQ(s["menu"]["texts"]["totalscore"], "0");
    EXPECT_EQ(s["menu"]["texts"]["densitytext"], "% 50");
    EXPECT_EQ(s["flags"]["mainmenu"], true);
    EXPECT_EQ(s["menu"]["music"], true);
}

TEST_F(MenuSim, UnlockingTheDesertPaysItsPriceOnce) {
    const std::string taps = script(
        "0.2 tap garage\n1.5 tap mode\n2.8 tap single\n4.1 tap des\n");
    auto s = summary("--scene mainmenu --pref lastscore=8000 --seconds 5 --script " + taps);
    // The price is 7500: 8000 less 7500 leaves 500.
    EXPECT_EQ(s["prefs"]["lastscore"], 500);
    EXPECT_EQ(s["prefs"]["loc1"], 1);
    EXPECT_EQ(s["menu"]["locationLocks"], nlohmann::json::parse("[1, 2, 3]"));
    // Tapped again where the unlock button was, the finger meets the desert itself.
    const std::string again = script("0.2 tap garage\n1.5 tap mode\n2.8 tap single\n4.1 tap des\n");
    // No --pref this time: a seed would overwrite the stored 500 and hide a second payment.
    s = summary("--scene mainmenu --seconds 5 --script " + again);
    EXPECT_EQ(s["prefs"]["lastscore"], 500);
    EXPECT_EQ(s["prefs"]["mode"], "desert");
    EXPECT_EQ(s["sceneName"], "race");
}

TEST_F(MenuSim, ABoughtBikeTwoWayInTheSnowIsTheRideThatStarts) {
    // Three taps on next move from bike 0 to bike 3, which the key Car4 stands for: the keys count
    // from one, carno and the ride's bike from zero.
    const std::string taps = script(
        "0.2 tap garage\n"
        "1.5 tap next\n1.7 tap next\n1.9 tap next\n"
        "2.1 tap Car4\n"
        "2.4 tap mode\n"
        "3.7 tap twoway\n"
        "5.0 drag -400 0\n"
        "5.5 tap sno\n"
        "6.0 tap snow\n");
    const auto s = summary("--scene mainmenu --pref lastscore=60000 --seconds 8 --script " + taps);
    EXPECT_EQ(s["sceneName"], "race");
    EXPECT_EQ(s["prefs"]["Car4"], 1);
    EXPECT_EQ(s["prefs"]["loc2"], 1);
    // Both purchases come out of one balance, which must end at exactly 15000.
    EXPECT_EQ(s["prefs"]["lastscore"], 60000 - 30000 - 15000);
    EXPECT_EQ(s["prefs"]["carno"], 3);
    EXPECT_EQ(s["prefs"]["mode"], "snow");
    EXPECT_EQ(s["flags"]["twoway"], true);
    EXPECT_EQ(s["flags"]["single"], false);
    EXPECT_EQ(s["ride"]["environment"], "snow");
    EXPECT_EQ(s["ride"]["bike"], 3);
}

TEST_F(MenuSim, AScriptLineThatNamesNoControlStopsTheRunWithItsLineNumber) {
    const Outcome run = motolane("sim --scene mainmenu --seconds 3 --script " +
                                 script("0.2 tap garage\n# a comment\n1.5 tap garaj\n"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 3: no control named 'garaj'"), std::string::npos) << run.err;
}

TEST_F(MenuSim, SoundAndMusicSwitchedOffStayOffInTheNextLaunch) {
    const std::string taps = script("0.2 tap setting\n0.5 tap soundoff\n0.7 tap musicoff\n0.9 tap setback\n");
    auto s = summary("--scene mainmenu --seconds 1.5 --script " + taps);
    EXPECT_EQ(s["prefs"]["sound"], "off");
    EXPECT_EQ(s["menu"]["music"], false);
    // Nothing is seeded here, so both "off" values can only come from the file. The tap waits
    // until 3.5 s because the splash has to give way to the menu first.
    s = summary("--scene splash --seconds 4 --script " + script("3.5 tap setting\n"));
    EXPECT_EQ(s["sceneName"], "mainmenu");
    EXPECT_EQ(s["prefs"]["sound"], "off");
    EXPECT_EQ(s["prefs"]["music"], "off");
    EXPECT_EQ(s["menu"]["music"], false);
    // Panel 11, the music badge of the first test, is missing because the music is off; the others
    // beside home belong to the opened settings.
    EXPECT_EQ(s["panels"], nlohmann::json::parse("[0, 8, 13, 14]"));
}

TEST_F(MenuSim, SeededPreferencesAreWholeNumbersOrText) {
    // The four seeds cover a whole number, text, a negative number and an empty value, which is
    // kept as empty text rather than refused.
    const auto s = summary("--scene mainmenu --seconds 0.1 --pref Car2=1 --pref mode=snow --pref lastscore=-4 --pref note=");
    EXPECT_EQ(s["prefs"]["Car2"], 1);
    EXPECT_EQ(s["prefs"]["mode"], "snow");
    EXPECT_EQ(s["prefs"]["lastscore"], -4);
    EXPECT_EQ(s["prefs"]["note"], "");
    // Bike 0 is playable without a purchase; Car2 adds index 1.
    EXPECT_EQ(s["menu"]["playableBikes"], nlohmann::json::parse("[0, 1]"));
    // A seed without a key is an error, unlike one without a value.
    EXPECT_EQ(motolane("sim --seconds 1 --pref =3").exitCode, 2);
}
