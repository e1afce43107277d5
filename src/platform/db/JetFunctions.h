#pragma once

struct sqlite3;

namespace tj::db {

// Registers the Jet SQL functions that the program's statements use (len, mid, "left", "right",
// instr, ucase, lcase, val, isnumeric, "isnull", nz, year, month, day, format, chr) on one SQLite
// connection. instr with two arguments and format with two arguments replace SQLite's own
// functions of those names, whose meaning differs from Jet's. docs/sql-dialect.md lists them.
void registerJetFunctions(sqlite3 *db);

}  // namespace tj::db
