/*
 * Runs the game's session and menu against a server process on this machine, and checks that daily
 * rides reach the leaderboard and come back as ranks. Each test gets its own server with a new
 * database in its own directory. The first test fills the board through the client and reads it on
 * the records screen, the second runs the game binary and reads its JSON summary, and the third
 * leaves the server out of the session. Verdicts and answers come in real time, so the first test
 * waits for them instead of counting frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/frontend/RecordsScreen.h"
#include "scenes/SceneList.h"
#include "tests/support/DailyReplays.h"
#include "tests/support/LeaderboardClient.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"
#include "tests/support/ServerProcess.h"

namespace motolane {
namespace {

using nlohmann::json;
using namespace test_support;

constexpr double kFrame = 1.0 / 60.0;

// The game's own session and menu scene, talking to a real server process.
class GameLeaderboardTest : public ::testing::Test {
protected:
    // The session starts from an empty memory store, and one frame runs before a test looks at the
    // menu. With withServer false the URL stays unset, which leaves the leaderboard out.
    std::unique_ptr<GameSession> session(bool withServer) {
        RunOptions options;
        options.command = RunOptions::Command::Sim;
        options.prefsPath = scratch_.file("prefs.sqlite");
        if (withServer) options.serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
        auto made = std::make_unique<GameSession>(options, std::make_unique<MemoryPreferenceStore>());
        made->runtime().loadSceneNow(SceneList::mainmenu);
        made->runtime().tick(kFrame);
        return made;
    }
    static RecordsScreen* recordsOf(GameSession& game) {
        for (GameObject* object : game.runtime().objects()) {
            if (auto* screen = object->getComponent<RecordsScreen>()) return screen;
        }
        return nullptr;
    }
    // Frames at the game's pace until `done` holds or `seconds` of real time pass.
    static bool rideUntil(GameSession& game, const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is checked before the first frame and again after each one, so one that
        // already holds costs no time. The sleep gives the server real time to answer: each round
        // moves the game by 16.7 ms but waits about 5 ms.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game.runtime().tick(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    void SetUp() override {
        server_ = std::make_unique<ServerProcess>(std::vector<std::string>{"--db", scratch_.file("lb.sqlite")},
                                                  scratch_.file("log"));
    }

    // Declared before the server, so it is destroyed after it and the directory of the database
    // outlasts the process object.
    ScratchDirectory scratch_{"motolane-game-board-"};
    std::unique_ptr<ServerProcess> server_;
};

TEST_F(GameLeaderboardTest, TheRecordsScreenListsTheDaysWorldRanks) {
    // Two players' rides of today, verified by the server.
    LeaderboardClient client(server_->port());
    // One script presses the throttle at the start and the other does nothing, which gives two
    // different rides of the same day.
    const RecordedRide fast = recordDailyRide(scratch_, DailyDate::todayUtc(), "0 press throttle\n", 15);
    const RecordedRide idle = recordDailyRide(scratch_, DailyDate::todayUtc(), "", 15);
    for (const auto& [name, ride] : {std::pair{"Ann Rider", fast}, std::pair{"Bob", idle}}) {
        const std::string token = client.newPlayer();
        httplib::Client http("127.0.0.1", server_->port());
        http.Put("/api/players/me", {{"Authorization", "Bearer " + token}}, json{{"name", name}}.dump(),
                 "application/json");
        auto answer = client.submit(token, ride.bytes);
        ASSERT_TRUE(answer);
        // Waiting for the verdict before the next player's turn makes Ann's run the earlier one.
        ASSERT_FALSE(client.waitForVerdict(json::parse(answer->body)["id"]).is_null());
    }
    // On equal scores the earlier run ranks first, which is Ann's.
    const bool annFirst = fast.score >= idle.score;

    auto game = session(true);
    RecordsScreen* screen = recordsOf(*game);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->boardTab, nullptr);
    EXPECT_TRUE(screen->boardTab->activeSelf());
    screen->btn("records");
    screen->btn("recordsboard");
    EXPECT_TRUE(screen->showingBoard());
    // The second row is the one to wait for: it is filled only when both players are in, and a row
    // without a player shows a dash.
    ASSERT_TRUE(rideUntil(*game, [&] { return screen->table[1].cells[1]->text != "-"; })) << screen->listTitle->text;
    EXPECT_NE(screen->listTitle->text.find("WORLD LEADERBOARD"), std::string::npos);
    EXPECT_EQ(screen->table[0].cells[0]->text, "1");
    EXPECT_EQ(screen->table[0].cells[1]->text, annFirst ? "Ann Rider" : "Bob");
    EXPECT_EQ(screen->table[0].cells[2]->text, std::to_string(annFirst ? fast.score : idle.score));
    EXPECT_EQ(screen->table[1].cells[1]->text, annFirst ? "Bob" : "Ann Rider");
    EXPECT_EQ(screen->table[2].cells[1]->text, "-");
    // Another tab leaves the leaderboard.
    screen->btn("recordsdays");
    EXPECT_FALSE(screen->showingBoard());
}

TEST_F(GameLeaderboardTest, AFinishedDailyRideIsSubmittedAndItsWorldRankComes) {
    const std::string server = " --server http://127.0.0.1:" + std::to_string(server_->port());
    std::ofstream(scratch_.file("ride.script")) << "0 press throttle\n";
    // Standard error is dropped so that the output parses as JSON.
    const auto daily = runMotolane("sim --json --daily --seconds 25 --script " + scratch_.file("ride.script") +
                                       " --prefs " + scratch_.file("daily.sqlite") + server,
                                   " 2>/dev/null");
    ASSERT_EQ(daily.exitCode, 0);
    const json summary = json::parse(daily.output);
    ASSERT_FALSE(summary["race"]["ended"].is_null()) << "the ride must end for its result to be kept";
    EXPECT_EQ(summary["leaderboard"]["submitted"], true);
    EXPECT_EQ(summary["leaderboard"]["state"], "verified");
    // This server's database began empty, so the one verified ride comes first.
    EXPECT_EQ(summary["leaderboard"]["rank"], 1);
    // The score the result panel showed, not what ticks on after it.
    EXPECT_EQ(summary["leaderboard"]["score"], std::stoll(summary["texts"]["totalscore"].get<std::string>()));
    // An ordinary ride is not the leaderboard's.
    const auto ordinary = runMotolane("sim --json --seconds 25 --script " + scratch_.file("ride.script") + " --prefs " +
                                          scratch_.file("ordinary.sqlite") + server,
                                      " 2>/dev/null");
    ASSERT_EQ(ordinary.exitCode, 0);
    EXPECT_EQ(json::parse(ordinary.output)["leaderboard"]["submitted"], false);
    // The server is asked directly: one entry means that the ordinary ride added none.
    auto top = LeaderboardClient(server_->port()).get("/api/daily/" + DailyDate::todayUtc().text());
    ASSERT_TRUE(top);
    EXPECT_EQ(json::parse(top->body)["top"].size(), 1u);
}

TEST_F(GameLeaderboardTest, WithoutAServerNothingOfTheLeaderboardShows) {
    auto game = session(false);
    EXPECT_EQ(game->leaderboard(), nullptr);
    RecordsScreen* screen = recordsOf(*game);
    ASSERT_NE(screen, nullptr);
    // Without a server the tab is not built at all, neither as the screen's member nor as an
    // object by that name.
    EXPECT_EQ(screen->boardTab, nullptr);
    EXPECT_EQ(game->runtime().find("recordsboard"), nullptr);
}

}  // namespace
}  // namespace motolane
