/*
 * Searches the stored records of a ring and turns the first ringing found under its own scheme
 * into a refusal text; it only reads.
 */
#include "station/Stasjonsringer.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringingrad.h"

namespace tj {

QString AnnenRingserieAvvisning(const Ring &ring)
{
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select EUScheme, EUMetalRi from RingingData where EUIdentnum = ? "
                                    "order by EUMetalRi, EUDate"),
                     {ring.lagret()});
    const Ringingrad::Leser leser(rs);
    // The query matches the number alone, so rows of the same number under another scheme, and
    // rows that are not ringings, are passed over here.
    for (; !rs.eof(); rs.MoveNext())
        if (const Ringingrad rad = leser.les();
            ErMerking(rad.tekst(felt::EUMetalRi)) && rad.tekst(felt::EUScheme) == ring.ordning())
            return ring.tekst() + QLatin1Char(' ') + T(QStringLiteral("er allerede registrert som ringmerket!"));
    return {};
}

}  // namespace tj
