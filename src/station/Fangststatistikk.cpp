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

QDateTime tilSekund(const QDateTime &t)
{
    QDateTime s = t;
    s.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return s;
}

QDateTime tilMinutt(const QDateTime &t)
{
    QDateTime s = t;
    s.setTime(QTime(t.time().hour(), t.time().minute()));
    return s;
}

qint64 minutter(const QDateTime &x, const QDateTime &y) { return std::llabs(tilMinutt(x).secsTo(tilMinutt(y)) / 60); }

QString utenHale(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QDate lagretDato(const QString &s) { return QDate::fromString(s.left(10), Qt::ISODate); }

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
    QDateTime tid;
};

struct Apning {
    QString plass;
    QDateTime apnet;
    std::optional<QDateTime> lukket;
};

// Species in the order of their EURING number.
bool artFor(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const qint64 x = a.trimmed().toLongLong(&okA), y = b.trimmed().toLongLong(&okB);
    if (okA && okB && x != y)
        return x < y;
    if (okA != okB)
        return okA;
    return a < b;
}

QString tall(qint64 n, int bredde) { return QStringLiteral("%1").arg(n, bredde); }

}  // namespace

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
    const qint64 m = static_cast<qint64>(tekst.trimmed().toDouble());
    return Fangstperiode{n.addSecs(-60 * m), n};
}

qint64 ApneMinutter(const Fangstperiode &p, const QDateTime &apnet, const std::optional<QDateTime> &lukket,
                    const QDateTime &naa)
{
    if (!apnet.isValid())
        return 0;
    const QDateTime S = tilSekund(p.start), E = tilSekund(p.slutt), A = tilSekund(apnet);
    const QDateTime L = tilSekund(lukket ? *lukket : naa);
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

QDateTime Registreringstidspunkt(const QDate &dato, const QString &euTime)
{
    int t = 0, m = 0;
    if (euTime.size() == 4 && toSiffer(euTime, 0, 23, t)) {
        if (euTime.mid(2) == QLatin1String("--"))
            return QDateTime(dato, QTime(t, 0));
        if (toSiffer(euTime, 2, 59, m))
            return QDateTime(dato, QTime(t, m));
    }
    return QDateTime(dato, QTime(0, 0));
}

int Alderskolonne(const QString &euAge)
{
    if (euAge == QLatin1String("0"))
        return 0;
    if (euAge.size() == 1 && euAge.at(0) >= QLatin1Char('2') && euAge.at(0) <= QLatin1Char('9'))
        return euAge.at(0).unicode() - '1';
    return Kolonner - 1;
}

QString Fangstrate(double verdi, const QString &desimaltegn)
{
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
    const QString koordinater = lokalitetslinje.right(22).left(15);

    QList<Apning> apninger;
    for (db::Strom s(cnStasjoner,
                     QStringLiteral("Select Fangstplass, Åpnet, Lukket from Fangstperioder where Fangstlokalitet = ?"),
                     {stasjon});
         s.next();) {
        const QVariant lukket = s.value(2);
        Apning a{s.text(0), LesLagretTid(s.value(1)), std::nullopt};
        if (!lukket.isNull() && !db::Tekst(lukket).trimmed().isEmpty()) {
            a.lukket = LesLagretTid(lukket);
            if (!a.lukket->isValid())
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
        iAlt[utenHale(s.text(0))] += n;
        alle += n;
    }

    QList<Post> poster;
    const QDateTime S = tilSekund(periode->start), E = tilSekund(periode->slutt);
    for (db::Strom s(cnRingdata,
                     QStringLiteral("Select EUSpeciesP, EUAgeP, NOCatchingsite, EUDate, EUTime from RingingData "
                                    "where EUCoordinates = ? and EUDate >= ? and EUDate < ?"),
                     {koordinater, S.date().toString(Qt::ISODate), E.date().addDays(1).toString(Qt::ISODate)});
         s.next();) {
        const QDate d = lagretDato(s.text(3));
        if (!d.isValid())
            continue;
        const QDateTime t = Registreringstidspunkt(d, s.text(4));
        if (t < S || t > E)
            continue;
        poster << Post{s.text(0), Alderskolonne(s.text(1)), utenHale(s.text(2)), t};
    }

    QHash<QString, QString> navn;
    auto artsnavn = [&](const QString &art) {
        auto it = navn.find(art);
        if (it == navn.end())
            it = navn.insert(art, ArtsnavnFraEUNr(art, sprak).left(26));
        return *it;
    };

    const QString apenFra = Tidsstempel(S), apenTil = Tidsstempel(E);
    for (int blokk = 0; blokk <= plasser.size(); ++blokk) {
        const QString plass = blokk == 0 ? QString() : plasser.at(blokk - 1);
        const QString trimmet = plass.trimmed();
        qint64 M = 0;
        for (const Apning &a : apninger)
            if (blokk == 0 || a.plass == plass)
                M += ApneMinutter(*periode, a.apnet, a.lukket, naa);
        if (blokk == 0 && M == 0) {
            r.melding = T(QStringLiteral("Fangstredskapene har ikke vært åpne i løpet av den angitte perioden."));
            r.linjer.clear();
            return r;
        }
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
                const int k = Utskriftsrekkefolge[i];
                l += (i ? QStringLiteral("  ") : QString()) + tall(t[k], 6);
                rad += t[k];
                sum[k] += t[k];
            }
            r.linjer << l + QStringLiteral("   ") + tall(rad, 6) + QString(8, QLatin1Char(' ')) + rate(rad);
        }
        r.linjer << Strek;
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
