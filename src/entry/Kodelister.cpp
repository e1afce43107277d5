/*
 * Works out which positions the entry form's code lists should take after an age or a species is
 * chosen. The functions touch no widgets: they take codes and positions and return new ones for
 * the caller to apply.
 */
#include "entry/Kodelister.h"

#include "common/Listetekst.h"

#include <QStringList>

namespace tj {

Ungelister Pullusregel(const QString &alderkode, Ungelister l)
{
    if (alderkode != QLatin1String("1")) {
        l.kull = l.ungealder = l.noyaktighet = 0;
        l.vis = false;
        if (l.statuskode == QLatin1String("-"))
            l.status = 0;
        return l;
    }
    // A choice already made is kept: brood size 3 with pullus age 0 becomes 3 and 1. The status is
    // overwritten regardless.
    l.vis = true;
    if (l.kull == 0)
        l.kull = 1;
    l.status = 10;
    if (l.ungealder == 0)
        l.ungealder = 1;
    if (l.noyaktighet == 0)
        l.noyaktighet = 1;
    return l;
}

QList<Forvalg> MistetRingForvalg(const QString &artsoppforing)
{
    if (KodeFraListetekst(artsoppforing) != QLatin1String("99999"))
        return {};
    auto forste = [](const char *navn) { return Forvalg{QLatin1String(navn), false}; };
    auto siste = [](const char *navn) { return Forvalg{QLatin1String(navn), true}; };
    return {forste("Combo15"), forste("Combo16"), forste("Combo1"), siste("Combo2"),  forste("Combo3"),
            forste("Combo5"),  forste("Combo4"),  forste("Combo6"), forste("Combo7"), forste("Combo8"),
            forste("Combo16"), siste("Combo17"),  forste("Combo18")};
}

const QStringList &MistetRingListerPaForste()
{
    // Built once and returned by reference. Each name here is also preset to its first entry by
    // MistetRingForvalg, so the two lists must be changed together.
    static const QStringList l{QStringLiteral("Combo16"), QStringLiteral("Combo1"), QStringLiteral("Combo5"),
                               QStringLiteral("Combo4"),  QStringLiteral("Combo6"), QStringLiteral("Combo7"),
                               QStringLiteral("Combo8")};
    return l;
}

}  // namespace tj
