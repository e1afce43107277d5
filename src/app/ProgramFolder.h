#pragma once
// The program folder and its databases: found from the command line, the environment or the
// default place, made and filled on first start from the schema and rows under data/.
#include "common/Filer.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

namespace tj::app {

// The seven databases in the order start-up opens them (Sentraldata only for the centre).
const QStringList &Databasenavn();

// --dir PATH, else $TJELDBOK_DIR, else ~/.local/share/Tjeldbok.
QString finnProgrammappe(const QString &dirOption);

// Makes a missing program folder and fills a new one: the databases, the text files and the
// settings file, in that order. In an existing folder: removes the temporary files of an
// interrupted build, makes the database files owner-only, builds the databases missing from a
// folder of local files (one with Ringdata.db, or left by an interrupted start) and writes a
// missing settings file.
void lagProgrammappe(const QString &folder);

// On the server: moves the counters of the filled columns (table, columns) past the keys that
// the loaded rows brought.
void flyttTellere(const db::Connection &cn, const QList<std::pair<QString, QStringList>> &fylt);

// The tables of a database as the program builds them, each with its columns, in schema order.
QList<std::pair<QString, QStringList>> Skjematabeller(const QString &baseName);

// Creates the tables of one database and loads its rows (on the server also the SQL functions).
void byggDatabase(const db::Connection &cn, const QString &baseName);

// Waits for the server databases still being made side by side (a start that stops half-way
// leaves no work running behind it).
void ventPaServerdatabaser();

// Opens one database as the storage mode chooses: `<name>.db` of the program folder, or the
// server database named in the settings (made and filled when the login may create it).
// A missing server database is made with those of `sammen` that are missing too, side by side.
db::Connection apneDatabase(const QString &baseName, const QString &connectionName, bool serverMode,
                            const QStringList &sammen = {});

// The server login of the settings.
db::ServerLogin serverLogin();

}  // namespace tj::app
