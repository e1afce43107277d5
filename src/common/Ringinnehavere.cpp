/*
 * Turns each distinct non-blank licence code of the stock into a line and sorts the lines; the
 * entry for all holders is put in front afterwards, so sorting cannot move it.
 */
#include "common/Ringinnehavere.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "platform/db/Recordset.h"

namespace tj {

QStringList Ringinnehavere()
{
    QStringList holdere;
    db::Recordset rs(cnRingdata, QStringLiteral("Select distinct NOLicenseCode from rings"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("NOLicenseCode")).trimmed();
        if (!kode.isEmpty())
            holdere << Lisenslinje(kode);
    }
    NorskSorter(holdere);
    return QStringList{T(QStringLiteral("Alle registrerte")) + QStringLiteral(" [%]")} + holdere;
}

}  // namespace tj
