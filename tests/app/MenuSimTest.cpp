/*
 * Runs the game's command line as a child process and checks its exit code, its error text and the
 * JSON it prints. The fixture gives each test a fresh folder. A test writes its taps to a script
 * file there, and the run reads them back through `--script`. All runs of one test share the same
 * `prefs.sqlite`, so a second run starts from what the first one stored. Several tests rely on
 * that order, and one has to delete the file to avoid it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// `exitCode` is -1 when the command could not be started or did not exit normally, which keeps
// those cases apart from the program's own codes such as 2.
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
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("motolane-menu-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The counter in the name keeps a second script from overwriting the first. The temporary
    // stream closes at the end of its statement, so the text is on disk before the path is handed
    // out.
    std::string script(const std::string& text) {
        const auto path = dir / ("script" + std::to_string(scripts_++) + ".txt");
        std::ofstream(path) << text;
        return path.string();
    }

    // The shell splits `arguments`, so one string can carry many options. `prefix` is joined
    // directly to the binary's path and must end in a space.
    Outcome motolane(const std::string& arguments, const std::string& prefix = "") {
        const auto errPath = dir / "stderr.txt";
        const std::string command = prefix + MOTOLANE_BINARY + " " + arguments + " --prefs " +
                                    (dir / "prefs.sqlite").string() + " 2>" + errPath.string();
        // popen captures standard output only, so standard error goes to a file that each run
        // overwrites.
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return {-1, "", ""};
        std::string out;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // Output is drained before this call, since a child facing a full pipe would never end.
        // pclose then waits for the child, so the error file is complete when it is read next.
        const int status = pclose(pipe);
        std::ifstream errFile(errPath);
        std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
    }

    // A failed run is recorded and yields a null JSON value instead of being parsed, because
    // parsing empty or partial output would throw.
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
    EXPECT_EQ(s["menu"]["texts"]["totalscore"], "0");
    EXPECT_EQ(s["menu"]["texts"]["densitytext"], "% 50");
    EXPECT_EQ(s["flags"]["mainmenu"], true);
    EXPECT_EQ(s["menu"]["music"], true);
}

TEST_F(MenuSim, UnlockingTheDesertPaysItsPriceOnce) {
    const std::string taps = script("0.2 tap garage\n1.5 tap mode\n2.8 tap single\n4.1 tap des\n");
    auto s = summary("--scene mainmenu --pref lastscore=8000 --seconds 5 --script " + taps);
    // 8000 coins less the desert's 7500 leaves 500.
    EXPECT_EQ(s["prefs"]["lastscore"], 500);
    EXPECT_EQ(s["prefs"]["loc1"], 1);
    EXPECT_EQ(s["menu"]["locationLocks"], nlohmann::json::parse("[1, 2, 3]"));
    // Tapped again where the unlock button was, the finger meets the desert itself.
    const std::string again = script("0.2 tap garage\n1.5 tap mode\n2.8 tap single\n4.1 tap des\n");
    // There is no `--pref` here, so the run begins with the 500 coins and the unlocked desert that
    // the first run stored.
    s = summary("--scene mainmenu --seconds 5 --script " + again);
    EXPECT_EQ(s["prefs"]["lastscore"], 500);
    EXPECT_EQ(s["prefs"]["mode"], "desert");
    EXPECT_EQ(s["sceneName"], "race");
}

TEST_F(MenuSim, ABoughtBikeTwoWayInTheSnowIsTheRideThatStarts) {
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
    // Bike and snow are both paid from the seeded coins, leaving 15000.
    EXPECT_EQ(s["prefs"]["lastscore"], 60000 - 30000 - 15000);
    // Bike indices start at 0 while the keys start at 1: three taps on next lead from bike 0 to
    // index 3, which is `Car4`.
    EXPECT_EQ(s["prefs"]["carno"], 3);
    EXPECT_EQ(s["prefs"]["mode"], "snow");
    EXPECT_EQ(s["flags"]["twoway"], true);
    EXPECT_EQ(s["flags"]["single"], false);
    EXPECT_EQ(s["ride"]["environment"], "snow");
    EXPECT_EQ(s["ride"]["bike"], 3);
}

TEST_F(MenuSim, AScriptLineThatNamesNoControlStopsTheRunWithItsLineNumber) {
    const Outcome run =
        motolane("sim --scene mainmenu --seconds 3 --script " + script("0.2 tap garage\n# a comment\n1.5 tap garaj\n"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 3: no control named 'garaj'"), std::string::npos) << run.err;
}

TEST_F(MenuSim, SoundAndMusicSwitchedOffStayOffInTheNextLaunch) {
    const std::string taps = script("0.2 tap setting\n0.5 tap soundoff\n0.7 tap musicoff\n0.9 tap setback\n");
    auto s = summary("--scene mainmenu --seconds 1.5 --script " + taps);
    EXPECT_EQ(s["prefs"]["sound"], "off");
    EXPECT_EQ(s["menu"]["music"], false);
    // Nothing is seeded in this launch, so both "off" values can only come from the file the first
    // one left.
    s = summary("--scene splash --seconds 4 --script " + script("3.5 tap setting\n"));
    EXPECT_EQ(s["sceneName"], "mainmenu");
    EXPECT_EQ(s["prefs"]["sound"], "off");
    EXPECT_EQ(s["prefs"]["music"], "off");
    EXPECT_EQ(s["menu"]["music"], false);
    EXPECT_EQ(s["panels"], nlohmann::json::parse("[0, 8, 13, 14]"));
}

TEST_F(MenuSim, SeededPreferencesAreWholeNumbersOrText) {
    const auto s =
        summary("--scene mainmenu --seconds 0.1 --pref Car2=1 --pref mode=snow --pref lastscore=-4 --pref note=");
    EXPECT_EQ(s["prefs"]["Car2"], 1);
    EXPECT_EQ(s["prefs"]["mode"], "snow");
    EXPECT_EQ(s["prefs"]["lastscore"], -4);
    EXPECT_EQ(s["prefs"]["note"], "");
    // Bike 0 needs no key, and `Car2=1` adds index 1.
    EXPECT_EQ(s["menu"]["playableBikes"], nlohmann::json::parse("[0, 1]"));
    // An empty value is accepted, as `note=` shows, but an empty key ends the run with code 2.
    EXPECT_EQ(motolane("sim --seconds 1 --pref =3").exitCode, 2);
}

TEST_F(MenuSim, AControlThatIsThereButHiddenIsUsedWhenItShows) {
    // The throttle shows after the ride's first frame: a press at 0 is the
    // press just after it.
    const auto atZero = summary("--seconds 5 --seed 3 --script " + script("0 press throttle\n"));
    // The summary includes the stored preferences, so the second run must not inherit any.
    // SQLite's side files go too, as a leftover log belongs to the deleted database.
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
        std::filesystem::remove(dir / file);
    // 0.0166 is just under a sixtieth of a second (0.01667). With the same seed, the two whole
    // summaries must match to the last field.
    const auto afterFirst = summary("--seconds 5 --seed 3 --script " + script("0.0166 press throttle\n"));
    EXPECT_EQ(atZero.dump(), afterFirst.dump());
    EXPECT_GT(atZero["race"]["speed"], 40.0);
    // RESUME waits for the pause panel that opens later.
    const auto resumed = summary("--seconds 3 --script " + script("0.5 click resume\n1 tap pause\n"));
    EXPECT_EQ(resumed["timeScale"], 1.0);
    // Without the pause tap the panel never opens, so the waiting click is reported as an error at
    // the end.
    const Outcome never = motolane("sim --seconds 3 --script " + script("1 click resume\n"));
    EXPECT_EQ(never.exitCode, 2);
    EXPECT_NE(never.err.find("line 1: the control 'resume' is there but stayed hidden"), std::string::npos)
        << never.err;
}

TEST_F(MenuSim, ATapTakesTheRestOfItsLineAsAClickDoes) {
    // A crash a few seconds in opens the result panel with DOUBLE REWARD.
    const auto s = summary("--density 100 --seconds 40 --script " + script("0 press throttle\n20 tap double reward\n"));
    EXPECT_TRUE(s["race"]["gameover"]);
    EXPECT_EQ(s["ads"]["shows"]["rewarded"], 1);
}

TEST_F(MenuSim, PlayRidesAtTheSlidersStartingDensityAndSimAtTheRulesOwn) {
    // Without a display, play rides headless and prints the same summary.
    struct Case {
        const char* command;
        double density;
    };
    for (const Case& c : {Case{"play --json --seconds 1", 50.0}, Case{"play --json --seconds 1 --density 20", 20.0},
                          Case{"sim --json --seconds 1", 0.0}}) {
        SCOPED_TRACE(c.command);
        // Unsetting both variables gives the same headless run on a desktop as on a machine
        // without a display.
        const Outcome run = motolane(c.command, "env -u DISPLAY -u WAYLAND_DISPLAY ");
        // This must stop the test on failure, since the next line parses the output.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["race"]["trafficdensity"], c.density);
    }
}
