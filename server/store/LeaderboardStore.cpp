/*
 * Stores players, their runs, the daily leaderboard and the rate counters through SQL that serves
 * both SQLite and PostgreSQL. A run enters as 'queued', becomes 'verifying' when claimed, and ends
 * as 'verified' or 'refused'; only a verified one can reach daily_best, from which ranks are read.
 * Apart from rankOf, which works in its caller's session, each method that queries opens its own
 * transaction and carries the result out through a captured variable. The constructor brings the
 * schema up to date first, since the other methods count on its tables.
 */
#include "server/store/LeaderboardStore.h"

#include <algorithm>
#include <cctype>

namespace motolane {

namespace {

// One entry per schema version; {serial} and {bytes} become each dialect's
// auto-numbered key and binary type.
const std::vector<std::vector<std::string>> kMigrations = {
    {
        "CREATE TABLE players (id {serial}, token_hash TEXT NOT NULL UNIQUE, name TEXT,"
        " name_key TEXT UNIQUE, created_at BIGINT NOT NULL)",
        "CREATE TABLE runs (id {serial}, player_id BIGINT NOT NULL REFERENCES players (id),"
        " day TEXT NOT NULL, replay {bytes} NOT NULL, replay_hash TEXT NOT NULL, state TEXT NOT NULL,"
        " submitted_at BIGINT NOT NULL, claimed_until BIGINT NOT NULL DEFAULT 0, score BIGINT, error TEXT,"
        " verifications BIGINT NOT NULL DEFAULT 0, UNIQUE (player_id, replay_hash))",
        "CREATE INDEX runs_queue ON runs (state, id)",
        // Each player's best verified run of each day: the leaderboard itself.
        "CREATE TABLE daily_best (day TEXT NOT NULL, player_id BIGINT NOT NULL REFERENCES players (id),"
        " run_id BIGINT NOT NULL REFERENCES runs (id), score BIGINT NOT NULL, PRIMARY KEY (day, player_id))",
        "CREATE INDEX daily_best_rank ON daily_best (day, score DESC, run_id)",
        "CREATE TABLE rate_hits (key TEXT NOT NULL, window_start BIGINT NOT NULL, hits BIGINT NOT NULL,"
        " PRIMARY KEY (key, window_start))",
    },
    {
        // A rank counts the rows above it in this index; with the player in it
        // the count never reads the table (4 ms instead of 80 at a million runs).
        "DROP INDEX daily_best_rank",
        "CREATE INDEX daily_best_rank ON daily_best (day, score DESC, run_id, player_id)",
    },
};

// Fills in the placeholders of one migration statement: "id {serial}" becomes "id BIGSERIAL
// PRIMARY KEY" on PostgreSQL and "id INTEGER PRIMARY KEY AUTOINCREMENT" otherwise. The search goes
// on behind the inserted text, so a replacement is not scanned again.
std::string forDialect(std::string sql, const std::string& dialect) {
    const bool postgres = dialect == "postgresql";
    auto replace = [&sql](const std::string& from, const std::string& to) {
        for (std::size_t at = sql.find(from); at != std::string::npos; at = sql.find(from, at + to.size())) {
            sql.replace(at, from.size(), to);
        }
    };
    replace("{serial}", postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT");
    replace("{bytes}", postgres ? "BYTEA" : "BLOB");
    return sql;
}

// Takes each character as unsigned char because std::tolower is undefined for negative values,
// which a plain char may hold.
std::string lowered(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Reads a cell where NULL and empty text may count as the same. Callers that must tell them apart
// use the optional cell itself.
std::string text(const std::optional<std::string>& cell) { return cell.value_or(std::string()); }

}  // namespace

LeaderboardStore::LeaderboardStore(SqlDatabase& database) : database_(database) { migrate(); }

// The stored version is the number of entries of kMigrations already applied. A change to the
// schema therefore goes in as a new entry at the end: an edit to an old entry would not reach a
// database that has passed it.
void LeaderboardStore::migrate() {
    const std::string dialect = database_.dialect();
    database_.transaction([&](SqlSession& session) {
        // Two servers starting at once on one PostgreSQL take turns here.
        if (dialect == "postgresql") session.query("SELECT pg_advisory_xact_lock(23023)");
        session.query("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        SqlRows rows = session.query("SELECT version FROM schema_version");
        if (rows.empty()) {
            session.query("INSERT INTO schema_version (version) VALUES (0)");
            // Gives a new database the row that was just inserted, so the code below reads version
            // 0 as it would from a query.
            rows = {{std::string("0")}};
        }
        const std::int64_t current = sqlInteger(rows.front().front());
        // Refuses to start on a schema that this build does not know, rather than run its queries
        // against unknown tables.
        if (current > static_cast<std::int64_t>(kMigrations.size())) {
            throw std::runtime_error("the leaderboard database has schema version " + std::to_string(current) +
                                     ", newer than this server's " + std::to_string(kMigrations.size()));
        }
        // A database at version 1 with two entries skips index 0, runs index 1 and is then
        // recorded as version 2. At version 2 the loop does nothing.
        for (std::size_t version = static_cast<std::size_t>(current); version < kMigrations.size(); ++version) {
            for (const std::string& statement : kMigrations[version]) session.query(forDialect(statement, dialect));
        }
        session.query("UPDATE schema_version SET version = $1", {static_cast<std::int64_t>(kMigrations.size())});
    });
}

int LeaderboardStore::schemaVersion() {
    int version = 0;
    database_.transaction([&](SqlSession& session) {
        version = static_cast<int>(sqlInteger(session.query("SELECT version FROM schema_version").at(0).at(0)));
    });
    return version;
}

// Takes the token's hash, never the token. The name stays NULL until setName; many unnamed players
// can coexist because a UNIQUE column accepts repeated NULLs. A hash that is already stored breaks
// the UNIQUE rule and the insert fails.
std::int64_t LeaderboardStore::createPlayer(const std::string& tokenHash, std::int64_t now) {
    std::int64_t id = 0;
    database_.transaction([&](SqlSession& session) {
        id = sqlInteger(
            session.query("INSERT INTO players (token_hash, created_at) VALUES ($1, $2) RETURNING id", {tokenHash, now})
                .at(0)
                .at(0));
    });
    return id;
}

// Expects the same hash that createPlayer stored; an unknown one gives none.
std::optional<std::int64_t> LeaderboardStore::playerByToken(const std::string& tokenHash) {
    std::optional<std::int64_t> id;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query("SELECT id FROM players WHERE token_hash = $1", {tokenHash});
        if (!rows.empty()) id = sqlInteger(rows.front().front());
    });
    return id;
}

// Names are unique without regard to ASCII case: name keeps the player's spelling, while name_key
// holds the lowered form that is compared. "Rider" and "RIDER" share the key "rider", so the
// second player to ask gets false.
bool LeaderboardStore::setName(std::int64_t playerId, const std::string& name) {
    const std::string key = lowered(name);
    bool free = false;
    try {
        database_.transaction([&](SqlSession& session) {
            // Leaves the player's own row out, so that a player can change just the case of their
            // name or send the same one again.
            free = session.query("SELECT id FROM players WHERE name_key = $1 AND id <> $2", {key, playerId}).empty();
            if (free) {
                session.query("UPDATE players SET name = $1, name_key = $2 WHERE id = $3", {name, key, playerId});
            }
        });
    } catch (const SqlConstraintViolation&) {
        return false;  // another player took the name in the same moment
    }
    return free;
}

// None means either an unknown player or one who has not picked a name yet.
std::optional<std::string> LeaderboardStore::nameOf(std::int64_t playerId) {
    std::optional<std::string> name;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query("SELECT name FROM players WHERE id = $1", {playerId});
        if (!rows.empty()) name = rows.front().front();
    });
    return name;
}

