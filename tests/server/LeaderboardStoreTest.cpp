/*
 * Tests the leaderboard's storage through its public calls, once on SQLite and once on PostgreSQL,
 * so both have to give the same answers. A run goes from enqueue() to claim() and then to
 * markVerified() or markRefused(); a verified score can then become the player's best of its day,
 * which top() and playerRank() read. Times are plain numbers passed in by the test, so claims and
 * rate windows run out without waiting. reopen() builds a new store on the same data, which is how
 * migration and persistence are tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "server/store/LeaderboardStore.h"
#include "server/store/PostgresDatabase.h"
#include "server/store/SqliteDatabase.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/ScratchDirectory.h"

namespace motolane {
namespace {

using test_support::PostgresCluster;
using test_support::ScratchDirectory;

// The same cases on both backends: a SQLite file and a scratch PostgreSQL cluster.
class LeaderboardStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgresql") {
            cluster_ = std::make_unique<PostgresCluster>();
            url_ = cluster_->freshDatabase();
        } else {
            url_ = scratch_.file("lb.sqlite");
        }
        reopen();
    }
    // url_ stays the same, so the new store finds what the old one left. The store was built on
    // the database object and so goes before it.
    void reopen() {
        store_.reset();
        database_.reset();
        if (GetParam() == "postgresql") {
            database_ = std::make_unique<PostgresDatabase>(url_);
        } else {
            database_ = std::make_unique<SqliteDatabase>(url_);
        }
        store_ = std::make_unique<LeaderboardStore>(*database_);
    }
    // Puts one run through the whole queue. No other run may be waiting at the call, or claim()
    // could hand that one out; the id check catches this. Each call needs its own replay text,
    // because the hash is made from it and a repeated hash is not queued again.
    std::int64_t verifiedRun(std::int64_t player, const std::string& day, std::int64_t score,
                             const std::string& replay) {
        const Enqueued queued = store_->enqueue(player, day, replay, "hash-" + replay, 100, 1000);
        const auto claimed = store_->claim(100, 60);
        EXPECT_TRUE(claimed);
        EXPECT_EQ(claimed->id, queued.runId);
        store_->markVerified(claimed->id, score);
        return queued.runId;
    }

    ScratchDirectory scratch_{"motolane-store-"};
    std::unique_ptr<PostgresCluster> cluster_;
    std::string url_;
    std::unique_ptr<SqlDatabase> database_;
    std::unique_ptr<LeaderboardStore> store_;
};

TEST_P(LeaderboardStoreTest, MigratesOnceAndKeepsTheDataAcrossOpenings) {
    EXPECT_EQ(store_->schemaVersion(), LeaderboardStore::kSchemaVersion);
    const std::int64_t player = store_->createPlayer("hash-a", 1);
    ASSERT_TRUE(store_->setName(player, "Ann"));
    reopen();
    EXPECT_EQ(store_->schemaVersion(), LeaderboardStore::kSchemaVersion);
    EXPECT_EQ(store_->playerByToken("hash-a"), player);
    EXPECT_EQ(store_->nameOf(player), "Ann");
    EXPECT_FALSE(store_->playerByToken("hash-b"));
}

TEST_P(LeaderboardStoreTest, MigratesADatabaseOfTheFirstSchemaForward) {
    const std::int64_t player = store_->createPlayer("hash-a", 1);
    // Puts back the index and version number of schema 1, so that the store built by reopen() has
    // a step to migrate.
    database_->transaction([](SqlSession& s) {
        s.query("DROP INDEX daily_best_rank");
        s.query("CREATE INDEX daily_best_rank ON daily_best (day, score DESC, run_id)");
        s.query("UPDATE schema_version SET version = 1");
    });
    reopen();
    EXPECT_EQ(store_->schemaVersion(), 2);
    EXPECT_EQ(store_->playerByToken("hash-a"), player);
}

TEST_P(LeaderboardStoreTest, RefusesADatabaseOfANewerSchema) {
    database_->transaction([](SqlSession& s) { s.query("UPDATE schema_version SET version = 99"); });
    // reopen() resets store_ before it builds the new one, so the throw leaves it empty and
    // nothing may use the store after this.
    EXPECT_THROW(reopen(), std::runtime_error);
}

TEST_P(LeaderboardStoreTest, NamesAreUniqueWithoutRegardToCase) {
    const std::int64_t ann = store_->createPlayer("hash-a", 1);
    const std::int64_t bob = store_->createPlayer("hash-b", 1);
    EXPECT_TRUE(store_->setName(ann, "Rider"));
    EXPECT_FALSE(store_->setName(bob, "rIDER"));
    EXPECT_TRUE(store_->setName(ann, "RIDER"));  // one's own name in other letters
    EXPECT_TRUE(store_->setName(bob, "Bob"));
    EXPECT_EQ(store_->nameOf(ann), "RIDER");
}

TEST_P(LeaderboardStoreTest, RanksEachPlayersBestRunOfTheDay) {
    const std::int64_t ann = store_->createPlayer("a", 1);
    const std::int64_t bob = store_->createPlayer("b", 1);
    const std::int64_t cid = store_->createPlayer("c", 1);
    store_->setName(ann, "Ann");
    verifiedRun(ann, "2027-01-04", 500, "r1");
    const std::int64_t annBest = verifiedRun(ann, "2027-01-04", 900, "r2");
    verifiedRun(ann, "2027-01-04", 700, "r3");  // worse than her best: the best stays
    // Bob ties Ann's 900 with a later run, so the order of the runs has to decide.
    const std::int64_t bobRun = verifiedRun(bob, "2027-01-04", 900, "r4");
    verifiedRun(cid, "2027-01-03", 5000, "r5");  // another day

    const auto top = store_->top("2027-01-04", 10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].playerId, ann);  // equal scores: the earlier run first
    EXPECT_EQ(top[0].runId, annBest);
    EXPECT_EQ(top[0].name, "Ann");
    EXPECT_EQ(top[1].playerId, bob);
    EXPECT_EQ(top[1].rank, 2);
    EXPECT_EQ(store_->top("2027-01-04", 1).size(), 1u);
    EXPECT_EQ(store_->playerRank("2027-01-04", bob)->rank, 2);
    // The 5000 belongs to the day before, so this player has no rank on this day.
    EXPECT_FALSE(store_->playerRank("2027-01-04", cid));
    EXPECT_EQ(store_->run(bobRun)->rank, 2);
    EXPECT_EQ(store_->run(bobRun)->score, 900);
    EXPECT_EQ(store_->run(bobRun)->state, "verified");
}

TEST_P(LeaderboardStoreTest, TheQueueHandsEachRunOutOnceUntilItsClaimRunsOut) {
    const std::int64_t ann = store_->createPlayer("a", 1);
    // The length is given because the first byte is zero; a plain literal would end there and make
    // an empty string.
    const Enqueued first = store_->enqueue(ann, "2027-01-04", std::string("\0\1\2", 3), "h1", 100, 2);
    EXPECT_EQ(first.outcome, Enqueued::Outcome::Queued);
    // The hash decides, not the bytes: x differs from the first replay but comes with the same h1.
    EXPECT_EQ(store_->enqueue(ann, "2027-01-04", "x", "h1", 100, 2).outcome, Enqueued::Outcome::AlreadyThere);
    EXPECT_EQ(store_->enqueue(ann, "2027-01-04", "y", "h2", 100, 2).outcome, Enqueued::Outcome::Queued);
    // The last argument is the queue's limit: two runs are waiting already, so a third is turned
    // away.
    EXPECT_EQ(store_->enqueue(ann, "2027-01-04", "z", "h3", 100, 2).outcome, Enqueued::Outcome::QueueFull);
    EXPECT_EQ(store_->queueLength(), 2);

    const auto claimed = store_->claim(100, 60);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->id, first.runId);
    EXPECT_EQ(claimed->replay, std::string("\0\1\2", 3));  // binary bytes intact
    const auto second = store_->claim(100, 60);
    ASSERT_TRUE(second);
    EXPECT_NE(second->id, first.runId);
    // Claims made at 100 for 60 hold until 160, so at 159 there is nothing to hand out, and at 161
    // there is.
    EXPECT_FALSE(store_->claim(159, 60));
    // The verifier of the first run died: its claim runs out and the run is handed out again.
    const auto again = store_->claim(161, 60);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, first.runId);
    store_->markVerified(first.runId, 10);
    store_->markVerified(first.runId, 10);  // a late second verifier changes nothing
    store_->markRefused(second->id, "not the day's ride");
    EXPECT_EQ(store_->run(first.runId)->verifications, 1);
    EXPECT_EQ(store_->run(second->id)->state, "refused");
    EXPECT_EQ(store_->run(second->id)->error, "not the day's ride");
    EXPECT_EQ(store_->queueLength(), 0);
    EXPECT_EQ(store_->replay(first.runId), std::string("\0\1\2", 3));
    EXPECT_FALSE(store_->run(999));
}

TEST_P(LeaderboardStoreTest, RateWindowsCountPerKeyAndStartOver) {
    // The limit of 3 holds for one key in one window: three calls pass and the fourth is refused,
    // while another key, or the same key in the window at 7200, counts from zero.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(store_->allow("k", 3600, 3));
    EXPECT_FALSE(store_->allow("k", 3600, 3));
    EXPECT_TRUE(store_->allow("other", 3600, 3));
    EXPECT_TRUE(store_->allow("k", 7200, 3));
    store_->forgetRateWindowsBefore(7200);
    // With a limit of 1 this passes only if the earlier count of 3 is gone.
    EXPECT_TRUE(store_->allow("k", 3600, 1));  // the old window was forgotten
}

TEST_P(LeaderboardStoreTest, ParametersNeverBecomeSql) {
    // The quote and semicolon would end the statement if the text were pasted into it; as a
    // parameter it comes back letter for letter.
    const std::int64_t ann = store_->createPlayer("'); DROP TABLE players; --", 1);
    EXPECT_TRUE(store_->setName(ann, "Robert'); DROP"));
    EXPECT_EQ(store_->playerByToken("'); DROP TABLE players; --"), ann);
    EXPECT_EQ(store_->nameOf(ann), "Robert'); DROP");
}

INSTANTIATE_TEST_SUITE_P(Backends, LeaderboardStoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace motolane
