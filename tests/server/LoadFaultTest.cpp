/*
 * Pours runs into real server processes from many clients at once and then counts what the
 * database holds; one test kills the server midway, one restarts PostgreSQL and one splits the
 * load between two servers. Each test makes tokens and distinct replays, hands them to submitAll
 * with a function that picks a client's port, waits in censusWhenDone, and compares both results
 * in expectEveryAckedRunStoredOnceAndRanked. The faults are set off by a callback on the
 * acknowledged count, so they land inside the load rather than at a fixed time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <memory>
#include <thread>

#include "game/records/DailyDate.h"
#include "tests/support/DailyReplays.h"
#include "tests/support/LeaderboardClient.h"
#include "tests/support/LoadClients.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/ScratchDirectory.h"
#include "tests/support/ServerProcess.h"

namespace motolane {
namespace {

using namespace test_support;

constexpr const char* kShortRide = "0 press throttle\n1 tilt 0.3\n";
constexpr double kRideSeconds = 3;
// Handed to submitAll and to censusWhenDone separately, so submitting and waiting for the
// verifiers do not share one allowance.
constexpr double kMostSeconds = 240;

// Flags that lift the per-player and per-address limits: the load comes from
// one address, and its clients are few players submitting many runs.
std::vector<std::string> loadFlags(const std::string& db) {
    // The verifier count of 2 is repeated in the text the first test prints, so the two change
    // together.
    return {"--db",
            db,
            "--verifiers",
            "2",
            "--runs-per-hour",
            "1000000",
            "--runs-per-hour-per-address",
            "1000000",
            "--requests-per-minute",
            "10000000",
            "--players-per-hour",
            "1000",
            "--queue-limit",
            "100000",
            "--claim-seconds",
            "2",
            "--threads",
            "16"};
}

// Load and faults on loopback, with real server processes and, for
// PostgreSQL, a scratch cluster of its own.
class LoadFaultTest : public ::testing::Test {
protected:
    std::vector<std::string> players(int port, std::size_t count) {
        LeaderboardClient client(port);
        std::vector<std::string> tokens;
        for (std::size_t i = 0; i < count; ++i) tokens.push_back(client.newPlayer());
        return tokens;
    }
    // `count` distinct replays of one real daily ride of today.
    std::vector<std::string> replays(std::size_t count) {
        // The simulator runs once and the copies differ only in a label. They have to differ: a
        // replay the server already holds is answered with its existing id and would add no run.
        const RecordedRide ride = recordDailyRide(scratch_, DailyDate::todayUtc(), kShortRide, kRideSeconds);
        std::vector<std::string> all;
        for (std::size_t i = 0; i < count; ++i) all.push_back(numberedReplay(ride.bytes, static_cast<int>(i)));
        return all;
    }
    void expectEveryAckedRunStoredOnceAndRanked(const LoadResult& load, const RunCensus& census, std::size_t players) {
        EXPECT_EQ(load.refused, 0);
        EXPECT_EQ(load.acked.size(), load.submissions);
        EXPECT_EQ(census.runs, static_cast<std::int64_t>(load.acked.size()));
        // Equal counts could still hide one lost run and one stray one, so the ids themselves are
        // compared.
        EXPECT_EQ(census.ids, load.acked);
        EXPECT_EQ(census.pending, 0);
        EXPECT_EQ(census.verified, census.runs);
        // Fewest and most both at one rule out a run that was skipped and a run that was verified
        // twice; a total would let the two cancel out.
        EXPECT_EQ(census.fewestVerifications, 1);
        EXPECT_EQ(census.mostVerifications, 1);
        // Ranking counts players, not runs: 600 runs by 20 players give 20 here, provided each
        // player got at least one run in.
        EXPECT_EQ(census.rankedPlayers, static_cast<std::int64_t>(players));
    }

    // The servers are locals of the test bodies, so they are gone before this fixture member is
    // destroyed.
    ScratchDirectory scratch_{"motolane-load-"};
};

TEST_F(LoadFaultTest, FiftyClientsSubmitAndEveryAcknowledgedRunIsRankedOnce) {
    const std::string db = scratch_.file("lb.sqlite");
    ServerProcess server(loadFlags(db), scratch_.file("log"));
    const auto tokens = players(server.port(), 50);
    const auto all = replays(loadRuns(2000, 300));
    const LoadResult load = submitAll([&](std::size_t) { return server.port(); }, tokens, all, 50, kMostSeconds);
    const auto verifyStart = std::chrono::steady_clock::now();
    const RunCensus census = censusWhenDone(db, kMostSeconds);
    // Verifying overlaps with submitting, so its time is the load's plus the wait after it: 10 s
    // of load and 5 s more give 15 s.
    const double verifySeconds =
        load.seconds + std::chrono::duration<double>(std::chrono::steady_clock::now() - verifyStart).count();
    expectEveryAckedRunStoredOnceAndRanked(load, census, tokens.size());
    const double submitted = static_cast<double>(load.submissions) / load.seconds;
    const double verified = static_cast<double>(census.verified) / verifySeconds;
    std::cout << "load: " << load.submissions << " submissions from 50 clients in " << load.seconds << " s ("
              << submitted << " a second); all verified after " << verifySeconds << " s (" << verified
              << " verifications a second, 2 verifiers)\n";
    RecordProperty("submissions_per_second", std::to_string(submitted));
    RecordProperty("verifications_per_second", std::to_string(verified));
}

TEST_F(LoadFaultTest, AServerKilledMidLoadLosesNoAcknowledgedRun) {
    const std::string db = scratch_.file("lb.sqlite");
    auto server = std::make_unique<ServerProcess>(loadFlags(db), scratch_.file("log1"));
    // The clients read the port while the killer thread replaces it, hence the atomic; reading it
    // through the server pointer would race with the swap.
    std::atomic<int> port = server->port();
    const auto tokens = players(port, 20);
    const auto all = replays(loadRuns(600, 150));
    std::atomic<bool> killed = false;
    std::thread killer;
    const LoadResult load = submitAll([&](std::size_t) { return port.load(); }, tokens, all, 20, kMostSeconds,
                                      [&](std::size_t acked) {
                                          // The threshold is tested first, so an early call leaves
                                          // the flag alone. Past it, exchange lets exactly one
                                          // caller through: with 600 replays, the first call that
                                          // reports 200 or more.
                                          if (acked < all.size() / 3 || killed.exchange(true)) return;
                                          killer = std::thread([&] {
                                              server->kill();  // SIGKILL: no goodbye, runs half-verified
                                              // The new process is built before the assignment
                                              // destroys the old object, so the kill has to come
                                              // first, or two servers would hold the same
                                              // database.
                                              server =
                                                  std::make_unique<ServerProcess>(loadFlags(db), scratch_.file("log2"));
                                              port = server->port();
                                          });
                                      });
    killer.join();
    EXPECT_TRUE(killed);
    // Shows that clients really met the dead server; without it the test could pass on a kill that
    // nobody noticed.
    EXPECT_GT(load.unanswered, 0);
    const RunCensus census = censusWhenDone(db, kMostSeconds);
    expectEveryAckedRunStoredOnceAndRanked(load, census, tokens.size());
}

TEST_F(LoadFaultTest, PostgresqlRestartedMidLoadGivesServiceUnavailableThenRecovers) {
    // Declared before the server, so the cluster is destroyed after the process that uses it.
    PostgresCluster cluster;
    const std::string db = cluster.freshDatabase();
    ServerProcess server(loadFlags(db), scratch_.file("log"));
    const auto tokens = players(server.port(), 20);
    const auto all = replays(loadRuns(600, 150));
    std::atomic<bool> restarted = false;
    std::thread restarter;
    const LoadResult load = submitAll([&](std::size_t) { return server.port(); }, tokens, all, 20, kMostSeconds,
                                      [&](std::size_t acked) {
                                          if (acked < all.size() / 3 || restarted.exchange(true)) return;
                                          // The outage runs on its own thread, so the callback
                                          // returns at once and the clients keep submitting while
                                          // the database is down.
                                          restarter = std::thread([&] {
                                              cluster.stop();
                                              std::this_thread::sleep_for(std::chrono::seconds(1));
                                              cluster.start();
                                          });
                                      });
    restarter.join();
    EXPECT_GT(load.unavailable, 0);
    // The same process has to outlive the outage; here nothing starts a second server, unlike in
    // the test above.
    EXPECT_TRUE(server.running());
    const RunCensus census = censusWhenDone(db, kMostSeconds);
    expectEveryAckedRunStoredOnceAndRanked(load, census, tokens.size());
    EXPECT_NE(server.log().find("waiting for the database"), std::string::npos);
}

TEST_F(LoadFaultTest, TwoServersOnOnePostgresqlVerifyEachRunOnce) {
    PostgresCluster cluster;
    const std::string db = cluster.freshDatabase();
    ServerProcess first(loadFlags(db), scratch_.file("log1"));
    ServerProcess second(loadFlags(db), scratch_.file("log2"));
    const auto tokens = players(first.port(), 20);
    const auto all = replays(loadRuns(600, 150));
    // Clients with an even index go to the first server and odd ones to the second, ten each. The
    // tokens all come from the first, so the second can know them only through the shared
    // database.
    const LoadResult load =
        submitAll([&](std::size_t client) { return client % 2 == 0 ? first.port() : second.port(); }, tokens, all, 20,
                  kMostSeconds);
    const RunCensus census = censusWhenDone(db, kMostSeconds);
    expectEveryAckedRunStoredOnceAndRanked(load, census, tokens.size());
    // Both took their share of the queue.
    EXPECT_NE(first.log().find("scored"), std::string::npos);
    EXPECT_NE(second.log().find("scored"), std::string::npos);
}

}  // namespace
}  // namespace motolane