// Adds a run unless this player already sent the same replay or the queue is full. The duplicate
// check comes first, so a repeated upload gets its existing id even while the queue is full. That
// holds in whatever state the run is, refused included. The same bytes from another player make a
// separate run.
Enqueued LeaderboardStore::enqueue(std::int64_t playerId, const std::string& day, const std::string& replay,
                                   const std::string& replayHash, std::int64_t now, std::int64_t queueLimit) {
    Enqueued result;
    database_.transaction([&](SqlSession& session) {
        const SqlRows existing =
            session.query("SELECT id FROM runs WHERE player_id = $1 AND replay_hash = $2", {playerId, replayHash});
        if (!existing.empty()) {
            result = {Enqueued::Outcome::AlreadyThere, sqlInteger(existing.front().front())};
            return;
        }
        // Runs being verified count as waiting too. With a limit of 1000, a run that finds 999
        // waiting is added and one that finds 1000 is turned away, with 0 in place of an id.
        const std::int64_t waiting =
            sqlInteger(session.query("SELECT COUNT(*) FROM runs WHERE state IN ('queued', 'verifying')").at(0).at(0));
        if (waiting >= queueLimit) {
            result = {Enqueued::Outcome::QueueFull, 0};
            return;
        }
        const SqlRows inserted = session.query(
            "INSERT INTO runs (player_id, day, replay, replay_hash, state, submitted_at)"
            " VALUES ($1, $2, $3, $4, 'queued', $5) RETURNING id",
            {playerId, day, SqlBlob{replay}, replayHash, now});
        result = {Enqueued::Outcome::Queued, sqlInteger(inserted.at(0).at(0))};
    });
    return result;
}

