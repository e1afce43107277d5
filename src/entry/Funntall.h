#pragma once
// The figures of an encounter from its ringing: distance, direction and elapsed days. The record
// writer and the table clean-up both take them from here.
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace tj {

struct Funntall {
    QString avstand, retning, dager;  // "-1" for what cannot be computed
};

// From the rows at which the two record sets stand.
Funntall BeregnFunntall(const db::Recordset &merking, const db::Recordset &funn);
// From the two rows' EUDate and EUCoordinates texts.
Funntall BeregnFunntall(const QString &merkingDato, const QString &merkingKoord, const QString &funnDato,
                        const QString &funnKoord);
// Writes the figures to the encounter row with the key.
void LagreFunntall(const QVariant &id, const Funntall &f);

}  // namespace tj
