/*
 * Builds a fixed-width catch report as a list of text lines. LagFangstStatistikk turns the period
 * text into two moments, reads the openings and records of the locality into memory, and prints a
 * block for the whole locality and then one for each place that has records, all from the same
 * lists. Moments are compared as whole seconds on a day count, so period, openings and records
 * must use the same formula. The open minutes have to be summed before the first block, which ends
 * the report when they are zero.
 */
#include "station/Fangststatistikk.h"

#include "common/DatoTid.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "platform/db/Strom.h"
#include "station/Stasjonsdata.h"

#include <QHash>
#include <QMap>
#include <array>
#include <cmath>

namespace tj {

namespace {

constexpr int Kolonner = 10;
using Telling = std::array<qint64, Kolonner>;
// Stored order 0 "0", 1 "2" (1K+), 2 "3" (1K) … 9 the rest; printed Ukjent, 1K, 1K+, 2K, 2K+ …
constexpr std::array<int, Kolonner> Utskriftsrekkefolge{0, 2, 1, 4, 3, 6, 5, 8, 7, 9};

const QString Strek(126, QLatin1Char('-'));
const QString Kolonnetekst = QStringLiteral(
    "Art                         Ukjent    1K     1K+      2K     2K+     3K      3K+      4K     4K+     >=5K   Totalt"
    "   Ind./time");

// Drops the milliseconds, so that a period end taken from the clock compares equal to a stored
// moment in the same second.
QDateTime tilSekund(const QDateTime &t)
{
    QDateTime s = t;
    s.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return s;
}

// Moments as seconds on a plain day count: comparing and subtracting them needs no time zone.
qint64 sekunder(const QDateTime &t)
{
    return t.date().toJulianDay() * 86400 + t.time().hour() * 3600 + t.time().minute() * 60 + t.time().second();
}

// Each moment is cut to its minute before subtracting: 10:00:59 to 10:01:00 gives 1, while
// 10:00:00 to 10:00:59 gives 0.
qint64 minutter(qint64 x, qint64 y) { return std::llabs(x / 60 - y / 60); }

// S and E bound the period, A and L the opening; the first matching case wins and the rest have no
// overlap. With a period from 08:00 to 12:00, an opening from 07:00 to 09:30 meets the third case
// and counts from S to L, 90 minutes.
qint64 apneMinutter(qint64 S, qint64 E, qint64 A, qint64 L)
{
    if (S <= A && L <= E)
        return minutter(A, L);
    if (S <= A && A <= E && L > E)
        return minutter(A, E);
    if (A < S && S <= L && L <= E)
        return minutter(S, L);
    if (A <= S && L >= E)
        return minutter(S, E);
    return 0;
}

// Callers must set ok to true first and make sure the text is long enough, as at() is not guarded
// here. ok is only ever lowered, so one flag can cover several calls; the number means nothing
// once it is false.
int siffer(const QString &s, int fra, int antall, bool &ok)
{
    int n = 0;
    for (int i = fra; i < fra + antall; ++i) {
        const QChar c = s.at(i);
        ok = ok && c.isDigit();
        n = n * 10 + c.digitValue();
    }
    return n;
}

// A stored time ("YYYY-MM-DD HH:MM:SS") read without a date-time parse; other forms through
// the common reader. Nothing for no time.
std::optional<qint64> lagretSekund(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Position 10, between date and time, is not tested, and text after the 19th character is
        // ignored.
        if (s.size() >= 19 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-') &&
            s.at(13) == QLatin1Char(':') && s.at(16) == QLatin1Char(':')) {
            bool ok = true;
            const QDate d(siffer(s, 0, 4, ok), siffer(s, 5, 2, ok), siffer(s, 8, 2, ok));
            const int t = siffer(s, 11, 2, ok), m = siffer(s, 14, 2, ok), sek = siffer(s, 17, 2, ok);
            // Values out of range do not give nothing at once; they fall through to LesLagretTid
            // below.
            if (ok && d.isValid() && t < 24 && m < 60 && sek < 60)
                return d.toJulianDay() * 86400 + t * 3600 + m * 60 + sek;
        }
    }
    const QDateTime t = LesLagretTid(v);
    if (!t.isValid())
        return std::nullopt;
    return sekunder(t);
}

// Only spaces at the end are removed; leading ones stay part of the name.
QString utenHale(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// verdi is written before the limit is tested, so use it only when the result is true: "24" with a
// limit of 23 leaves 24 in it and returns false.
bool toSiffer(const QString &s, int pos, int hoyst, int &verdi)
{
    if (pos + 2 > s.size() || !s.at(pos).isDigit() || !s.at(pos + 1).isDigit())
        return false;
    verdi = s.mid(pos, 2).toInt();
    return verdi <= hoyst;
}

struct Post {
    QString art;
    int kolonne = 0;
    QString plass;  // NOCatchingsite without trailing blanks
};

// An empty lukket means still open; the reader drops openings whose closing time cannot be read,
// so they never look open.
struct Apning {
    QString plass;
    qint64 apnet = 0;
    std::optional<qint64> lukket;
};

// Species in the order of their EURING number.
bool artFor(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const qint64 x = a.trimmed().toLongLong(&okA), y = b.trimmed().toLongLong(&okB);
    // Codes that are not numbers come after all numbers. Equal numbers written differently, such
    // as "010" and "10", are ordered by their text, which keeps the order consistent for
    // std::sort.
    if (okA && okB && x != y)
        return x < y;
    if (okA != okB)
        return okA;
    return a < b;
}

QString tall(qint64 n, int bredde) { return QStringLiteral("%1").arg(n, bredde); }

}  // namespace

// Each factor is widened before it is multiplied, since 5000 years is 2628000000 minutes, more
// than a 32-bit int holds. One day, 2 hours and 5 minutes give 1440 + 120 + 5 = 1565.
qint64 MinutterAvValg(int min, int timer, int dager, int maneder, int ar)
{
    return qint64(min) + qint64(timer) * 60 + qint64(dager) * 1440 + qint64(maneder) * 43200 + qint64(ar) * 525600;
}

std::optional<Fangstperiode> PeriodeAvTekst(const QString &tekst, const QDateTime &naa)
{
    const QDateTime n = tilSekund(naa);
    if (tekst.size() > 2 && tekst.at(2) == QLatin1Char('.')) {
        const QDate d = QDate::fromString(tekst.left(10), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            return std::nullopt;
        // The day starts at midnight, so birds timed "----" or "0000" count.
        const QDateTime start(d, QTime(0, 0, 0));
        const QDateTime slutt = d == n.date() ? n : QDateTime(d, QTime(23, 59, 59));
        return Fangstperiode{start, slutt};
    }
    // Text that is no number reads as 0, giving a period that starts and ends at the same moment;
    // a fraction of a minute is cut off.
    const qint64 m = static_cast<qint64>(tekst.trimmed().toDouble());
    return Fangstperiode{n.addSecs(-60 * m), n};
}

qint64 ApneMinutter(const Fangstperiode &p, const QDateTime &apnet, const std::optional<QDateTime> &lukket,
                    const QDateTime &naa)
{
    if (!apnet.isValid())
        return 0;
    return apneMinutter(sekunder(p.start), sekunder(p.slutt), sekunder(apnet), sekunder(lukket ? *lukket : naa));
}

namespace {

// Gives seconds after midnight: "1230" is 12 * 3600 + 30 * 60 = 45000 and "12--" is 43200. A bad
// minute discards the hour too, so "1275" gives 0.
int klokkeslett(const QString &euTime)
{
    int t = 0, m = 0;
    if (euTime.size() == 4 && toSiffer(euTime, 0, 23, t)) {
        if (euTime.mid(2) == QLatin1String("--"))
            return t * 3600;
        if (toSiffer(euTime, 2, 59, m))
            return t * 3600 + m * 60;
    }
    return 0;
}

}  // namespace

QDateTime Registreringstidspunkt(const QDate &dato, const QString &euTime)
{
    return QDateTime(dato, QTime::fromMSecsSinceStartOfDay(klokkeslett(euTime) * 1000));
}

int Alderskolonne(const QString &euAge)
{
    if (euAge == QLatin1String("0"))
        return 0;
    // Subtracting '1' maps "2" to column 1 and "9" to column 8; longer codes such as "10" go to
    // the last column.
    if (euAge.size() == 1 && euAge.at(0) >= QLatin1Char('2') && euAge.at(0) <= QLatin1Char('9'))
        return euAge.at(0).unicode() - '1';
    return Kolonner - 1;
}

QString Fangstrate(double verdi, const QString &desimaltegn)
{
    // Rounds once to whole thousandths and then works on integers. 1.05 becomes 1050, split into
    // "1" and "050"; the zero padding keeps it from reading as 1.5, and trimming leaves "1.05". A
    // value of 0.0004 rounds to "0" with no separator.
    const qint64 tusendeler = std::llround(verdi * 1000.0);
    QString s = QString::number(tusendeler / 1000);
    QString brok = QStringLiteral("%1").arg(tusendeler % 1000, 3, 10, QLatin1Char('0'));
    while (brok.endsWith(QLatin1Char('0')))
        brok.chop(1);
    if (!brok.isEmpty())
        s += desimaltegn + brok;
    return s;
}

Fangstrapport LagFangstStatistikk(const QString &periodetekst, int stasjon, const QString &lokalitetslinje,
                                  const QDateTime &naa, const QString &sprak, const QString &desimaltegn)
{
    Fangstrapport r;
    r.overskrift = QStringLiteral("Merkingsoversikt for ") + lokalitetslinje;
    const auto periode = PeriodeAvTekst(periodetekst, naa);
    if (!periode) {
        r.melding = T(QStringLiteral("Ulovlig dato"));
        return r;
    }
    // The blocks in name order, the same on both backends.
    QStringList plasser = Fangstplassnavn(stasjon);
    NorskSorter(plasser);
    if (plasser.isEmpty())
        return r;
    // Takes the 15 characters that begin 22 from the end of the line; they are the key for both
    // record queries, so the end of that line must keep its fixed layout.
    const QString koordinater = lokalitetslinje.right(22).left(15);

    QList<Apning> apninger;
    for (db::Strom s(cnStasjoner,
                     QStringLiteral("Select Fangstplass, Åpnet, Lukket from Fangstperioder where Fangstlokalitet = ?"),
                     {stasjon});
         s.next();) {
        const auto apnet = lagretSekund(s.value(1));
        if (!apnet)
            continue;
        const QVariant lukket = s.value(2);
        Apning a{s.text(0), *apnet, std::nullopt};
        if (!lukket.isNull() && !db::Tekst(lukket).trimmed().isEmpty()) {
            a.lukket = lagretSekund(lukket);
            if (!a.lukket)
                continue;
        }
        apninger << a;
    }

    // Which blocks have any record at the locality, whatever its date.
    QHash<QString, qint64> iAlt;
    qint64 alle = 0;
    for (db::Strom s(cnRingdata,
                     QStringLiteral("Select NOCatchingsite, count(*) from RingingData where EUCoordinates = ? "
                                    "group by NOCatchingsite"),
                     {koordinater});
         s.next();) {
        const qint64 n = s.value(1).toLongLong();
        // Added rather than assigned, because groups whose names differ only in trailing blanks
        // meet under one key.
        iAlt[utenHale(s.text(0))] += n;
        alle += n;
    }

    QList<Post> poster;
    const QDateTime S = tilSekund(periode->start), E = tilSekund(periode->slutt);
    const qint64 s0 = sekunder(S), e0 = sekunder(E);
    // The query narrows by date only, with an open upper bound at the next day so that a date
    // stored with a time part still matches on the last day. The exact limits are applied below,
    // once EUTime has been added.
    for (db::Strom s(cnRingdata,
                     QStringLiteral("Select EUSpeciesP, EUAgeP, NOCatchingsite, EUDate, EUTime from RingingData "
                                    "where EUCoordinates = ? and EUDate >= ? and EUDate < ?"),
                     {koordinater, S.date().toString(Qt::ISODate), E.date().addDays(1).toString(Qt::ISODate)});
         s.next();) {
        const QString dato = s.text(3);
        bool ok = dato.size() >= 10 && dato.at(4) == QLatin1Char('-') && dato.at(7) == QLatin1Char('-');
        const QDate d = ok ? QDate(siffer(dato, 0, 4, ok), siffer(dato, 5, 2, ok), siffer(dato, 8, 2, ok)) : QDate();
        if (!ok || !d.isValid())
            continue;
        const qint64 t = d.toJulianDay() * 86400 + klokkeslett(s.text(4));
        if (t < s0 || t > e0)
            continue;
        poster << Post{s.text(0), Alderskolonne(s.text(1)), utenHale(s.text(2))};
    }

    QHash<QString, QString> navn;
    // Names are looked up once per species for the whole report and cut to the 26 characters of
    // the first column.
    auto artsnavn = [&](const QString &art) {
        auto it = navn.find(art);
        if (it == navn.end())
            it = navn.insert(art, ArtsnavnFraEUNr(art, sprak).left(26));
        return *it;
    };

    // Each opening's minutes once; a block sums those of its place.
    const qint64 n0 = sekunder(tilSekund(naa));
    QHash<QString, qint64> plassMinutter;
    qint64 alleMinutter = 0;
    for (const Apning &a : apninger) {
        // An opening without a closing time runs to naa. The minutes of all places are added up,
        // so two nets open during the same hour give the locality 120 minutes, not 60.
        const qint64 m = apneMinutter(s0, e0, a.apnet, a.lukket.value_or(n0));
        plassMinutter[a.plass] += m;
        alleMinutter += m;
    }
    const QString apenFra = Tidsstempel(S), apenTil = Tidsstempel(E);
    // Block 0 is the whole locality; block n is the place at index n - 1.
    for (int blokk = 0; blokk <= plasser.size(); ++blokk) {
        const QString plass = blokk == 0 ? QString() : plasser.at(blokk - 1);
        const QString trimmet = plass.trimmed();
        const qint64 M = blokk == 0 ? alleMinutter : plassMinutter.value(plass);
        if (blokk == 0 && M == 0) {
            r.melding = T(QStringLiteral("Fangstredskapene har ikke vært åpne i løpet av den angitte perioden."));
            r.linjer.clear();
            return r;
        }
        // Tests records of any date, so a place with birds only outside the period still gets its
        // block, with a total of 0.
        if (blokk == 0 ? alle == 0 : iAlt.value(trimmet) == 0)
            continue;

        QMap<QString, Telling> telling;
        for (const Post &p : poster)
            if (blokk == 0 || p.plass == trimmet) {
                auto it = telling.find(p.art);
                if (it == telling.end())
                    it = telling.insert(p.art, Telling{});
                ++(*it)[p.kolonne];
            }
        QStringList arter = telling.keys();
        std::sort(arter.begin(), arter.end(), artFor);

        const double areal = blokk == 0 ? 0.0 : HentNettareal(stasjon, plass);
        auto rate = [&](qint64 n) -> QString {
            if (M <= 0)
                return {};
            // Birds per open hour, then per square metre where an area is known: 30 birds in 120
            // minutes is 15, and with 30 square metres of net 0.5. The locality block has area 0
            // and is not divided.
            double v = double(n) / double(M) * 60.0;
            if (areal > 0)
                v /= areal;
            return Fangstrate(v, desimaltegn);
        };

        r.linjer << (blokk == 0 ? QStringLiteral("Fangstlokalitet: ") + lokalitetslinje
                                : QStringLiteral("Fangstplass: ") + plass);
        r.linjer << QStringLiteral(" ");
        r.linjer << QStringLiteral("Totalt åpen i ") + MinutterSomTekst(float(M)) + QStringLiteral(" i perioden ") +
                        apenFra + QStringLiteral(" - ") + apenTil;
        r.linjer << QStringLiteral(" ") << Strek;
        r.linjer << Kolonnetekst + (areal > 0 ? QStringLiteral("/m*m") : QString());
        r.linjer << Strek;
        Telling sum{};
        for (const QString &art : arter) {
            const Telling &t = telling.value(art);
            QString l = artsnavn(art).leftJustified(26, QLatin1Char(' '));
            qint64 rad = 0;
            for (int i = 0; i < Kolonner; ++i) {
                // Turns the printed position into the stored one: position 1, headed 1K, takes
                // index 2, where age code "3" is counted. The total row must use the same mapping.
                const int k = Utskriftsrekkefolge[i];
                l += (i ? QStringLiteral("  ") : QString()) + tall(t[k], 6);
                rad += t[k];
                sum[k] += t[k];
            }
            r.linjer << l + QStringLiteral("   ") + tall(rad, 6) + QString(8, QLatin1Char(' ')) + rate(rad);
        }
        r.linjer << Strek;
        // 27 characters and a first number of width 5 fill the same 32 positions as the 26 and 6
        // of the species rows, so the columns line up.
        QString l = QStringLiteral("Totalt").leftJustified(27, QLatin1Char(' '));
        qint64 total = 0;
        for (int i = 0; i < Kolonner; ++i) {
            const int k = Utskriftsrekkefolge[i];
            l += i ? QStringLiteral("  ") + tall(sum[k], 6) : tall(sum[k], 5);
            total += sum[k];
        }
        l += QStringLiteral("   ") + tall(total, 6) + QString(8, QLatin1Char(' '));
        if (total > 0)
            l += rate(total);
        r.linjer << l << Strek << QString();
    }
    return r;
}

}  // namespace tj
