#pragma once
// Record keys of new RingingData rows and the centre's case references.
#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/db/Connection.h"

namespace tj {

// "R", the time "YYYYMMDDHHNNSS", "-", the trimmed code, "-" and the counter; then adds 1 to the counter.
QString LagPostID(long &teller, const QString &kode);
QString LagPostID(long &teller, const QString &kode, const QDateTime &naa);

// The next case reference ("YYYY-NNNNN", the number starting at 00001 each year), not stored.
// Read from the table Referanse of cnSentraldata; an empty table gives the year's first reference.
QString NesteReferanse();
QString NesteReferanse(const QDate &idag);
// Issues the next case reference: stores it as the last one issued and returns it.
QString LagreNyReferanse();
QString LagreNyReferanse(const QDate &idag);
// The same on one connection to the centre's database (each client has its own).
QString LagreNyReferanse(const db::Connection &cn, const QDate &idag);

}  // namespace tj
