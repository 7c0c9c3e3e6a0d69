/*
 * Drives many replay submissions at a leaderboard server from several threads and tallies how each
 * attempt ended, then reads the stored runs straight from the database so a test can compare the
 * two. submitAll deals the replays out to its threads, each thread sends its share one after
 * another through submitOne, and the threads add to one tally behind a mutex. The census functions
 * open a database connection of their own for each reading and can poll until no run is pending.
 */
#include "tests/support/LoadClients.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "server/store/PostgresDatabase.h"
#include "server/store/SqliteDatabase.h"

namespace test_support {

namespace {

using Clock = std::chrono::steady_clock;

// The mutex guards the result while client threads run; submitAll reads it without the lock once
// they have been joined.
struct Shared {
    std::mutex mutex;
    LoadResult result;
};

// One submission until a server acknowledges it.
void submitOne(const std::function<int(std::size_t)>& portOf, std::size_t client, const std::string& token,
               const std::string& replay, Clock::time_point end, Shared& shared,
               const std::function<void(std::size_t)>& onAck) {
    std::unique_ptr<httplib::Client> http;
    int port = -1;
    // The deadline is checked between attempts only, so a request already under way at `end` still
    // runs to its answer or timeout. A replay whose turn comes after `end` is not sent at all.
    while (Clock::now() < end) {
        // The connection is reused from attempt to attempt and rebuilt when the port changed or an
        // unanswered request dropped it. Client threads call `portOf` at the same time, so it must
        // bear concurrent calls.
        if (portOf(client) != port || !http) {
            port = portOf(client);
            http = std::make_unique<httplib::Client>("127.0.0.1", port);
            http->set_connection_timeout(1, 0);
            http->set_read_timeout(10, 0);
        }
        auto answer =
            http->Post("/api/runs", {{"Authorization", "Bearer " + token}}, replay, "application/octet-stream");
        // Taken only after the answer is in, so requests overlap. The branches that sleep or call
        // back unlock first, or one waiting client would hold up the others.
        std::unique_lock lock(shared.mutex);
        if (!answer) {
            ++shared.result.unanswered;
            lock.unlock();
            http.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (answer->status == 202 || answer->status == 200) {
            // A set, so an id the server gives twice, as for a replay it already had, counts once.
            shared.result.acked.insert(nlohmann::json::parse(answer->body)["id"].get<std::int64_t>());
            const std::size_t acked = shared.result.acked.size();
            lock.unlock();
            // Runs without the lock, so calls can overlap and arrive out of order: the thread that
            // counted 8 may report before the one that counted 7.
            if (onAck) onAck(acked);
            return;
        }
        if (answer->status == 503 && answer->has_header("Retry-After")) {
            ++shared.result.unavailable;
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // Any other status ends this submission without another try, a 503 lacking Retry-After
        // included.
        ++shared.result.refused;
        return;
    }
}

std::unique_ptr<motolane::SqlDatabase> open(const std::string& db) {
    if (db.starts_with("postgresql://")) return std::make_unique<motolane::PostgresDatabase>(db);
    return std::make_unique<motolane::SqliteDatabase>(db);
}

}  // namespace

LoadResult submitAll(const std::function<int(std::size_t)>& portOf, const std::vector<std::string>& tokens,
                     const std::vector<std::string>& replays, std::size_t clients, double mostSeconds,
                     const std::function<void(std::size_t)>& onAck) {
    Shared shared;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mostSeconds));
    std::vector<std::thread> threads;
    for (std::size_t client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            // Each thread takes every `clients`-th replay: with 3 clients and 8 replays, client 1
            // sends 1, 4 and 7. No replay goes to two threads, and `tokens` must not be empty
            // because its size is the divisor.
            for (std::size_t i = client; i < replays.size(); i += clients) {
                submitOne(portOf, client, tokens[i % tokens.size()], replays[i], end, shared, onAck);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Counts the replays handed in, whether or not they were acknowledged.
    shared.result.submissions = replays.size();
    shared.result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return shared.result;
}

RunCensus censusOf(const std::string& db) {
    RunCensus census;
    auto database = open(db);
    database->transaction([&](motolane::SqlSession& session) {
        // Runs in a state other than these three count in the total alone: of 10 runs with 7
        // verified and 2 queued, one is in neither sum.
        const auto rows = session.query(
            "SELECT COUNT(*), SUM(CASE WHEN state = 'verified' THEN 1 ELSE 0 END),"
            " SUM(CASE WHEN state IN ('queued', 'verifying') THEN 1 ELSE 0 END),"
            " MIN(verifications), MAX(verifications) FROM runs");
        census.runs = motolane::sqlInteger(rows[0][0]);
        census.verified = motolane::sqlInteger(rows[0][1]);
        census.pending = motolane::sqlInteger(rows[0][2]);
        census.fewestVerifications = motolane::sqlInteger(rows[0][3]);
        census.mostVerifications = motolane::sqlInteger(rows[0][4]);
        census.rankedPlayers = motolane::sqlInteger(session.query("SELECT COUNT(*) FROM daily_best")[0][0]);
        for (const auto& row : session.query("SELECT id FROM runs")) census.ids.insert(motolane::sqlInteger(row[0]));
    });
    return census;
}

// Takes at least one census, even with `mostSeconds` at 0. When time runs out it returns the
// latest one, so the caller must look at `pending` to tell a finished load from a timeout.
RunCensus censusWhenDone(const std::string& db, double mostSeconds) {
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mostSeconds));
    for (;;) {
        RunCensus census = censusOf(db);
        if (census.pending == 0 || Clock::now() > end) return census;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// The choice is made when the file is compiled, by the macro GCC defines under -fsanitize=address.
std::size_t loadRuns(std::size_t optimised, std::size_t sanitized) {
#if defined(__SANITIZE_ADDRESS__)
    (void)optimised;
    return sanitized;
#else
    (void)sanitized;
    return optimised;
#endif
}

}  // namespace test_support
