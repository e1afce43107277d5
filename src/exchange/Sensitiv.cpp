#include "exchange/Sensitiv.h"

#include "common/Globals.h"

namespace tj {

bool ErSensitivArt(const QString &art)
{
    return cnBasisdata
               .Scalar(QStringLiteral("Select count(*) from species where EUNr = ? and upper(MusLocAcc) = 'R'"), {art})
               .toLongLong() > 0;
}

QString GrovPosisjon(const QString &posisjon)
{
    return posisjon.left(4) + QStringLiteral("000") + posisjon.mid(7, 5) + QStringLiteral("000");
}

QString GeneraliserKoordinater(const QString &posisjon, const QString &, const QString &art)
{
    return ErSensitivArt(art) ? GrovPosisjon(posisjon) : posisjon;
}

}  // namespace tj
