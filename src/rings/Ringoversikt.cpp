#include "rings/Ringoversikt.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/db/Strom.h"

namespace tj {

void Beholdningsfilter::settInnehaver(const QString &oppforing)
{
    innehaver = oppforing == T(QStringLiteral("Ingen valgte")) ? QString() : KodeFraListetekst(oppforing);
}

void Beholdningsfilter::settSerie(const QString &oppforing)
{
    if (oppforing.trimmed().isEmpty() || OversettTilNorsk(oppforing, Spraak) == QLatin1String("Ingen valgte")) {
        inst.clear();
        serie.clear();
        return;
    }
    // The whole series from the fifth character: a series may have more than two letters.
    inst = oppforing.left(3).trimmed();
    serie = oppforing.mid(4);
}

namespace {

// The statement of the rows the filters select, with the columns asked for.
std::pair<QString, QVariantList> utvalgSql(const Beholdningsfilter &f, const QDate &idag, const QString &kolonner)
{
    QStringList vilkar;
    QVariantList verdier;
    if (!f.innehaver.isEmpty()) {
        vilkar << QStringLiteral("NoLicenseCode = ?");
        verdier << f.innehaver;
    }
    if (!f.inst.isEmpty() || !f.serie.isEmpty()) {
        vilkar << QStringLiteral("NoInst = ? and NoSerie = ?");
        verdier << f.inst << f.serie;
    }
    if (f.dato > 1 && f.dato <= 6) {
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
    QString sql = QStringLiteral("Select ") + kolonner + QStringLiteral(" from rings");
    if (!vilkar.isEmpty())
        sql += QStringLiteral(" where ") + vilkar.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by NoInst, NoNumber");
    return {sql, verdier};
}

}  // namespace

Beholdningsutvalg LesBeholdning(const Beholdningsfilter &f, const QDate &idag)
{
    // One pass over the three columns the runs need; no row is kept.
    const auto [sql, verdier] = utvalgSql(f, idag, QStringLiteral("NoInst, NoSerie, NoNumber"));
    Beholdningsutvalg u;
    Runbygger runs;
    for (db::Strom rs(cnRingdata, sql, verdier); rs.next(); ++u.antall)
        runs.legg(rs.text(0), rs.text(1), rs.text(2));
    u.runs = runs.ferdig();
    return u;
}

QList<Beholdningsrad> LesBeholdningsrader(const Beholdningsfilter &f, const QDate &idag)
{
    const auto [sql, verdier] = utvalgSql(f, idag, QStringLiteral("NoInst, NoSerie, NoNumber, NoLicenseCode"));
    QList<Beholdningsrad> rader;
    for (db::Strom rs(cnRingdata, sql, verdier); rs.next();)
        rader.append({rs.text(0), rs.text(1), rs.text(2), rs.text(3)});
    return rader;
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
