#pragma once
// Copies of SQLite database files through SQLite's own online backup: the copy is consistent
// even while the program's connections have the file open and write to it.
#include <QString>
#include <functional>

namespace tj::db {

// Copies `kilde` page by page into a new file `mal` (an existing one is overwritten), calling
// `fremdrift` (pages done, pages in all) between steps; its false stops the copy and gives false.
// Throws DbError when a file cannot be opened or the copy fails; a stopped or failed copy leaves
// no file at `mal`.
bool kopierSqlite(const QString &kilde, const QString &mal, const std::function<bool(qint64, qint64)> &fremdrift = {});

}  // namespace tj::db
