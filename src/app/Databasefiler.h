#pragma once
// The database files of the program folder: the check a file must pass before it replaces one,
// the backup into a dated folder, and the import of a backup.
#include "common/Utfall.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tj::app {

// Why the SQLite file cannot serve as the database `baseName` ("" when it can): it must open,
// pass SQLite's integrity check and hold every table of the program's schema with at least its
// columns (those the upgrade adds to an older file may be missing); the reference data must
// also hold species and places. The file is only read, and left without logs it had not.
QString SjekkDatabasefil(const QString &fil, const QString &baseName);

// After the last read-only connection to a file in write-ahead mode has closed: the logs SQLite
// made beside it, which such a connection cannot take away. The log of writes stays, unless it
// is empty.
void FjernLeselogger(const QString &fil);

// Renames a database file with its logs (-wal, -shm, -journal), replacing what stands at `til`;
// false when the file itself did not move.
bool FlyttDatabasefil(const QString &fra, const QString &til);

// The backup target kept in BackupPath.txt, as kept ("" when none).
QString LagretBackupmal();
// Asks the user for a folder, the suggestion first; "" when cancelled.
using VelgMappe = std::function<QString(const QString &tittel, const QString &forslag)>;

// The backup target kept in BackupPath.txt; asked for (and kept) when none is kept or the kept
// folder is gone. "" when the user cancels.
QString Backupmal(const VelgMappe &velgMappe);

// Copies every database file of the program folder, consistently while the connections are
// open, into a new dated folder under the backup target, after checking the free space there.
// In server mode it says that the server's own backup applies. The outcome holds the folder
// made and the text for the user; a failure on the way is thrown, with no folder left.
Utfall TaBackup(const VelgMappe &velgMappe, const std::function<bool(qint64, qint64)> &fremdrift = {});

// Replaces the program folder's databases by those of `mappe` (files named as the program's
// databases, e.g. a backup folder). Every file is checked first: one that fails changes nothing.
// `bekreft` is asked the question before anything is replaced; each replaced file is kept
// beside as "<name>.db.<time stamp>.bak", the connections reopened and the upgrade and the data
// fixes run. A failure on the way puts every old file back, reopens and is thrown.
Utfall ImporterDatabaser(const QString &mappe, const std::function<bool(const QString &sporsmal)> &bekreft);

// The files of `mappe` that carry a database's name, matched without regard to letter case:
// pairs of database name and path.
QList<std::pair<QString, QString>> Databasefiler(const QString &mappe);

}  // namespace tj::app