// Hands out the run with the lowest id that is queued or whose claim has expired, so an abandoned
// run goes ahead of newer ones. Choosing and marking are one statement, which leaves no gap for a
// second claimer. With now 1000 and a lease of 60, claimed_until is 1060: the run is still held at
// 1060 and free again at 1061.
std::optional<QueuedRun> LeaderboardStore::claim(std::int64_t now, std::int64_t leaseSeconds) {
    // SKIP LOCKED: servers sharing one PostgreSQL each take a different run
    // without waiting on one another. SQLite has one writer at a time anyway.
    const std::string lock = database_.dialect() == "postgresql" ? " FOR UPDATE SKIP LOCKED" : "";
    std::optional<QueuedRun> claimed;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query(
            "UPDATE runs SET state = 'verifying', claimed_until = $1 WHERE id = ("
            "SELECT id FROM runs WHERE state = 'queued' OR (state = 'verifying' AND claimed_until < $2)"
            " ORDER BY id LIMIT 1" +
                lock + ") RETURNING id, player_id, day, replay",
            {now + leaseSeconds, now});
        if (rows.empty()) return;
        const SqlRow& row = rows.front();
        // The cells are read by position, so their order must follow the RETURNING list.
        claimed = QueuedRun{sqlInteger(row[0]), sqlInteger(row[1]), text(row[2]), text(row[3])};
    });
    return claimed;
}

// The run's state and the player's daily best change in one transaction, so that the two tables
// agree.
void LeaderboardStore::markVerified(std::int64_t runId, std::int64_t score) {
    database_.transaction([&](SqlSession& session) {
        // Only the verifier that still holds the claim records it: a run is
        // counted once even when a late verifier finishes too.
        const SqlRows rows = session.query(
            "UPDATE runs SET state = 'verified', score = $1, verifications = verifications + 1"
            " WHERE id = $2 AND state = 'verifying' RETURNING player_id, day",
            {score, runId});
        // No row means the run is unknown or already has its verdict; the leaderboard is then left
        // alone.
        if (rows.empty()) return;
        // Keeps one row per player and day, and replaces it only for a higher score. Over a best
        // of 500, a run of 480 changes nothing and one of 520 takes its place. An equal score
        // keeps the run already there.
        session.query(
            "INSERT INTO daily_best (day, player_id, run_id, score) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (day, player_id) DO UPDATE SET run_id = excluded.run_id, score = excluded.score"
            " WHERE excluded.score > daily_best.score",
            {text(rows[0][1]), sqlInteger(rows[0][0]), runId, score});
    });
}

// Changes only a run in 'verifying', so a late refusal cannot undo a verdict. The row and its
// replay hash stay, so the same upload later is answered as already there.
void LeaderboardStore::markRefused(std::int64_t runId, const std::string& error) {
    database_.transaction([&](SqlSession& session) {
        session.query(
            "UPDATE runs SET state = 'refused', error = $1, verifications = verifications + 1"
            " WHERE id = $2 AND state = 'verifying'",
            {error, runId});
    });
}

// Counts the same two states that enqueue holds against its limit.
std::int64_t LeaderboardStore::queueLength() {
    std::int64_t length = 0;
    database_.transaction([&](SqlSession& session) {
        length =
            sqlInteger(session.query("SELECT COUNT(*) FROM runs WHERE state IN ('queued', 'verifying')").at(0).at(0));
    });
    return length;
}

// Gives 1 plus the number of other players ahead: those with a higher score, and those with an
// equal score from a lower run id. With 900, 700 by run 4 and 700 by run 9, run 9 has one above
// and one earlier tie, so it ranks 3. The player's own row is left out, so a run that is not their
// best gets the place it would have as their entry. Using the caller's session keeps the count in
// the same transaction as the score.
std::int64_t LeaderboardStore::rankOf(SqlSession& session, const std::string& day, std::int64_t playerId,
                                      std::int64_t score, std::int64_t runId) {
    // Two ranges of the (day, score, run) index rather than one OR, which no index serves.
    const SqlRows rows = session.query(
        "SELECT (SELECT COUNT(*) FROM daily_best WHERE day = $1 AND score > $3 AND player_id <> $2)"
        " + (SELECT COUNT(*) FROM daily_best WHERE day = $1 AND score = $3 AND run_id < $4 AND player_id <> $2)",
        {day, playerId, score, runId});
    return 1 + sqlInteger(rows.at(0).at(0));
}

