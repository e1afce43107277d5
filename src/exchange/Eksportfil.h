#pragma once
// What the export writers share: the outcome of a write, and the file job that replaces a file only by a whole one.
#include "common/Felttabell.h"
#include "common/Ringingrad.h"
#include "common/Utfall.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

class QIODevice;

namespace tj {

// Called as an export goes on with the count it shows (lines, groups or encounters, as the
// export says) and the rows in all (0 when not known); false stops the export.
using Eksportfremdrift = std::function<bool(qint64 antall, qint64 totalt)>;

// What a writer gave.
struct Eksportutfall {
    bool hel = false;      // every line reached the device
    bool avbrutt = false;  // stopped by the progress callback
    bool tom = false;      // refused: no rows to write
    int feilnummer = 0;
    QString feil;         // why not, when it failed
    qint64 antall = 0;    // what the export counts
    qint64 linjer = 0;    // lines written
    QStringList avviste;  // rows left out, one line each for the error list
};

// What a file job gave: done (the closing text, the file), cancelled, or failed with the
// standard message; the count and the rows left out beside it.
struct Eksportjobb {
    Utfall utfall;
    qint64 antall = 0;
    QStringList avviste;
};

// A stored date (ISO text or a date value) in the given form; "" for null, a text that is no
// ISO date as it stands.
QString Datotekst(const QVariant &v, const QString &form);

// The line in Windows-1252 with CR LF; a device that takes less ends the write (Feil 61).
void SkrivLinje(QIODevice &ut, const QString &linje);

// Writes the file at `path`, owner-only, through a save file: `skriv` writes into it, and the
// file at the path is replaced only by a whole write (flushed and checked before the commit); a
// cancelled or failed one leaves the old file as it was, a failure naming the file and the cause.
// A file that cannot be made is a failure of its own.
Eksportutfall SkrivHelFil(const QString &path, const std::function<Eksportutfall(QIODevice &)> &skriv);

// A failed or cancelled write as a job's outcome: the standard message naming the procedure; an
// empty selection its own refusal.
Eksportjobb IkkeSkrevet(const Eksportutfall &u, const QString &prosedyre);

// "Det ble skrevet n forekomster til fila path", translated.
QString SkrevetTekst(qint64 antall, const QString &path);

}  // namespace tj
