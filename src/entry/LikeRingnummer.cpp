#include "entry/LikeRingnummer.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Ringnummer.h"
#include "entry/Registrering.h"

#include <QDate>

namespace tj {

QString Postlinje(const db::Recordset &rs)
{
    auto t = [&rs](const char *kolonne) { return rs.text(QLatin1String(kolonne)); };
    const char *art = ErMerking(t("EUMetalRi"))          ? "ringmerket"
                      : Tekstverdi(t("EUCondition")) > 3 ? "kontrollert"
                                                         : "funnet død";
    QString linje = t("EUScheme") + QLatin1Char(' ') + FjernPunktum(t("EUIdentnum"));
    const QString nyRing = t("NOLastRingnumber").trimmed();
    if (!nyRing.isEmpty())
        linje += QStringLiteral(" (") + nyRing.left(3).trimmed() + QLatin1Char(' ') +
                 FjernPunktum(nyRing.mid(3).trimmed()) + QLatin1Char(')');
    const QDate dato = QDate::fromString(t("EUDate").left(10), Qt::ISODate);
    return linje + QStringLiteral(": ") + ArtsnavnFraEUNr(t("EUSpeciesP"), Spraak) + QLatin1Char(' ') +
           T(QString::fromUtf8(art)) + QStringLiteral(": ") + dato.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(", ") + t("NOPlace").trimmed() + QStringLiteral(" [") +
           QString::number(rs.value(QStringLiteral("ID")).toLongLong()) + QLatin1Char(']');
}

QStringList Postlinjer(db::Recordset &rs, qint64 valgt)
{
    QStringList linjer;
    if (rs.RecordCount() == 0)
        return linjer;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        linjer << Postlinje(rs);
    GåTilPostMedID(rs, valgt);
    return linjer;
}

}  // namespace tj
