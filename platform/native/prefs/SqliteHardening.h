#pragma once

struct sqlite3;

namespace motolane {

// Every connection of the game to a file that is the user's, and may have been
// made or edited by anything: the schema is not trusted (no function with
// side effects runs from it), views are off (the game reads none) and
// defensive mode keeps SQL from corrupting the file on purpose.
namespace SqliteHardening {
void apply(sqlite3* database);
}  // namespace SqliteHardening

}  // namespace motolane
