/*
 * Sets three switches that SQLite keeps per connection, so each newly opened handle needs its own
 * apply() call.
 */
#include "platform/native/prefs/SqliteHardening.h"

#include <sqlite3.h>

namespace motolane {

void SqliteHardening::apply(sqlite3* database) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

}  // namespace motolane
