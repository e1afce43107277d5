#include "station/Stasjonsringer.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Postart.h"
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
    for (db::Recordset rs(cnRingdata,
                          QStringLiteral("Select EUScheme, EUMetalRi from RingingData where EUIdentnum = ? "
                                         "order by EUMetalRi, EUDate"),
                          {ring.lagret()});
         !rs.eof(); rs.MoveNext())
        if (ErMerking(rs.text(QStringLiteral("EUMetalRi"))) && rs.text(QStringLiteral("EUScheme")) == ring.ordning())
            return ring.tekst() + QLatin1Char(' ') + T(QStringLiteral("er allerede registrert som ringmerket!"));
    return {};
}

}  // namespace tj
