#pragma once

#include "engine/prefs/StoredValue.h"

struct sqlite3_stmt;

namespace motolane {

// Reads columns kindColumn and kindColumn + 1 of the statement's current row.
StoredValue storedValueFromColumns(sqlite3_stmt* statement, int kindColumn);

}  // namespace motolane
