/*
 * Formats rows of RingingData as lines for a pick list. Postlinje reads the current row and leaves
 * the cursor alone, while Postlinjer walks the whole set and must therefore place the cursor again
 * afterwards.
 */
#include "entry/LikeRingnummer.h"

#include "common/Felttabell.h"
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
    auto t = [&rs](felt::Kolonne k) { return rs.text(felt::Navn(k)); };
    // Indexed by the value PostartAv returns, so the order here must follow that enum.
    static const char *const arter[] = {"ringmerket", "kontrollert", "funnet død"};
    const char *art = arter[static_cast<int>(PostartAv(t(felt::EUMetalRi), t(felt::EUCondition)))];
    QString linje = Ring::fraLagret(t(felt::EUScheme), t(felt::EUIdentnum)).tekst();
    const Ring nyRing = Ring::fraSammenskrevet(t(felt::NOLastRingnumber));
    if (!nyRing.tom())
        linje += QStringLiteral(" (") + nyRing.tekst() + QLatin1Char(')');
    // An unreadable date gives an empty text in the line, not an error.
    const QDate dato = QDate::fromString(t(felt::EUDate).left(10), Qt::ISODate);
    return linje + QStringLiteral(": ") + ArtsnavnFraEUNr(t(felt::EUSpeciesP), Spraak) + QLatin1Char(' ') +
           T(QString::fromUtf8(art)) + QStringLiteral(": ") + dato.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(", ") + t(felt::NOPlace).trimmed() + QStringLiteral(" [") +
           QString::number(rs.value(QStringLiteral("ID")).toLongLong()) + QLatin1Char(']');
}

QStringList Postlinjer(db::Recordset &rs, qint64 valgt)
{
    QStringList linjer;
    // An empty set returns before the cursor is moved or `valgt` is looked up.
    if (rs.RecordCount() == 0)
        return linjer;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        linjer << Postlinje(rs);
    // The loop ends past the last row; without this the caller would have no current row.
    GåTilPostMedID(rs, valgt);
    return linjer;
}

}  // namespace tj
