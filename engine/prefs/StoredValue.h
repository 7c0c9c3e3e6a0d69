#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace motolane {

// One stored row's kind label and value as SQLite holds them. The file is the
// user's: a hand edit or another program may leave any kind of value in a row,
// so reading says exactly whether the value means what was asked for.
struct StoredValue {
    struct Blob {
        std::string bytes;
    };
    std::string kind;
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> value;

    // Reads columns kindColumn and kindColumn + 1 of the current row.
    static StoredValue fromColumns(sqlite3_stmt* statement, int kindColumn);

    enum class Reading { Exact, OtherKind, Foreign };
    // Exact: a whole number that the value holds exactly (' 500', 500.0 and
    // '5e2' all hold 500). OtherKind: the game stored a string here, which reads
    // as the default. Foreign: anything else ('500abc', 500.7, 1e20, a blob).
    Reading readInt(int& out) const;
    Reading readString(std::string& out) const;
    // The value for a log line, quoted and cut short.
    std::string describe() const;
};

}  // namespace motolane