std::optional<RunRecord> LeaderboardStore::run(std::int64_t runId) {
    std::optional<RunRecord> record;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query(
            "SELECT id, player_id, day, state, score, error, verifications FROM runs WHERE id = $1", {runId});
        if (rows.empty()) return;
        const SqlRow& row = rows.front();
        // The error cell is passed on as it is, so a run without an error has none rather than an
        // empty text.
        RunRecord r{sqlInteger(row[0]), sqlInteger(row[1]), text(row[2]), text(row[3]), std::nullopt, row[5],
                    std::nullopt,       sqlInteger(row[6])};
        if (row[4]) r.score = sqlInteger(row[4]);
        // Only a verified run is ranked. One that is queued, being verified or refused comes back
        // without a rank.
        if (r.state == "verified" && r.score) r.rank = rankOf(session, r.day, r.playerId, *r.score, r.id);
        record = std::move(r);
    });
    return record;
}

// Returns the stored bytes in whatever state the run is; none means there is no such run.
std::optional<std::string> LeaderboardStore::replay(std::int64_t runId) {
    std::optional<std::string> bytes;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query("SELECT replay FROM runs WHERE id = $1", {runId});
        if (!rows.empty()) bytes = rows.front().front();
    });
    return bytes;
}

// Sorts by score, then by lower run id, which is the order rankOf counts in. The two must change
// together, or a player's own rank would differ from their place in this list.
std::vector<RankedRun> LeaderboardStore::top(const std::string& day, std::int64_t count) {
    std::vector<RankedRun> ranked;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query(
            "SELECT b.player_id, p.name, b.score, b.run_id FROM daily_best b JOIN players p ON p.id = b.player_id"
            " WHERE b.day = $1 ORDER BY b.score DESC, b.run_id LIMIT $2",
            {day, count});
        for (const SqlRow& row : rows) {
            // The rank is the row's position, counted from 1: the list is still empty for the
            // first row, so 0 + 1. A player without a name is listed with an empty one.
            ranked.push_back({static_cast<std::int64_t>(ranked.size()) + 1, sqlInteger(row[0]), text(row[1]),
                              sqlInteger(row[2]), sqlInteger(row[3])});
        }
    });
    return ranked;
}

// The primary key of daily_best allows one row per day and player, so the first row is the only
// one. None means the player has no verified run that day.
std::optional<RankedRun> LeaderboardStore::playerRank(const std::string& day, std::int64_t playerId) {
    std::optional<RankedRun> ranked;
    database_.transaction([&](SqlSession& session) {
        const SqlRows rows = session.query(
            "SELECT b.score, b.run_id, p.name FROM daily_best b JOIN players p ON p.id = b.player_id"
            " WHERE b.day = $1 AND b.player_id = $2",
            {day, playerId});
        if (rows.empty()) return;
        const std::int64_t score = sqlInteger(rows[0][0]);
        const std::int64_t runId = sqlInteger(rows[0][1]);
        ranked = RankedRun{rankOf(session, day, playerId, score, runId), playerId, text(rows[0][2]), score, runId};
    });
    return ranked;
}

// Counts the request first and compares afterwards, so refused requests add to the count as well.
// With a limit of 30, the 30th call in a window passes and the 31st does not. The insert or
// increment is one statement that returns the new count, so two requests at once cannot both read
// the same number. Callers must pass the same windowStart throughout a window, since a different
// value starts a new count.
bool LeaderboardStore::allow(const std::string& key, std::int64_t windowStart, std::int64_t limit) {
    std::int64_t hits = 0;
    database_.transaction([&](SqlSession& session) {
        hits = sqlInteger(session
                              .query("INSERT INTO rate_hits (key, window_start, hits) VALUES ($1, $2, 1)"
                                     " ON CONFLICT (key, window_start) DO UPDATE SET hits = rate_hits.hits + 1"
                                     " RETURNING hits",
                                     {key, windowStart})
                              .at(0)
                              .at(0));
    });
    return hits <= limit;
}

// Removes windows that began strictly before the given time. That time must lie behind any window
// still being counted, because a deleted counter starts again at 1.
void LeaderboardStore::forgetRateWindowsBefore(std::int64_t windowStart) {
    database_.transaction(
        [&](SqlSession& session) { session.query("DELETE FROM rate_hits WHERE window_start < $1", {windowStart}); });
}

}  // namespace motolane
