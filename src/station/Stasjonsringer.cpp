#include "station/Stasjonsringer.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Postart.h"

namespace tj {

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
