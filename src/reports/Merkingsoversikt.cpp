/*
 * Turns ringing counts into fixed-width text reports. LesTellinger reads a selection once into
 * counts per species, and two of the reports print these through blokk, one table at a time,
 * ending early with only a message when there are none. The group overview instead runs its own
 * statement and sorts the rows into earlier years, pullus and others. Species lines, sum lines,
 * headers and rules are lined up by hand-counted blanks, so a change to one width must be carried
 * through the others.
 */
#include "reports/Merkingsoversikt.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"

#include <algorithm>

namespace tj {

// One result row is added in up to three places, so the tables overlap and must not be summed
// together. A row with N = 4, P = 1, a group code and a null licence adds 4 pullus to alle and to
// that group, and nothing to lisenser.
Tellinger LesTellinger(const Utvalg &u)
{
    // Each group's and each licence's rows are those of the whole condition: the grouping
    // stands outside its brackets, so terms joined by "or" never reach another group's rows.
    db::Strom s = u.sporring(QStringLiteral("NOGroup, NOLicense, EUSpeciesP, iif(EUAgeP = '1', 1, 0) as P, "
                                            "count(*) as N"),
                             QStringLiteral(") group by NOGroup, NOLicense, EUSpeciesP, iif(EUAgeP = '1', 1, 0)"))
                      .strom(cnRingdata);
    const int g = s.kolonne(felt::Navn(felt::NOGroup)), l = s.kolonne(felt::Navn(felt::NOLicense)),
              a = s.kolonne(felt::Navn(felt::EUSpeciesP)), p = s.kolonne(QStringLiteral("P")),
              n = s.kolonne(QStringLiteral("N"));
    Tellinger t;
    while (s.next()) {
        const QString art = s.text(a);
        const qint64 antall = s.value(n).toLongLong();
        const bool pullus = s.value(p).toLongLong() != 0;
        const auto legg = [&](Artstellinger &m) {
            // The first row of a species creates its entry with both counts at 0. The species can
            // come back for another group, licence or age class, hence the addition.
            Artstelling &x = m[art];
            (pullus ? x.pullus : x.andre) += antall;
        };
        legg(t.alle);
        if (!s.value(g).isNull())
            legg(t.grupper[s.text(g)]);
        if (!s.value(l).isNull())
            legg(t.lisenser[s.text(l)]);
    }
    return t;
}

namespace {

bool norsk() { return Spraak == QLatin1String("NOR"); }
QString blanke(int n) { return QString(n, QLatin1Char(' ')); }
const QString Regel(45, QLatin1Char('-'));

// How a block writes its lines: the column header, the lead and widths of the sum line, the form
// of a number and whether a zero shows as "-".
struct Blokkoppsett {
    QString hode;
    QString sumLead;
    // Lead and first width must come to 31, where the pullus column of a species line ends (name
    // 26, number 5): "Totalt" and 19 blanks are 25, plus 6; with 20 blanks, plus 5.
    int forsteSumbredde;
    bool strekForNull;
    bool blankForanTall;  // a blank (the sign's place) before the digits
};

// The width is a minimum, as longer numbers are not cut. The extra blank therefore shows only when
// the digits fill the column: 1234 in width 5 looks the same either way, while 12345 becomes six
// characters and pushes the rest of the line right.
QString tall(const Blokkoppsett &o, qint64 v, int bredde)
{
    const QString t = QString::number(v);
    return (o.blankForanTall ? QLatin1Char(' ') + t : t).rightJustified(bredde);
}

// The cache is keyed by code alone, so it holds for one language only. Each report makes its own
// and passes it to all its tables, which saves repeated lookups of a species. The name is returned
// by value, since a later insert may move the hash's entries.
QString artsnavnAvKode(QHash<QString, QString> &navn, const QString &kode)
{
    auto it = navn.constFind(kode);
    if (it == navn.constEnd())
        it = navn.insert(kode, ArtsnavnFraEUNr(kode, Spraak));
    return *it;
}

// One table: the title, rule, header, rule, a line per species, rule, the sum line, rule.
void blokk(QStringList &ut, const Blokkoppsett &o, const QString &tittel, const Artstellinger &arter,
           QHash<QString, QString> &navn)
{
    // NullSomStrek gets a finished line, and only species and sum lines go through it, not the
    // title, header or rules.
    const auto merk = [&](const QString &l) { return o.strekForNull ? NullSomStrek(l) : l; };
    ut << tittel << Regel << o.hode << Regel;
    qint64 sp = 0, sa = 0, st = 0;
    // The map runs in code order, so the species stand by code and not by name.
    for (auto it = arter.constBegin(); it != arter.constEnd(); ++it) {
        const qint64 p = it->pullus, a = it->andre, t = p + a;
        sp += p;
        sa += a;
        st += t;
        ut << merk(Venstrefelt(artsnavnAvKode(navn, it.key()), 26) + tall(o, p, 5) + QStringLiteral("  ") +
                   tall(o, a, 5) + QStringLiteral("  ") + tall(o, t, 5));
    }
    ut << Regel;
    ut << merk(o.sumLead + tall(o, sp, o.forsteSumbredde) + QStringLiteral("  ") + tall(o, sa, 5) +
               QStringLiteral("  ") + tall(o, st, 5));
    ut << Regel;
}

QString hode(bool pa_norsk)
{
    return pa_norsk ? QStringLiteral("Art                      Pullus  Andre Totalt")
                    : QStringLiteral("Species                  Pullus  Other Total");
}

QString ingenMerkedata(const Utvalg &u)
{
    return T(QStringLiteral("Ingen registrerte merkedata for")) + QLatin1Char(' ') + u.beskrivelse;
}

}  // namespace

Tabellrapport LagMerkingsoversikt(const Utvalg &u)
{
    const Tellinger t = LesTellinger(u);
    Tabellrapport r;
    if (t.tom()) {
        r.melding = ingenMerkedata(u);
        return r;
    }
    QHash<QString, QString> navn;
    r.skriftstorrelse = 8;
    r.linjer << QStringLiteral("Utvalg: ") + u.beskrivelse << QStringLiteral(" ");
    const QString h = hode(norsk());
    blokk(r.linjer, {h, T(QStringLiteral("Totalt")) + blanke(19), 6, true, false},
          T(QStringLiteral("Alle registrert")) + QLatin1Char(':'), t.alle, navn);
    r.linjer << QString();
    r.overskrift = T(QStringLiteral("Merkingsoversikt")) + QLatin1Char(' ');
    r.linjer << QStringLiteral(" ");
    const QString gruppe = T(QStringLiteral("Merkingsgruppe:")) + QLatin1Char(' ');
    for (auto it = t.grupper.constBegin(); it != t.grupper.constEnd(); ++it) {
        blokk(r.linjer, {h, QStringLiteral("(Total") + blanke(19), 6, true, false}, gruppe + LisensTekst(it.key()), *it,
              navn);
        r.linjer << QString();
    }
    const QString ringmerker = T(QStringLiteral("Ringmerker")) + QStringLiteral(": ");
    for (auto it = t.lisenser.constBegin(); it != t.lisenser.constEnd(); ++it) {
        r.linjer << QString() << QString();
        blokk(r.linjer, {h, QStringLiteral("Total") + blanke(21), 5, true, false}, ringmerker + LisensTekst(it.key()),
              *it, navn);
    }
    return r;
}

Tabellrapport LagUtskriftAvMerkedata(const Utvalg &u)
{
    Tabellrapport r;
    // Refused before the database is read: the flags on the selection decide, not the rows it
    // would find.
    if (u.kontroller || u.gjenfunn) {
        r.melding = T(QStringLiteral("Velg kun søking i merkedata når du skal skrive ut merkelister."));
        return r;
    }
    const Tellinger t = LesTellinger(u);
    if (t.tom()) {
        r.melding = ingenMerkedata(u);
        return r;
    }
    QHash<QString, QString> navn;
    r.linjer << T(QStringLiteral("Utvalg:")) + QLatin1Char(' ') + u.beskrivelse << QStringLiteral(" ");
    const QString h = hode(true);
    for (auto it = t.grupper.constBegin(); it != t.grupper.constEnd(); ++it) {
        blokk(r.linjer, {h, QStringLiteral("Totalt") + blanke(19), 6, false, true}, LisensTekst(it.key()), *it, navn);
        r.linjer << QString();
        r.overskrift = QStringLiteral("Merkingsoversikt ");
    }
    for (auto it = t.lisenser.constBegin(); it != t.lisenser.constEnd(); ++it) {
        r.linjer << QString() << QString();
        blokk(r.linjer, {h, QStringLiteral("Totalt") + blanke(20), 5, false, true}, LisensTekst(it.key()), *it, navn);
    }
    return r;
}

Tabellrapport LagGruppeoversikt(const QStringList &arter, const QString &ar, const QString &gruppe)
{
    const qint64 aret = Kodeverdi(ar);
    struct Rad {
        qint64 for_ = 0, pullus = 0, fg = 0;
    };
    QVector<Rad> rader(arter.size());
    Rad andre;
    QHash<QString, int> radAv;
    // insert replaces an earlier entry, so walking from the end leaves the lowest index: for A, B,
    // A the code A points to row 0, and row 2 stays at zero instead of counting the same records
    // again.
    for (int i = arter.size() - 1; i >= 0; --i)
        radAv.insert(arter[i], i);  // the first row of a species that is given twice
    QStringList andreArter;
    db::Strom s(cnRingdata,
                QStringLiteral("Select EUSpeciesP, Year(EUDate) as Ar, iif(EUAgeP = '1', 1, 0) as P, count(*) as N "
                               "from RingingData where Val(EUMetalRi) <= 3 and Year(EUDate) <= ? and NOGroup = ? "
                               "group by EUSpeciesP, Year(EUDate), iif(EUAgeP = '1', 1, 0)"),
                {aret, gruppe});
    const int ka = s.kolonne(felt::Navn(felt::EUSpeciesP)), ky = s.kolonne(QStringLiteral("Ar")),
              kp = s.kolonne(QStringLiteral("P")), kn = s.kolonne(QStringLiteral("N"));
    while (s.next()) {
        const QString art = s.text(ka);
        const qint64 n = s.value(kn).toLongLong();
        Rad *rad;
        if (auto it = radAv.constFind(art); it != radAv.constEnd())
            rad = &rader[*it];
        else {
            rad = &andre;
            // A species can come back for another year or age class, so the list is checked before
            // adding; its size is the number shown after "Andre arter".
            if (!andreArter.contains(art))
                andreArter << art;
        }
        const qint64 y = s.value(ky).toLongLong();
        // The statement stops at the year, so what is not earlier belongs to the year itself. Age
        // matters only there: with year 2024, pullus of 2022 go to for_ and those of 2024 to
        // pullus.
        if (y < aret)
            rad->for_ += n;
        else if (s.value(kp).toLongLong() != 0)
            rad->pullus += n;
        else
            rad->fg += n;
    }
    Tabellrapport r;
    r.overskrift = QStringLiteral("Oversikt for ") + LisensTekst(gruppe) + QStringLiteral(" (") + ar +
                   QStringLiteral(" og tidligere)");
    r.skriftstorrelse = 10;
    r.linjer << T(QStringLiteral("Fordeling på alder for")) + QLatin1Char(' ') + ar + QLatin1Char(':')
             << QStringLiteral(" ");
    r.linjer << blanke(82) + ar;
    r.linjer << blanke(69) + QString(28, QLatin1Char('-'));
    r.linjer << (norsk() ? QStringLiteral("Art") + blanke(56) + QStringLiteral("< ") + ar +
                               QStringLiteral("    Pull.     FG.    Sum  Totalt")
                         : QStringLiteral("Species") + blanke(52) + QStringLiteral("< ") + ar +
                               QStringLiteral("    Pull.     FG.    Sum  Total"));
    const QString regel(97, QLatin1Char('-'));
    r.linjer << regel;
    Rad total;
    // Formatting a row also adds it to total. Each row must therefore pass through here exactly
    // once, and the sum line may be built only after the last of them, "Andre arter".
    const auto tallene = [&](const Rad &x) {
        const qint64 aaret = x.pullus + x.fg;
        total.for_ += x.for_;
        total.pullus += x.pullus;
        total.fg += x.fg;
        return QStringList{Hoyrefelt(x.for_, 6), Hoyrefelt(x.pullus, 6), Hoyrefelt(x.fg, 6), Hoyrefelt(aaret, 6),
                           Hoyrefelt(aaret + x.for_, 6)};
    };
    const auto linje = [&](const QString &navn, const Rad &x) {
        // 57 for the name and five times 2 + 6 make 97, the length of the rule. In the sum line
        // "Totalt" and 53 blanks are 59, which covers the name and the first gap.
        QString l = Venstrefelt(navn, 57);
        for (const QString &t : tallene(x))
            l += QStringLiteral("  ") + t;
        return l;
    };
    for (int i = 0; i < arter.size(); ++i)
        r.linjer << linje(ArtsnavnFraEUNr(arter[i], Spraak) + QStringLiteral(" (") +
                              ArtsnavnFraEUNr(arter[i], QStringLiteral("LAT")) + QLatin1Char(')'),
                          rader[i]);
    r.linjer << linje(T(QStringLiteral("Andre arter")) + QStringLiteral(" (") + QString::number(andreArter.size()) +
                          QLatin1Char(')'),
                      andre);
    r.linjer << regel;
    const qint64 aaret = total.pullus + total.fg;
    r.linjer << QStringLiteral("Totalt") + blanke(53) + Hoyrefelt(total.for_, 6) + QStringLiteral("  ") +
                    Hoyrefelt(total.pullus, 6) + QStringLiteral("  ") + Hoyrefelt(total.fg, 6) + QStringLiteral("  ") +
                    Hoyrefelt(aaret, 6) + QStringLiteral("  ") + Hoyrefelt(aaret + total.for_, 6);
    r.linjer << regel;
    return r;
}

}  // namespace tj
