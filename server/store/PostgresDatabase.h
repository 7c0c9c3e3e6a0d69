#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/SqlDatabase.h"

namespace motolane {

// The leaderboard in PostgreSQL, shared by any number of server processes.
// Connections are pooled; one that breaks (the database restarted) is dropped
// and the next transaction opens a fresh one, so the server recovers by itself.
class PostgresDatabase : public SqlDatabase {
public:
    // `url` is a libpq connection string (postgresql://user@host:port/db).
    // Throws StorageUnavailable when the first connection cannot be made.
    explicit PostgresDatabase(std::string url);
    ~PostgresDatabase() override;

    void transaction(const std::function<void(SqlSession&)>& work) override;
    std::string dialect() const override { return "postgresql"; }

private:
    class Session;
    struct Connection;
    std::unique_ptr<Connection> take();
    void giveBack(std::unique_ptr<Connection> connection);

    std::string url_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace motolane
