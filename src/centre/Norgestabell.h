#pragma once
// The national ringing table Norge.TBN: one ringing a fixed-width line, read by the ring look-up
// of every installation.
#include "common/Utfall.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace tj {

// The stored values of a ringing that make its line.
struct Norgerad {
    QString ordning, ring, art, kjonn, alder, status, sted, gruppe, lisens, biometri;
    QDate dato;
};

// The line of a ringing (Windows-1252, without its line end); nothing when a field that the
// readers take by its columns does not fit them or the line would not pass the download check.
// A group or licence that does not fit is written as four blanks, a weight or wing that does not
// as not given.
std::optional<QByteArray> Norgelinje(const Norgerad &rad);

struct Norgestabellresultat {
    Utfall utfall;
    qint64 linjer = 0;
    QList<QVariant> utelatt;  // the IDs of the rows left out
};

// Writes the table of the ringings in RingingData to `path`, whole, the passerines limited to
// those ringed less than 1800 days from `dag`. A row left out is logged by its ID. An empty table
// is not written.
Norgestabellresultat SkrivNorgestabell(const QString &path, const QDate &dag);

}  // namespace tj
