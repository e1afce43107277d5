/*
 * Looks up red-listed species in the species table and cuts their positions down, leaving those of
 * other species as they are.
 */
#include "exchange/Sensitiv.h"

#include "common/Globals.h"
#include "platform/db/Recordset.h"

namespace tj {

bool ErSensitivArt(const QString &art)
{
    return cnBasisdata
               .Scalar(QStringLiteral("Select count(*) from species where EUNr = ? and upper(MusLocAcc) = 'R'"), {art})
               .toLongLong() > 0;
}

QStringList SensitiveArtslinjer()
{
    QStringList linjer;
    for (db::Recordset rs(cnBasisdata,
                          QStringLiteral("Select Spcnor, spcLat from species where upper(MusLocAcc) = 'R'"));
         !rs.eof(); rs.MoveNext())
        linjer << rs.text(QStringLiteral("Spcnor")) + QStringLiteral(" (") + rs.text(QStringLiteral("spcLat")) +
                      QLatin1Char(')');
    return linjer;
}

// Zeroes the last minute digit and the seconds of both halves: "+594512+0104530" becomes
// "+594000+0104000". It cuts and does not round, and a full position keeps its 15 characters.
QString GrovPosisjon(const QString &posisjon)
{
    return posisjon.left(4) + QStringLiteral("000") + posisjon.mid(7, 5) + QStringLiteral("000");
}

QString GeneraliserKoordinater(const QString &posisjon, const QString &, const QString &art)
{
    return ErSensitivArt(art) ? GrovPosisjon(posisjon) : posisjon;
}

}  // namespace tj
