/*
 * Small decisions behind the export menu: file names, counts of the parts of a selection, and the
 * start of the linked TBE export. The counts are made by the database, and an empty part answers 0
 * without a query. For the export, a stream of keys is opened first and then handed to the writer.
 */
#include "toolbox/Eksportmeny.h"

#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "exchange/KobletTBE.h"

#include <optional>

namespace tj {

QString TBEFilnavn(const QString &valgt)
{
    if (valgt.right(4).toUpper() == QLatin1String(".TBE"))
        return valgt;
    return valgt + QStringLiteral(".TBE");
}

bool GisNavnForLangt(const QString &path)
{
    // Without a separator this is -1 and the whole path is the name. "gis/ringer2005.shp" gives
    // "ringer2005", ten characters, so too long.
    const qsizetype skille = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString navn = path.mid(skille + 1);
    const qsizetype punkt = navn.indexOf(QLatin1Char('.'));
    return (punkt < 0 ? navn.size() : punkt) > 8;
}

qint64 TellDel(const Utvalg &del)
{
    if (del.erTom())
        return 0;
    return del.sporring(QStringLiteral("count(*)")).skalar(cnRingdata).toLongLong();
}

qint64 TellKoblede(const Utvalg &merkinger, const Utvalg &gjenfunn)
{
    if (merkinger.erTom() || gjenfunn.erTom())
        return 0;
    return KobletSporring(merkinger, gjenfunn, QStringLiteral("count(*)"), QStringLiteral("EUScheme, EUIdentnum"))
        .skalar(cnRingdata)
        .toLongLong();
}

Eksportjobb SkrivUtvalgetsKobletTBE(const Utvalg &u, const QString &rekkefolge, const QString &path,
                                    const Eksportfremdrift &fremdrift)
{
    // Declared outside the try because the writer uses it afterwards; a failed query becomes an
    // ordinary export result.
    std::optional<db::Strom> nokler;
    try {
        nokler.emplace(u.sporring(QLatin1String(felt::ID), rekkefolge).strom(cnRingdata));
    } catch (const std::exception &e) {
        Eksportutfall feil;
        feil.feilnummer = Feilnummer(e);
        feil.feil = Feilbeskrivelse(e);
        return IkkeSkrevet(feil, QStringLiteral("SkrivKobletTBEFil"));
    }
    return SkrivKobletTBEFil(*nokler, u.ider.size(), path, fremdrift);
}

}  // namespace tj
