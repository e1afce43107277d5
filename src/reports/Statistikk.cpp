/*
 * Counts the rows of a stream in tables of species against month, day, year, age or hour, and lays
 * each table out as lines of fixed-width text. Every report works alike: find the column
 * positions, read the stream once while filling an Artstabell, then write heading, species lines
 * and totals. Species appear in the order they are first met, so the sort order of the query
 * decides the order of the lines. The variants that take a selection run the query and pass the
 * stream on.
 */
#include "reports/Statistikk.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"

#include <limits>

namespace tj {

// Reads a number leniently: blanks are skipped, one leading sign is accepted and the first other
// character ends it. " 12 3x4" gives 123, and text without leading digits gives 0.
qint64 Kodeverdi(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == QLatin1Char(' '))
        ++i;
    bool minus = false;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+'))) {
        minus = tekst[i] == QLatin1Char('-');
        ++i;
    }
    qint64 v = 0;
    for (; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == QLatin1Char(' '))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Stops before the next digit could overflow; the value read so far is returned and the
        // remaining digits are ignored.
        if (v > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        v = v * 10 + (c.unicode() - '0');
    }
    return minus ? -v : v;
}

bool LesDato(const QString &lagret, int &ar, int &maned, int &dag)
{
    // The length test comes first so that the positions read below exist. Anything after the tenth
    // character, such as a time, is ignored.
    if (lagret.size() < 10 || lagret[4] != QLatin1Char('-') || lagret[7] != QLatin1Char('-'))
        return false;
    const auto tall = [&](int fra, int n, int &ut) {
        ut = 0;
        for (int i = fra; i < fra + n; ++i) {
            const QChar c = lagret[i];
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            ut = ut * 10 + (c.unicode() - '0');
        }
        return true;
    };
    // The parts are written straight to the caller's variables, so these may be partly filled when
    // the result is false and should not be used then.
    if (!tall(0, 4, ar) || !tall(5, 2, maned) || !tall(8, 2, dag))
        return false;
    // The day is compared with 31 whatever the month. This keeps month - 1 within 0 to 11 and day
    // - 1 within 0 to 30, the indexes the reports use.
    return maned >= 1 && maned <= 12 && dag >= 1 && dag <= 31;
}

void Artstabell::tell(qint64 art, int kolonne)
{
    // Widens every existing row so that all rows keep the same length. In a table of one column,
    // counting in column 2 makes three, and the older rows get zeros in the new places. The column
    // must not be negative.
    if (kolonne >= m_kolonner) {
        m_kolonner = kolonne + 1;
        for (auto &r : m_tall)
            r.resize(m_kolonner);
    }
    auto it = m_rad.constFind(art);
    int rad;
    // A new species gets the next free row, so m_arter and m_tall grow together and m_rad holds
    // the shared index.
    if (it == m_rad.constEnd()) {
        rad = m_arter.size();
        m_rad.insert(art, rad);
        m_arter << art;
        m_tall << QVector<qint64>(m_kolonner);
    } else
        rad = *it;
    ++m_tall[rad][kolonne];
}

// A column outside the row gives 0, but the row itself must exist.
qint64 Artstabell::antall(int rad, int kolonne) const { return m_tall[rad].value(kolonne); }

qint64 Artstabell::radsum(int rad) const
{
    qint64 s = 0;
    for (qint64 v : m_tall[rad])
        s += v;
    return s;
}

qint64 Artstabell::kolonnesum(int kolonne) const
{
    qint64 s = 0;
    for (const auto &r : m_tall)
        s += r.value(kolonne);
    return s;
}

qint64 Artstabell::totalsum() const
{
    qint64 s = 0;
    for (int r = 0; r < rader(); ++r)
        s += radsum(r);
    return s;
}

// The three containers must be emptied together, because the indexes in m_rad point into the other
// two. The number of columns is kept.
void Artstabell::tom()
{
    m_arter.clear();
    m_tall.clear();
    m_rad.clear();
}

// Always gives exactly the width asked for, by cutting long text and padding short text.
QString Venstrefelt(const QString &tekst, int bredde) { return tekst.left(bredde).leftJustified(bredde); }

// Pads but never cuts: 12345 in a field of 4 takes five places and pushes the rest of the line to
// the right.
QString Hoyrefelt(qint64 tall, int bredde) { return QString::number(tall).rightJustified(bredde); }

// Matches a zero right after a blank, so a padded 0 becomes a dash while 10 and 205 are left
// alone. It relies on numbers being written without leading zeros.
QString NullSomStrek(QString linje) { return linje.replace(QLatin1String(" 0"), QLatin1String(" -")); }

