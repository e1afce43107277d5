#pragma once
// Upkeep of the database files: the data fixes after an import of databases, and compaction.
#include "common/Utfall.h"
#include "platform/db/Connection.h"

#include <QString>

namespace tj {

// The fixes that an imported set of databases needs before use. A failure gives the standard
// error message for the caller to show.
Utfall RettOgOppgraderDatabaser();

// Compacts the database behind the connection in place (SQLite VACUUM); a server database is
// left to the server. Done when compacted or nothing was to do; a failure gives the standard error
// message, the database as it was.
Utfall KomprimerDatabase(const db::Connection &cn);

// Writes a compacted copy of the SQLite file `fil` to `mal`, replacing a file of that name only
// once the copy is complete. The source is not changed. A failure gives the standard error
// message and leaves no partial copy.
Utfall KomprimerDatabaseTil(const QString &fil, const QString &mal);

}  // namespace tj
