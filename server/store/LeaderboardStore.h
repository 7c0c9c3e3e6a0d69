#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/store/SqlDatabase.h"

namespace motolane {

// A submitted run as the verifier takes it from the queue.
struct QueuedRun {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    std::string day;
    std::string replay;
};

struct RunRecord {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    std::string day;
    // "queued", "verifying", "verified" or "refused".
    std::string state;
    std::optional<std::int64_t> score;
    std::optional<std::string> error;
    // Among the day's best runs of every player, once verified.
    std::optional<std::int64_t> rank;
    std::int64_t verifications = 0;
};

struct RankedRun {
    std::int64_t rank = 0;
    std::int64_t playerId = 0;
    std::string name;
    std::int64_t score = 0;
    std::int64_t runId = 0;
};

struct Enqueued {
    enum class Outcome { Queued, AlreadyThere, QueueFull };
    Outcome outcome = Outcome::Queued;
    std::int64_t runId = 0;
};

// Every table of the leaderboard and every statement on them, the same on
// SQLite and PostgreSQL. Times are whole seconds since 1970, handed in by the
// caller. Throws StorageUnavailable when the database cannot be reached.
class LeaderboardStore {
public:
    static constexpr int kSchemaVersion = 2;

    // Brings the schema up to date before anything else reads it.
    explicit LeaderboardStore(SqlDatabase& database);

    int schemaVersion();

    // Players: the token is kept only as its hash.
    std::int64_t createPlayer(const std::string& tokenHash, std::int64_t now);
    std::optional<std::int64_t> playerByToken(const std::string& tokenHash);
    // False when another player holds the name (compared without case).
    bool setName(std::int64_t playerId, const std::string& name);
    std::optional<std::string> nameOf(std::int64_t playerId);

    // The queue. A player's second submission of the same replay is the same run.
    Enqueued enqueue(std::int64_t playerId, const std::string& day, const std::string& replay,
                     const std::string& replayHash, std::int64_t now, std::int64_t queueLimit);
    // Takes the oldest queued run, or one whose verifier stopped answering (its
    // claim ran out at `now`), for `leaseSeconds`.
    std::optional<QueuedRun> claim(std::int64_t now, std::int64_t leaseSeconds);
    void markVerified(std::int64_t runId, std::int64_t score);
    void markRefused(std::int64_t runId, const std::string& error);
    std::int64_t queueLength();

    std::optional<RunRecord> run(std::int64_t runId);
    std::optional<std::string> replay(std::int64_t runId);
    std::vector<RankedRun> top(const std::string& day, std::int64_t count);
    std::optional<RankedRun> playerRank(const std::string& day, std::int64_t playerId);

    // Counts one request against `key` in the window that starts at
    // `windowStart`; false once the window holds more than `limit`.
    bool allow(const std::string& key, std::int64_t windowStart, std::int64_t limit);
    void forgetRateWindowsBefore(std::int64_t windowStart);

private:
    void migrate();
    std::int64_t rankOf(SqlSession& session, const std::string& day, std::int64_t playerId, std::int64_t score,
                        std::int64_t runId);

    SqlDatabase& database_;
};

}  // namespace motolane
