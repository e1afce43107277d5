#pragma once
// Upkeep of the database files: the data fixes after an import of databases, and compaction.
#include "platform/db/Connection.h"

#include <QString>

namespace tj {

// The fixes that an imported set of databases needs before use. A failure shows the standard
// error message.
void RettOgOppgraderDatabaser();

// Compacts the database behind the connection in place (SQLite VACUUM); a server database is
// left to the server. True when done or nothing was to do; a failure shows the standard error
// message and gives false, the database as it was.
bool KomprimerDatabase(const db::Connection &cn);

// Writes a compacted copy of the SQLite file `fil` to `mal`, replacing a file of that name only
// once the copy is complete. The source is not changed. A failure shows the standard error
// message, leaves no partial copy and gives false.
bool KomprimerDatabaseTil(const QString &fil, const QString &mal);

}  // namespace tj
