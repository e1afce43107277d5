/*
 * Writes report lines as a tab-separated file, and reads the program's log, from which the lines
 * of one day can be picked.
 */
#include "reports/Rapportfil.h"

#include "common/Globals.h"
#include "common/Tekstfil.h"

#include <QFileInfo>

namespace tj {

QStringList Tabellinjer(const QStringList &linjer)
{
    QStringList ut;
    for (const QString &linje : linjer) {
        if (linje.startsWith(QLatin1Char('-')))
            continue;
        QString rad;
        // Runs of blanks count as one break and each piece ends with a tab: "Total   12    -"
        // becomes Total, 12 and, after the replacement below, 0.
        for (const QString &bit : linje.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            rad += bit + QLatin1Char('\t');
        rad.replace(QLatin1Char('-'), QLatin1Char('0'));
        ut << rad;
    }
    return ut;
}

bool SkrivTabellfil(const QString &fil, const QStringList &linjer) { return skrivLinjer(fil, Tabellinjer(linjer)); }

Loggfil LesLoggfil(QStringList &linjer)
{
    // Cleared first, so the caller's old lines are gone also when the file is missing.
    linjer.clear();
    const QString fil = iProgrammappa(QStringLiteral("loggfil.txt"));
    if (!QFileInfo(fil).isFile())
        return Loggfil::Mangler;
    return lesLinjer(fil, linjer) ? Loggfil::Lest : Loggfil::Uleselig;
}

QStringList LogglinjerForDag(const QStringList &logg, const QDate &dag)
{
    const QString dato = dag.toString(QStringLiteral("dd.MM.yyyy"));
    QStringList ut;
    for (const QString &linje : logg)
        if (linje.left(10) == dato)
            ut << linje;
    return ut;
}

}  // namespace tj
