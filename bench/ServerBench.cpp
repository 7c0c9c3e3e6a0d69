// The leaderboard server's two costs: re-riding a submitted daily ride (the
// verifications one core does a second) and reading a day's top 100 with a
// million runs stored.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <span>

#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "game/records/DailyRide.h"
#include "server/runs/DailyReplayCheck.h"
#include "server/store/LeaderboardStore.h"
#include "server/store/SqliteDatabase.h"

namespace motolane {
namespace {

// Shared by the submitted replay, the stored rows and both queries, so the reads find what
// MillionRuns wrote. It has to be a date DailyDate::parse accepts, because idleDailyReplay
// dereferences the result directly.
constexpr const char* kDay = "2027-01-04";

// A daily ride with no inputs for `seconds` of game time: the bike rolls on
// until the traffic ends it, as an idle player's would.
std::string idleDailyReplay(double seconds) {
    const DailyDate day = *DailyDate::parse(kDay);
    const DailyRide ride = DailyRide::of(day, RulesVersion::current);
    Replay replay;
    // The start settings are taken from the ride derived for this day and rules version, so they
    // follow along when either changes.
    replay.start.rulesVersion = RulesVersion::current;
    replay.start.seed = ride.seed;
    replay.start.mode = ride.mode;
    replay.start.location = ride.location;
    replay.start.bike = ride.bike;
    replay.start.density = static_cast<float>(ride.density);
    replay.start.date = kDay;
    replay.start.daily = true;
    // Sixty frames per second of game time: 10 s gives 600 frames, 300 s gives 18000.
    replay.frames = static_cast<std::uint64_t>(seconds * 60);
    const auto bytes = ReplayFile::encode(replay);
    return {bytes.begin(), bytes.end()};
}

void BM_VerifyDailyRun(benchmark::State& state) {
    // Encoded once before the loop, so building the replay is not timed.
    const QueuedRun run{1, 1, kDay, idleDailyReplay(static_cast<double>(state.range(0)))};
    for (auto _ : state) {
        const Verdict verdict = DailyReplayCheck::verify(run, 60);
        if (!verdict.score) state.SkipWithError(verdict.error.c_str());
        benchmark::DoNotOptimize(verdict);
    }
    state.counters["verifications/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyDailyRun)->Arg(10)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond);

// A million runs of one day by 200,000 players, each player's best in the
// leaderboard table, in a SQLite file made once per benchmark process.
class MillionRuns {
public:
    MillionRuns() : path_(std::filesystem::temp_directory_path() / "motolane-bench-leaderboard.sqlite") {
        // The inserts use fixed ids, so a file left by an interrupted run has to go first.
        std::filesystem::remove(path_);
        database_ = std::make_unique<SqliteDatabase>(path_.string());
        store_ = std::make_unique<LeaderboardStore>(*database_);
        constexpr std::int64_t kPlayers = 200000;
        constexpr std::int64_t kRuns = 1000000;
        // One transaction for every insert; committing each statement separately would make the
        // setup far slower.
        database_->transaction([&](SqlSession& session) {
            for (std::int64_t p = 1; p <= kPlayers; ++p) {
                session.query("INSERT INTO players (id, token_hash, name, created_at) VALUES ($1, $2, $3, 0)",
                              {p, "hash" + std::to_string(p), "rider" + std::to_string(p)});
            }
            for (std::int64_t r = 1; r <= kRuns; ++r) {
                // 7919 shares no factor with 200000, so each block of 200000 runs visits every
                // player once, giving five runs each. Run 1 goes to player 7920.
                const std::int64_t player = 1 + (r * 7919) % kPlayers;
                // Scores cover 0 to 49999, run 1 getting 4729. Four players share each score, so
                // the ranking contains ties.
                const std::int64_t score = (r * 104729) % 50000;
                session.query(
                    "INSERT INTO runs (id, player_id, day, replay, replay_hash, state, submitted_at, score,"
                    " verifications) VALUES ($1, $2, $3, $4, $5, 'verified', 0, $6, 1)",
                    {r, player, std::string(kDay), SqlBlob{std::string(64, 'r')}, "h" + std::to_string(r), score});
                // A tie keeps the earlier row: runs 1 and 200001 both give player 7920 a score of
                // 4729, and run 1 stays.
                session.query(
                    "INSERT INTO daily_best (day, player_id, run_id, score) VALUES ($1, $2, $3, $4)"
                    " ON CONFLICT (day, player_id) DO UPDATE SET run_id = excluded.run_id, score = excluded.score"
                    " WHERE excluded.score > daily_best.score",
                    {std::string(kDay), player, r, score});
            }
        });
    }
    // The store was built on a reference to the database, so it goes first; the files are removed
    // once the database object is gone.
    ~MillionRuns() {
        store_.reset();
        database_.reset();
        std::filesystem::remove(path_);
        std::filesystem::remove(path_.string() + "-wal");
        std::filesystem::remove(path_.string() + "-shm");
    }
    LeaderboardStore& store() { return *store_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<SqliteDatabase> database_;
    std::unique_ptr<LeaderboardStore> store_;
};

MillionRuns& millionRuns() {
    // Built on the first call and then shared, so a process that runs neither query benchmark
    // never fills the table.
    static MillionRuns runs;
    return runs;
}

void BM_Top100OfAMillionRuns(benchmark::State& state) {
    // Fetched before the loop, which keeps the table's construction out of the timing.
    LeaderboardStore& store = millionRuns().store();
    for (auto _ : state) benchmark::DoNotOptimize(store.top(kDay, 100));
}
BENCHMARK(BM_Top100OfAMillionRuns)->Unit(benchmark::kMicrosecond);

void BM_PlayerRankOfAMillionRuns(benchmark::State& state) {
    LeaderboardStore& store = millionRuns().store();
    std::int64_t player = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.playerRank(kDay, player));
        // Jumps between players within 1 to 200000, starting 1, 32, 993, 30784, so consecutive
        // lookups do not repeat one row.
        player = 1 + (player * 31) % 200000;
    }
}
BENCHMARK(BM_PlayerRankOfAMillionRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace motolane