// Puts back the leading zeros lost when the code was read as a number: 990 is looked up as 00990.
QString Artsnavn(qint64 art) { return ArtsnavnFraEUNr(QStringLiteral("%1").arg(art, 5, 10, QLatin1Char('0')), Spraak); }

namespace {

bool norsk() { return Spraak == QLatin1String("NOR"); }

QString blanke(int n) { return QString(n, QLatin1Char(' ')); }
QString strek(int n) { return QString(n, QLatin1Char('-')); }

// One line of a period table: the lead (name field or total label), then each count in its field
// with `mellom` between two, `forSum` and the row total in its own field.
struct Periodeoppsett {
    int navnebredde;
    QString etterNavn;
    int feltbredde;
    QString mellom;
    QString forSum;
    int sumbredde;
};

QString periodelinje(const Periodeoppsett &o, const QString &lead, const QVector<qint64> &tall, qint64 sum)
{
    QString l = lead;
    for (int i = 0; i < tall.size(); ++i) {
        if (i > 0)
            l += o.mellom;
        l += Hoyrefelt(tall[i], o.feltbredde);
    }
    // The dashes are set on the joined line, where each padded field supplies the blank
    // NullSomStrek looks for. The lead is included, so a blank followed by 0 in a name would
    // change as well.
    return NullSomStrek(l + o.forSum + Hoyrefelt(sum, o.sumbredde));
}

// The species lines, the rule, the total line and the rule of a period table.
void artslinjer(QStringList &ut, const Artstabell &t, int kolonner, const Periodeoppsett &o, const QString &totalLead,
                const Periodeoppsett &ot, const QString &regel)
{
    for (int r = 0; r < t.rader(); ++r) {
        // Every column is printed, also those in which the species has no count, so that the lines
        // match the fixed heading.
        QVector<qint64> tall(kolonner);
        for (int k = 0; k < kolonner; ++k)
            tall[k] = t.antall(r, k);
        ut << periodelinje(o, Venstrefelt(Artsnavn(t.art(r)), o.navnebredde) + o.etterNavn, tall, t.radsum(r));
    }
    ut << regel;
    QVector<qint64> sum(kolonner);
    for (int k = 0; k < kolonner; ++k)
        sum[k] = t.kolonnesum(k);
    // The total line has its own layout, which lets the hour table space its grand total
    // differently from the species lines.
    ut << periodelinje(ot, totalLead, sum, t.totalsum());
    ut << regel;
}

struct Kolonner {
    int art, dato, alder, tid;
};

Kolonner kolonnerAv(const db::Strom &s)
{
    // All four columns are looked up for every report, although each query below selects two. A
    // report may therefore use just the positions of the columns its own query delivers.
    return {s.kolonne(felt::Navn(felt::EUSpeciesP)), s.kolonne(felt::Navn(felt::EUDate)),
            s.kolonne(felt::Navn(felt::EUAgeP)), s.kolonne(felt::Navn(felt::EUTime))};
}

// The widths add up to the rules. Months: 32 + 3 + 12 * 6 + 11 * 1 + 4 + 6 = 128. Days: 24 + 5 +
// 31 * 4 + 3 + 5 = 161. With the 25 columns of the hour table the day layout gives 137. A change
// here means changing headings and rules too.
const Periodeoppsett Manedsoppsett{32, QStringLiteral("   "), 6, QStringLiteral(" "), QStringLiteral("    "), 6};
const Periodeoppsett Dagsoppsett{24, QStringLiteral("     "), 4, QString(), QStringLiteral("   "), 5};

}  // namespace

Tabellrapport LagManedsfordeling(db::Strom &rader)
{
    const Kolonner k = kolonnerAv(rader);
    Artstabell t(12);
    int a, m, d;
    // Rows whose date cannot be read are left out of the table and of its totals.
    while (rader.next())
        if (LesDato(rader.text(k.dato), a, m, d))
            t.tell(Kodeverdi(rader.text(k.art)), m - 1);
    Tabellrapport r;
    r.overskrift = T(QStringLiteral("Månedsfordeling"));
    r.skriftstorrelse = 8;
    r.linjer << T(QStringLiteral("Fordeling på måneder:")) << QStringLiteral(" ");
    r.linjer << (norsk()
                     ? QStringLiteral("Art                                   Jan    Feb    Mar    Apr    Mai    Jun "
                                      "   Jul    Aug    Sep    Okt    Nov    Des    Totalt")
                     : QStringLiteral("Species                               Jan    Feb    Mar    Apr    May    Jun "
                                      "   Jul    Aug    Sep    Oct    Nov    Dec    Total"));
    r.linjer << strek(128);
    artslinjer(r.linjer, t, 12, Manedsoppsett, T(QStringLiteral("Totalt")) + blanke(29), Manedsoppsett, strek(128));
    return r;
}

