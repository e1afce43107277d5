#pragma once
// The TBA file: rings of the ring stock carried to another installation, one ring a line, its
// scheme, series, number, holder's licence code and date (DD.MM.YYYY, the form the peers' files
// hold) each followed by ";"; Windows-1252, CR LF. The import adds the rings the stock lacks.
#include "exchange/Filimport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tj {

// The five fields of a line, or nothing when it holds not exactly five ";" (an empty line
// neither); text after the fifth is passed over.
std::optional<QStringList> LesTBALinje(const QString &linje);
// The line of a ring (without its line end): the stored date (ISO) as DD.MM.YYYY, a ";" in a
// field ":".
QString LagTBALinje(const QString &scheme, const QString &serie, const QString &nummer, const QString &lisens,
                    const QString &lagretDato);

// Whether the stock holds the ring of the line: its scheme and number, both trimmed; an empty
// line holds none.
bool FinnesRingpost(const QString &linje);

// The picker's entries: "Alle registrerte [%]", then each holder with a licence code; empty when
// the stock holds no ring.
QStringList TBAInnehavere();

// Writes the rings of the entry's holder ("%": every ring with a licence code) to the file
// `velgFil` gives ("" cancels). No ring of the holder says so (information) and writes nothing.
Utfall EksporterTBA(const QString &oppforing, const std::function<QString()> &velgFil);

// Adds the new rings of the file; a ring without a date gets `idag`. A line of another shape
// stops the file there with the format message, and a date that is no day with the standard
// message naming the line; the rings before it stay.
Importresultat ImporterTBA(const QString &path, const QDate &idag = QDate::currentDate(),
                           const Importvisning &vis = {});

}  // namespace tj
