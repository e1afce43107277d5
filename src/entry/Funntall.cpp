#include "entry/Funntall.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "places/AvstandMellomPoster.h"

#include <QDate>
#include <cstdlib>

namespace tj {

namespace {

// The whole days between the two records' dates, without sign; "-1" when a date is missing.
QString dagerMellom(const db::Recordset &a, const db::Recordset &b)
{
    const QDate da = QDate::fromString(a.text(felt::Navn(felt::EUDate)).left(10), Qt::ISODate);
    const QDate db_ = QDate::fromString(b.text(felt::Navn(felt::EUDate)).left(10), Qt::ISODate);
    if (!da.isValid() || !db_.isValid())
        return QStringLiteral("-1");
    return QString::number(std::abs(da.daysTo(db_)));
}

}  // namespace

Funntall BeregnFunntall(const db::Recordset &merking, const db::Recordset &funn)
{
    auto ellers = [](const QString &t) { return t.isEmpty() ? QStringLiteral("-1") : t; };
    return {ellers(BeregnAvstandMellomPoster(merking, funn)), ellers(BeregnRetningMellomPoster(merking, funn)),
            dagerMellom(merking, funn)};
}

void LagreFunntall(const QVariant &id, const Funntall &f)
{
    cnRingdata.Execute(
        QStringLiteral("Update RingingData set EUElapsedTime = ?, EUDistance = ?, EUDirection = ? where ID = ?"),
        {f.dager, f.avstand, f.retning, id});
}

}  // namespace tj
