#pragma once
// What the imports of locality, ring-stock and record files share: their counts, the outcome
// they hand back, and the run of a file's lines in one transaction where a line the database
// refuses stops the file and the lines before it stay.
#include "common/Utfall.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tj {

// The window's count lines: lines read (of the total, when known), rows added (ringings,
// localities or rings), encounters added.
struct Importtall {
    qint64 lest = 0, totalt = 0, lagt = 0, gjenfunn = 0;
};
using Importvisning = std::function<void(const Importtall &)>;

// An import's end: the message to show (information when done, the standard message or the
// file's own refusal otherwise), the counts, and the lines for the error list.
struct Importresultat {
    Utfall utfall;
    Importtall tall;
    QStringList feilliste;
};

// The end of an import of localities or rings: "Det ble importert n <hva> fra fila path" as its
// information and its log line.
void MeldImportert(Importresultat &r, const QString &hva, const QString &path);

// "Linje n i fila path" (n counted from 1).
QString LinjeIFil(const QString &path, qint64 n);

// Whether a line holds a NUL character: the server cannot store it, a stored one is not found
// again, and no writer makes it, so such a line is refused.
bool NulILinje(const QString &linje);
// The refusal of such a line: "Linje n i fila path har et NUL-tegn ..." and the line, each NUL
// shown as "<NUL>".
QString NulAvvist(const QString &path, qint64 n, const QString &linje);

// A file that cannot be read: the standard message naming it.
Utfall KanIkkeLese(const QString &path);

// Runs `linje(n, steg)` for the lines 0 .. antall-1 in one transaction on `cn`, each line its own
// savepoint. A line that returns an outcome stops the run there (what came before is committed)
// and that outcome is returned. A line that throws is undone, the lines before it are committed
// and the standard message naming the file, the line and its step is returned. Nothing when every
// line went.
// With `tilstand` the lines run kImportbatch at a time under one savepoint, with the same
// outcome: `tilstand()` is called at each batch's start and returns what puts the job's own state
// (its counts and lists) back there, for a batch that fails is undone and run again line by line.
// A job that writes outside the database (the log file) passes none.
using Linjejobb = std::function<std::optional<Utfall>(qint64 n, int &steg)>;
using Linjetilstand = std::function<std::function<void()>()>;
inline constexpr qint64 kImportbatch = 1000;
std::optional<Utfall> ImporterLinjer(const db::Connection &cn, const QString &path, qint64 antall,
                                     const Linjejobb &linje, const Linjetilstand &tilstand = {});

// Writes the lines in Windows-1252, each ended by CR LF, through a save file; the standard
// message naming the file when it cannot be written.
Utfall SkrivAnsiLinjer(const QString &path, const QStringList &linjer);

}  // namespace tj
