/*
 * Whole game sessions are built in one process to show that each owns its state, its random
 * sequence and its log. One test runs sessions one after the other, the other keeps two alive at
 * once and draws from them in turn. Anything moved into a global or static would leak between them
 * and fail here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "app/RideSetup.h"
#include "game/state/GameState.h"
#include "scenes/SceneList.h"

namespace motolane {

namespace {

RunOptions simOptions(const std::filesystem::path& dir, std::uint64_t seed) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.seed = seed;
    options.prefsPath = (dir / "prefs.sqlite").string();
    options.logPath = (dir / "log.txt").string();
    return options;
}

class GameSessionTest : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("motolane-session-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    // Sessions are locals of the test body, so they are closed before their files are deleted.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST_F(GameSessionTest, EachSessionStartsFromAFreshGameStateAndKeepsItAcrossLoads) {
    RunOptions options = simOptions(dir, 4);
    options.mode = "twoway";
    {
        GameSession first(options);
        RideSetup::apply(options, first.prefs(), first.state());
        first.runtime().loadSceneNow(SceneList::race);
        // Two simulated seconds, enough for the ride's speed and position to leave their starting
        // values.
        for (int i = 0; i < 120; ++i) first.runtime().tick(1.0 / 60);
        EXPECT_TRUE(first.state().race.twoway);
        EXPECT_EQ(first.state().race.speed, 40.0f);
        EXPECT_NE(first.state().bike.thisPosition.z, 0.0f);
        // A scene load rebuilds the scene, not the state.
        first.runtime().scenes().load(SceneList::race);
        first.runtime().tick(1.0 / 60);
        EXPECT_TRUE(first.state().race.twoway);
    }
    // Same preferences file and seed but no mode, so a twoway still set here could only have come
    // from the first session.
    GameSession second(simOptions(dir, 4));
    EXPECT_FALSE(second.state().race.twoway);
    EXPECT_EQ(second.state().race.speed, 0.0f);
    EXPECT_EQ(second.state().bike.thisPosition.z, 0.0f);
    EXPECT_EQ(second.state().road.roadBlockCount, 1);
}

TEST_F(GameSessionTest, TheSeedAndTheLogAreTheSessionsOwn) {
    GameSession a(simOptions(dir, 9));
    const int firstOfA = a.runtime().random().range(0, 1000000);
    // Drawing in another session does not move this one's sequence.
    GameSession b(simOptions(dir / "b", 9));
    EXPECT_EQ(b.runtime().random().range(0, 1000000), firstOfA);
    // Both draw their second number here. If they shared one generator, b's first draw would have
    // moved a's sequence along.
    EXPECT_EQ(a.runtime().random().range(0, 1000000), b.runtime().random().range(0, 1000000));
    a.runtime().log().line("from the session");
    std::ifstream log(dir / "log.txt");
    std::string line;
    // Read while the session is still open, so the log has to write each line out at once.
    std::getline(log, line);
    EXPECT_EQ(line, "from the session");
}

}  // namespace motolane
