/*
 * Computes distance, direction and elapsed days between a ringing and an encounter, and stores
 * them on the encounter's row. Both forms of BeregnFunntall replace an empty result with "-1", so
 * LagreFunntall receives texts that are ready to write.
 */
#include "entry/Funntall.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "places/AvstandMellomPoster.h"

#include <QDate>
#include <cstdlib>

namespace tj {

namespace {

// The whole days between the two dates, without sign; "-1" when a date is missing.
QString dagerMellom(const QString &a, const QString &b)
{
    // Only the first ten characters are read, so a time after the date is ignored. From 2021-05-30
    // to 2021-06-02 gives 3, and so does the reverse order.
    const QDate da = QDate::fromString(a.left(10), Qt::ISODate);
    const QDate db_ = QDate::fromString(b.left(10), Qt::ISODate);
    if (!da.isValid() || !db_.isValid())
        return QStringLiteral("-1");
    return QString::number(std::abs(da.daysTo(db_)));
}

QString ellers(const QString &t) { return t.isEmpty() ? QStringLiteral("-1") : t; }

}  // namespace

Funntall BeregnFunntall(const db::Recordset &merking, const db::Recordset &funn)
{
    const QString dato = felt::Navn(felt::EUDate);
    return {ellers(BeregnAvstandMellomPoster(merking, funn)), ellers(BeregnRetningMellomPoster(merking, funn)),
            dagerMellom(merking.text(dato), funn.text(dato))};
}

Funntall BeregnFunntall(const QString &merkingDato, const QString &merkingKoord, const QString &funnDato,
                        const QString &funnKoord)
{
    const auto [avstand, retning] = AvstandOgRetningMellom(merkingKoord, funnKoord);
    return {ellers(avstand), ellers(retning), dagerMellom(merkingDato, funnDato)};
}

void LagreFunntall(const QVariant &id, const Funntall &f)
{
    // The values are bound by position: days come first here, unlike in Funntall, and the id must
    // stay last.
    cnRingdata.Execute(
        QStringLiteral("Update RingingData set EUElapsedTime = ?, EUDistance = ?, EUDirection = ? where ID = ?"),
        {f.dager, f.avstand, f.retning, id});
}

}  // namespace tj
