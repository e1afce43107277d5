/*
 * Turns three stock filters into one parameterised query on the rings table and passes the rows on
 * to be joined into runs. The two list builders make the entries that the filter setters take
 * apart again, so the layout of an entry must stay the same on both sides. An empty filter field
 * means no condition, and the values are bound in the order in which the conditions are added.
 */
#include "rings/Ringoversikt.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"

namespace tj {

void Beholdningsfilter::settInnehaver(const QString &oppforing)
{
    innehaver = oppforing == T(QStringLiteral("Ingen valgte")) ? QString() : KodeFraListetekst(oppforing);
}

void Beholdningsfilter::settSerie(const QString &oppforing)
{
    // The entry is translated back to Norwegian before the comparison, so the choice is recognised
    // in the language it is shown in.
    if (oppforing.trimmed().isEmpty() || OversettTilNorsk(oppforing, Spraak) == QLatin1String("Ingen valgte")) {
        inst.clear();
        serie.clear();
        return;
    }
    // The whole series from the fifth character: a series may have more than two letters.
    inst = oppforing.left(3).trimmed();
    serie = oppforing.mid(4);
}

Beholdningsutvalg LesBeholdning(const Beholdningsfilter &f, const QDate &idag)
{
    QStringList vilkar;
    QVariantList verdier;
    if (!f.innehaver.isEmpty()) {
        vilkar << QStringLiteral("NoLicenseCode = ?");
        verdier << f.innehaver;
    }
    // Either part alone keeps the condition, so an institution with a blank series still narrows
    // the result.
    if (!f.inst.isEmpty() || !f.serie.isEmpty()) {
        vilkar << QStringLiteral("NoInst = ? and NoSerie = ?");
        verdier << f.inst << f.serie;
    }
    if (f.dato > 1 && f.dato <= 6) {
        // Both tables are indexed by the date option, and the range test above keeps the index
        // within them. On 10 March option 3 gives 3 March with ">", so the rings from 4 March on
        // are selected. Options 5 and 6 share one limit with ">=" and "<", so no date falls under
        // both.
        static const int dager[] = {0, 0, 0, 7, 30, 365, 365};
        static const char *const operator_[] = {"", "", "=", ">", ">", ">=", "<"};
        const QString d = idag.addDays(-dager[f.dato]).toString(QStringLiteral("yyyyMMdd"));
        const QString op = QLatin1String(operator_[f.dato]);
        if (SqlServerModus) {
            vilkar << QStringLiteral("format(NoDate, 'yyyymmdd') ") + op + QStringLiteral(" ?");
            verdier << d;
        } else {
            vilkar << QStringLiteral("val(format(NoDate, 'yyyymmdd')) ") + op + QStringLiteral(" ?");
            verdier << d.toLongLong();
        }
    }
    QString sql = QStringLiteral("Select NoInst, NoSerie, NoNumber, NoLicenseCode from rings");
    if (!vilkar.isEmpty())
        sql += QStringLiteral(" where ") + vilkar.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by NoInst, NoNumber");

    Beholdningsutvalg u;
    QList<Ringrad> runrader;
    db::Resultat q = cnRingdata.run(sql, verdier);
    while (q.next()) {
        const Beholdningsrad r{db::Tekst(q.value(0)), db::Tekst(q.value(1)), db::Tekst(q.value(2)),
                               db::Tekst(q.value(3))};
        u.rader.append(r);
        runrader.append({r.NoInst, r.NoSerie, r.NoNumber});
    }
    u.runs = Ringintervaller(runrader);
    return u;
}

QStringList Innehaverliste()
{
    QStringList liste{T(QStringLiteral("Ingen valgte"))};
    db::Recordset koder(cnRingdata, QStringLiteral("Select NoLicenseCode from rings group by NoLicenseCode"));
    for (; !koder.eof(); koder.MoveNext()) {
        const QString kode = koder.text(QStringLiteral("NoLicenseCode"));
        if (kode.trimmed().isEmpty())
            continue;
        const QString oppforing = Lisensoppforing(kode);
        // The query groups by code, but an entry begins with the holder's name, so its place can
        // only be found once the entry is built.
        liste.insert(SortertPlass(liste, oppforing), oppforing);
    }
    return liste;
}

QStringList Serieliste()
{
    QStringList liste{T(QStringLiteral("Ingen valgte"))};
    db::Recordset serier(
        cnRingdata,
        QStringLiteral("Select NoInst, NoSerie from rings group by NoInst, NoSerie order by NoInst, NoSerie"));
    for (; !serier.eof(); serier.MoveNext())
        liste << serier.text(QStringLiteral("NoInst")) + QLatin1Char(' ') + serier.text(QStringLiteral("NoSerie"));
    return liste;
}

}  // namespace tj