Tabellrapport LagManedsfordeling(const Utvalg &u, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QStringLiteral("EUSpeciesP, EUDate"), rekkefolge).strom(cnRingdata);
    return LagManedsfordeling(s);
}

Tabellrapport LagDagsfordeling(db::Strom &rader)
{
    const Kolonner k = kolonnerAv(rader);
    // One table per month, filled in one pass: each keeps the order its species first occur in.
    QVector<Artstabell> maned(12, Artstabell(31));
    int a, m, d;
    while (rader.next())
        if (LesDato(rader.text(k.dato), a, m, d))
            maned[m - 1].tell(Kodeverdi(rader.text(k.art)), d - 1);
    static const char *const navn[12] = {"Januar", "Februar", "Mars",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Desember"};
    Tabellrapport r;
    r.overskrift = T(QStringLiteral("Dagsfordeling"));
    r.linjer << T(QStringLiteral("Dagsfordeling")) + QLatin1Char(':') << QStringLiteral(" ");
    const QString tittel = T(QStringLiteral("Måned")) + QStringLiteral(": ");
    const QString totalt = T(QStringLiteral("Totalt")) + blanke(23);
    for (int i = 0; i < 12; ++i) {
        // A month without ringings gets no heading or table at all.
        if (maned[i].totalsum() <= 0)
            continue;
        r.linjer << tittel + T(QString::fromUtf8(navn[i])) << QString();
        r.linjer << (norsk()
                         ? QStringLiteral("Art                             1   2   3   4   5   6   7   8   9  10  11 "
                                          " 12  13  14  15  16  17  18  19  20  21  22  23  24  25  26  27  28  29  30 "
                                          " 31  Totalt")
                         : QStringLiteral("Species                         1   2   3   4   5   6   7   8   9  10  11 "
                                          " 12  13  14  15  16  17  18  19  20  21  22  23  24  25  26  27  28  29  30 "
                                          " 31  Total"));
        r.linjer << strek(161);
        artslinjer(r.linjer, maned[i], 31, Dagsoppsett, totalt, Dagsoppsett, strek(161));
        r.linjer << QString();
    }
    return r;
}

Tabellrapport LagDagsfordeling(const Utvalg &u, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QStringLiteral("EUSpeciesP, EUDate"), rekkefolge).strom(cnRingdata);
    return LagDagsfordeling(s);
}

Tabellrapport LagArsfordeling(db::Strom &rader)
{
    const Kolonner k = kolonnerAv(rader);
    QVector<int> ar;
    QHash<int, int> kolonne;
    Artstabell t;
    int a, m, d;
    while (rader.next()) {
        if (!LesDato(rader.text(k.dato), a, m, d))
            continue;
        // Years get columns in the order they are first met, not sorted: rows from 2003 followed
        // by rows from 2001 give the columns 2003, 2001. The index must be taken from ar.size()
        // before the year is appended, so that heading and counts agree.
        auto it = kolonne.constFind(a);
        if (it == kolonne.constEnd()) {
            it = kolonne.insert(a, ar.size());
            ar << a;
        }
        t.tell(Kodeverdi(rader.text(k.art)), *it);
    }
    const int y = ar.size();
    Tabellrapport r;
    r.overskrift = T(QStringLiteral("Årsfordeling"));
    r.linjer << T(QStringLiteral("Årsfordeling")) + QLatin1Char(':') << QStringLiteral(" ");
    QString hode = norsk() ? QStringLiteral("Art") + blanke(35) : QStringLiteral("Species") + blanke(31);
    for (int aar : ar)
        hode += QString::number(aar) + blanke(3);
    r.linjer << hode + QStringLiteral("Total");
    // The name takes 32 + 4 characters, each year 6 + 1 and the sum 6, which makes 42 + 7 per
    // year: 63 for three years. The blank that ends each line is not covered by the rule.
    const QString regel = strek(42 + 7 * y);
    r.linjer << regel;
    // No dashes for zero here: every count shows.
    const auto linje = [&](QString l, const QVector<qint64> &tall, qint64 sum) {
        for (qint64 v : tall)
            l += Hoyrefelt(v, 6) + QLatin1Char(' ');
        return l + Hoyrefelt(sum, 6) + QLatin1Char(' ');
    };
    for (int i = 0; i < t.rader(); ++i) {
        QVector<qint64> tall(y);
        for (int j = 0; j < y; ++j)
            tall[j] = t.antall(i, j);
        r.linjer << linje(Venstrefelt(Artsnavn(t.art(i)), 32) + blanke(4), tall, t.radsum(i));
    }
    r.linjer << regel;
    QVector<qint64> sum(y);
    for (int j = 0; j < y; ++j)
        sum[j] = t.kolonnesum(j);
    r.linjer << linje(T(QStringLiteral("Totalt")) + blanke(31), sum, t.totalsum());
    r.linjer << regel;
    return r;
}

