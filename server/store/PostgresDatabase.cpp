/*
 * Runs each unit of work on a connection borrowed from a mutex-guarded pool, through a session
 * that sends parameters as text and copies results into plain cells. A connection serves one
 * transaction at a time. It goes back to the pool after a commit, a conflict or an ordinary
 * statement error, and is dropped after a connection fault. Conflicts rerun the whole callback,
 * while other driver errors reach the caller as storage errors or unchanged.
 */
#include "server/store/PostgresDatabase.h"

#include <pqxx/pqxx>

namespace motolane {

namespace {

constexpr int kConflictRetries = 5;
constexpr std::size_t kMostIdleConnections = 16;
constexpr pqxx::oid kByteaType = 17;

// Writes two lowercase digits per byte after the prefix, so the bytes 01 ab become \x01ab. The
// loop reads unsigned chars because a negative value would index outside the digits.
std::string hexBytes(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "\\x";
    text.reserve(2 + bytes.size() * 2);
    for (unsigned char c : bytes) {
        text.push_back(kDigits[c >> 4]);
        text.push_back(kDigits[c & 15]);
    }
    return text;
}

// Parameters travel as text: PostgreSQL reads each as its column's type, and
// bytea from its hex form.
std::string asText(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return hexBytes(std::get<SqlBlob>(value).bytes);
}

// Connection faults (class 08) and a server going down (class 57, e.g. an
// administrator's shutdown) are the database's, not the statement's.
bool unavailable(const pqxx::sql_error& error) {
    const std::string state = error.sqlstate();
    return state.starts_with("08") || state.starts_with("57");
}

}  // namespace

struct PostgresDatabase::Connection {
    explicit Connection(const std::string& url) : link(url) {}
    pqxx::connection link;
};

class PostgresDatabase::Session : public SqlSession {
public:
    explicit Session(pqxx::work& work) : work_(work) {}
    SqlRows query(const std::string& sql, const std::vector<SqlValue>& params) override {
        std::vector<std::string> texts;
        texts.reserve(params.size());
        for (const SqlValue& value : params) texts.push_back(asText(value));
        // The dynamic parameters refer to the strings in texts, so that vector has to live until
        // the call returns.
        const pqxx::result result = work_.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
        SqlRows rows;
        rows.reserve(result.size());
        for (const auto& resultRow : result) {
            SqlRow row;
            for (const auto& field : resultRow) {
                if (field.is_null()) {
                    row.emplace_back(std::nullopt);
                } else if (field.type() == kByteaType) {
                    row.emplace_back(pqxx::binarystring(field).str());
                } else {
                    row.emplace_back(field.c_str());
                }
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    pqxx::work& work_;
};

PostgresDatabase::PostgresDatabase(std::string url) : url_(std::move(url)) { giveBack(take()); }

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::take() {
    {
        // The lock covers only the pool, so a slow connect below does not hold up other threads.
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    try {
        return std::make_unique<Connection>(url_);
    } catch (const pqxx::broken_connection& error) {
        throw StorageUnavailable(std::string("PostgreSQL cannot be reached: ") + error.what());
    }
}

void PostgresDatabase::giveBack(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    // This limits idle connections, not open ones: with 16 already waiting, the one handed in is
    // closed instead.
    if (idle_.size() < kMostIdleConnections) idle_.push_back(std::move(connection));
}

void PostgresDatabase::transaction(const std::function<void(SqlSession&)>& work) {
    // Attempts count from 0 to 5, so work can run six times. It must tolerate that, for example by
    // resetting results it gathers in captured variables.
    for (int attempt = 0;; ++attempt) {
        auto connection = take();
        try {
            pqxx::work transaction(connection->link);
            Session session(transaction);
            work(session);
            transaction.commit();
            giveBack(std::move(connection));
            return;
        } catch (const pqxx::transaction_rollback&) {
            // A serialization conflict or deadlock with another server: again.
            giveBack(std::move(connection));
            if (attempt >= kConflictRetries) throw StorageUnavailable("PostgreSQL: too many conflicts");
        } catch (const pqxx::unique_violation& error) {
            // Leaving the try block has already destroyed the transaction, which rolls it back, so
            // the connection can start another one.
            giveBack(std::move(connection));
            throw SqlConstraintViolation(error.what());
        } catch (const pqxx::broken_connection& error) {
            throw StorageUnavailable(std::string("PostgreSQL connection lost: ") + error.what());
        } catch (const pqxx::in_doubt_error& error) {
            // The commit may have taken effect before the link failed, so running work again could
            // apply it twice.
            throw StorageUnavailable(std::string("PostgreSQL commit in doubt: ") + error.what());
        } catch (const pqxx::sql_error& error) {
            // Throwing before giveBack closes this connection instead of letting another
            // transaction pick it up.
            if (unavailable(error)) throw StorageUnavailable(std::string("PostgreSQL unavailable: ") + error.what());
            giveBack(std::move(connection));
            throw;
        }
    }
}

}  // namespace motolane
