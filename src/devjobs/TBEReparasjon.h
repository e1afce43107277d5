#pragma once
// Mends an exchange file whose line breaks were lost: its first line is one run of records, each
// value followed by ";", cut back into one record a line.
#include "common/Sporsmal.h"
#include "common/Utfall.h"

#include <QString>
#include <QStringList>

namespace tj {

// The record width of a run of values (the line split at ";", without the empty piece after the
// last ";"): 47 (a record without its colour
// marks) or 48 (today's writer), whichever puts a DD.MM.YYYY date as the 21st value of every whole
// record; when both do, the one that leaves fewer values over, 47 on a tie. 0 when neither does,
// or the run holds no whole record.
int TBEBredde(const QStringList &verdier);

// The records of the run, `bredde` values each joined by ";"; the values after the last whole
// record are dropped.
QStringList TBEPoster(const QStringList &verdier, int bredde);

// Reads the first line of `kilde` (up to its first line break) and appends its records, one a
// line, to "ReparertTBEFil.TBE" in `programmappe` (Windows-1252, CR LF, owner-only). Tells
// "Ferdig" through `spor` at the end; a line of neither width writes nothing and tells so.
Utfall ReparerTBEFil(const QString &kilde, const QString &programmappe, const Sporsmal &spor);

}  // namespace tj