Tabellrapport LagArsfordeling(const Utvalg &u, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QStringLiteral("EUSpeciesP, EUDate"), rekkefolge).strom(cnRingdata);
    return LagArsfordeling(s);
}

namespace {

// Columns of the age table: 0 "Ukjent" ... 10 "5K+" (A), 11 "Eldre" (any other value).
int alderskolonne(const QString &alder)
{
    // An empty value and text of more than one character, such as "10", end up in column 11.
    if (alder.size() == 1) {
        const QChar c = alder[0];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return c.unicode() - '0';
        if (c == QLatin1Char('A'))
            return 10;
    }
    return 11;
}

// Columns of the hour table: 0-23, and 24 for "--" (no time, or no hour of the day).
int timekolonne(const QString &tid)
{
    // "07:30" and "0730" both give 7, as just the first two characters count. "24:00" falls
    // through to column 24 together with missing times.
    if (tid.size() >= 2 && tid[0].isDigit() && tid[1].isDigit()) {
        const int h = (tid[0].unicode() - '0') * 10 + (tid[1].unicode() - '0');
        if (h <= 23)
            return h;
    }
    return 24;
}

}  // namespace

Tabellrapport LagAldersfordeling(db::Strom &rader)
{
    const Kolonner k = kolonnerAv(rader);
    Artstabell t(12);
    // Every row is counted here, whatever its date, so the total can be higher than in the month
    // table for the same selection.
    while (rader.next())
        t.tell(Kodeverdi(rader.text(k.art)), alderskolonne(rader.text(k.alder)));
    Tabellrapport r;
    r.overskrift = QStringLiteral("Aldersfordeling");
    r.linjer << T(QStringLiteral("Fordeling på alder:")) << QStringLiteral(" ");
    r.linjer << (norsk()
                     ? QStringLiteral("Art                                Ukjent   Pull    1K+     1K    2K+     2K "
                                      "   3K+     3K    4K+     4K    5K+  Eldre    Totalt")
                     : QStringLiteral("Species                            Unknown  Pull    1C+     1C    2C+     2C "
                                      "   3C+     3C    4C+     4C    5C+  Older    Total"));
    r.linjer << strek(128);
    artslinjer(r.linjer, t, 12, Manedsoppsett, T(QStringLiteral("Totalt")) + blanke(29), Manedsoppsett, strek(128));
    return r;
}

Tabellrapport LagAldersfordeling(const Utvalg &u, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QStringLiteral("EUSpeciesP, EUAgeP"), rekkefolge).strom(cnRingdata);
    return LagAldersfordeling(s);
}

// The date is used as heading text alone; the rows are not filtered by it, so the caller must
// select those of the day. Without rows the report holds just its two heading lines.
Tabellrapport LagTimesfordeling(db::Strom &rader, const QString &dato)
{
    const Kolonner k = kolonnerAv(rader);
    Artstabell t(25);
    while (rader.next())
        t.tell(Kodeverdi(rader.text(k.art)), timekolonne(rader.text(k.tid)));
    Tabellrapport r;
    r.overskrift = QStringLiteral("Timesfordeling  ") + dato;
    r.linjer << QStringLiteral("Timesfordeling: ") + dato << QStringLiteral(" ");
    if (t.totalsum() > 0) {
        r.linjer << (norsk()
                         ? QStringLiteral("Art                             0   1   2   3   4   5   6   7   8   9  10 "
                                          " 11  12  13  14  15  16  17  18  19  20  21  22  23  --  Totalt")
                         : QStringLiteral("Species                         0   1   2   3   4   5   6   7   8   9  10 "
                                          " 11  12  13  14  15  16  17  18  19  20  21  22  23  --  Total"));
        r.linjer << strek(137);
        // The grand total of the hour table has four blanks and four places.
        Periodeoppsett total = Dagsoppsett;
        // Four blanks and four places fill the same eight characters as the three and five of the
        // species lines, so the right edge is unchanged.
        total.forSum = blanke(4);
        total.sumbredde = 4;
        // "Total" and 24 blanks make 29 characters, the same as the name field of 24 and its gap
        // of 5.
        artslinjer(r.linjer, t, 25, Dagsoppsett, QStringLiteral("Total") + blanke(24), total, strek(137));
        r.linjer << QString();
    }
    return r;
}

Tabellrapport LagTimesfordeling(const Utvalg &u, const QString &dato, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QStringLiteral("EUSpeciesP, EUTime"), rekkefolge).strom(cnRingdata);
    return LagTimesfordeling(s, dato);
}

}  // namespace tj
