#include "toolbox/Eksportmeny.h"

#include "common/Globals.h"
#include "exchange/KobletTBE.h"
#include "reports/Statistikk.h"

namespace tj {

QString TBEFilnavn(const QString &valgt)
{
    if (valgt.right(4).toUpper() == QLatin1String(".TBE"))
        return valgt;
    return valgt + QStringLiteral(".TBE");
}

bool GisNavnForLangt(const QString &path)
{
    const qsizetype skille = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString navn = path.mid(skille + 1);
    const qsizetype punkt = navn.indexOf(QLatin1Char('.'));
    return (punkt < 0 ? navn.size() : punkt) > 8;
}

qint64 TellDel(const Utvalg &del)
{
    if (del.erTom())
        return 0;
    return cnRingdata
        .Scalar(del.setning(QStringLiteral("Select count(*) from RingingData "), QStringLiteral(")")), del.verdier)
        .toLongLong();
}

qint64 TellKoblede(const Utvalg &merkinger, const Utvalg &gjenfunn)
{
    if (merkinger.erTom() || gjenfunn.erTom())
        return 0;
    const QString forst = QStringLiteral("Select EUScheme, EUIdentnum from RingingData ");
    return cnRingdata
        .Scalar(QStringLiteral("Select count(*) from (") + merkinger.setning(forst, QStringLiteral(")")) +
                    QStringLiteral(") m inner join (") + gjenfunn.setning(forst, QStringLiteral(")")) +
                    QStringLiteral(") g on m.EUScheme = g.EUScheme and m.EUIdentnum = g.EUIdentnum"),
                merkinger.verdier + gjenfunn.verdier)
        .toLongLong();
}

Eksportjobb SkrivUtvalgetsKobletTBE(const Utvalg &u, const QString &rekkefolge, const QString &path,
                                    const Eksportfremdrift &fremdrift)
{
    return SkrivKobletTBEFil(UtvalgSetning(u, QStringLiteral("Select ID from RingingData "), rekkefolge),
                             UtvalgVerdier(u), u.ider.size(), path, fremdrift);
}

}  // namespace tj
