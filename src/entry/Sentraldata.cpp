/*
 * Reads a row's stored conclusions for the centre's dialog and writes the chosen ones back. The
 * choice first becomes pairs of column and value, from which the update statement is built.
 */
#include "entry/Sentraldata.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "entry/Merkedata.h"

#include <QStringList>

namespace tj {

Sentralgrunnlag LesSentralgrunnlag(const db::Recordset &rs)
{
    Sentralgrunnlag g;
    g.id = rs.value(QStringLiteral("ID")).toLongLong();
    const QString art = rs.text(felt::Navn(felt::EUSpeciesC)).trimmed();
    if (!art.isEmpty())
        g.artslinje = Artsoppforing(art);
    g.kjonn = rs.text(felt::Navn(felt::EUSexC)).trimmed();
    g.alder = rs.text(felt::Navn(felt::EUAgeC)).trimmed();
    g.verifisering = rs.text(felt::Navn(felt::EUVerification)).trimmed();
    return g;
}

QList<QPair<QString, QVariant>> Sentralkolonner(const Sentralvalg &v)
{
    // The species goes in even when empty, which overwrites a stored one, so the update has at
    // least one column to set.
    QList<QPair<QString, QVariant>> k{{felt::Navn(felt::EUSpeciesC), v.art}};
    // An unset choice leaves its column out and the stored code stays; a set but empty one is
    // written.
    for (const auto &[kolonne, kode] : {std::pair{felt::EUSexC, &v.kjonn}, std::pair{felt::EUAgeC, &v.alder},
                                        std::pair{felt::EUVerification, &v.verifisering}})
        if (*kode)
            k.append({felt::Navn(kolonne), **kode});
    return k;
}

void LagreSentralkoder(qint64 id, const Sentralvalg &v)
{
    QStringList navn;
    QVariantList verdier;
    for (const auto &[kolonne, verdi] : Sentralkolonner(v)) {
        navn << kolonne + QStringLiteral(" = ?");
        verdier << verdi;
    }
    // The key comes last, as its placeholder follows those of the columns.
    verdier << id;
    cnRingdata.Execute(QStringLiteral("Update RingingData set %1 where ID = ?").arg(navn.join(QStringLiteral(", "))),
                       verdier);
}

}  // namespace tj
