#include "station/Stasjonsringer.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringingrad.h"
#include "rings/Ringbytte.h"

namespace tj {

bool FjernRegistrering(qint64 id, const Ring &ring, const std::optional<Ringretur> &tilbake)
{
    db::Transaction t(cnRingdata);
    if (cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {id}) == 0)
        return false;
    if (tilbake)
        LeggTilbakeIBeholdning(ring.ordning(), ring.lagret(), tilbake->lisens, tilbake->dato);
    t.commit();
    return true;
}

QString AnnenRingserieAvvisning(const Ring &ring)
{
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select EUScheme, EUMetalRi from RingingData where EUIdentnum = ? "
                                    "order by EUMetalRi, EUDate"),
                     {ring.lagret()});
    const Ringingrad::Leser leser(rs);
    for (; !rs.eof(); rs.MoveNext())
        if (const Ringingrad rad = leser.les();
            ErMerking(rad.tekst(felt::EUMetalRi)) && rad.tekst(felt::EUScheme) == ring.ordning())
            return ring.tekst() + QLatin1Char(' ') + T(QStringLiteral("er allerede registrert som ringmerket!"));
    return {};
}

}  // namespace tj
