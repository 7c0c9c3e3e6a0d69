#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace motolane {

// Bytes that go into a binary column (a replay), as opposed to text.
struct SqlBlob {
    std::string bytes;
};

// A bound parameter. Every value reaches the database as a parameter, never as
// part of the statement's text.
using SqlValue = std::variant<std::int64_t, std::string, SqlBlob>;

// A cell as text (binary columns hold their raw bytes); none for NULL.
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

// The database cannot be reached or answered with a fault that is not the
// statement's: the request should be tried again later (HTTP 503).
class StorageUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A statement broke a UNIQUE rule (two players asking for one name at once).
class SqlConstraintViolation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One transaction's statements. Parameters are written $1, $2, ... in the
// statement, in order, on both backends.
class SqlSession {
public:
    virtual ~SqlSession() = default;
    virtual SqlRows query(const std::string& sql, const std::vector<SqlValue>& params = {}) = 0;
};

// A database the leaderboard keeps its tables in: SQLite or PostgreSQL.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    // Runs `work` in one transaction, committed when it returns and rolled back
    // when it throws. A conflict with another writer is retried.
    virtual void transaction(const std::function<void(SqlSession&)>& work) = 0;
    // "sqlite" or "postgresql": the migrations and a few clauses differ.
    virtual std::string dialect() const = 0;
};

// Reads a whole-number cell, 0 for NULL.
std::int64_t sqlInteger(const std::optional<std::string>& cell);

}  // namespace motolane
