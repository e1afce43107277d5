#pragma once
// RingingData and Arkiv rows for the ring look-up tests, written as the record writer stores them.
#include "common/Globals.h"
#include "common/Ringnummer.h"

#include <QString>
#include <QVariant>

namespace tj::test {

struct Merking {
    QString scheme = QStringLiteral("ZAN");
    QString ring;  // as typed
    QString metall = QStringLiteral("0");
    QString forhold = QStringLiteral("8");
    QString art = QStringLiteral("14640");
    QString dato = QStringLiteral("2020-05-01");
    QString sted = QStringLiteral("Lista");
    QString nyRing;  // NOLastRingnumber as stored
};

// Writes the row and returns its ID.
inline qint64 leggInnMerking(const Merking &m, const QString &tabell = QStringLiteral("RingingData"))
{
    cnRingdata.Execute(QStringLiteral("Insert into ") + tabell +
                           QStringLiteral(" (EUScheme, EUIdentnum, EUMetalRi, EUCondition, EUSpeciesP, EUDate, "
                                          "EUAgeP, NOPlace, NOLastRingnumber) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {m.scheme, EURINGRingnummer(m.ring), m.metall, m.forhold, m.art, m.dato, QStringLiteral("0"),
                        m.sted, m.nyRing});
    return cnRingdata.Scalar(QStringLiteral("Select max(ID) from ") + tabell).toLongLong();
}

}  // namespace tj::test
