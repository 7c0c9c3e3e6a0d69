/*
 * Turns two neighbouring columns of a statement's current row, a kind and a value, into a
 * StoredValue, choosing the value's type by what SQLite holds in that row and not by the kind
 * text.
 */
#include "platform/native/prefs/StoredValueColumns.h"

#include <sqlite3.h>

// Reading a row of the SQLite file, apart from StoredValue so that builds
// without SQLite (the browser's) keep the value rules.

namespace motolane {

namespace {

std::string_view textColumn(sqlite3_stmt* statement, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (data == nullptr) return {};
    // The length is asked for after the text, since sqlite3_column_text may convert the value
    // first. The view dies with the next step, so both callers copy it at once.
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

StoredValue storedValueFromColumns(sqlite3_stmt* statement, int kindColumn) {
    StoredValue stored;
    if (sqlite3_column_type(statement, kindColumn) == SQLITE_TEXT) {
        stored.kind = std::string(textColumn(statement, kindColumn));
    }
    const int column = kindColumn + 1;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: stored.value = static_cast<std::int64_t>(sqlite3_column_int64(statement, column)); break;
        case SQLITE_FLOAT: stored.value = sqlite3_column_double(statement, column); break;
        case SQLITE_TEXT: stored.value = std::string(textColumn(statement, column)); break;
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            stored.value = StoredValue::Blob{data != nullptr ? std::string(data, size) : std::string()};
            break;
        }
        // NULL leaves value as StoredValue starts it.
        default: break;
    }
    return stored;
}

}  // namespace motolane
