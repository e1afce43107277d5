#include "rings/Ringbeholdning.h"

#include "common/Globals.h"
#include "platform/db/Connection.h"

#include <QDate>

#include <limits>

namespace tj {

db::Recordset rsRingbeholdning;
QString RingbeholdningSQL;
QVariantList RingbeholdningParametre;

namespace {


// A ring as the lists show it: the series (left out for rings without letters), the leading
// zeros of the number part and the number.
QString visRing(const QString &serie, const QString &tall)
{
    return (baresiffer(serie) ? QString() : serie) + LedendeNuller(tall) + QString::number(TallVerdi(tall));
}

constexpr qint64 StorsteTall = std::numeric_limits<qint64>::max();

// Statements with many rows bind at most this many rows each.
constexpr int Radbunt = 200;

// Runs `sql` with " (?, ?, ...)" of the keys appended, in bundles; returns the rows changed.
int utforForNokler(const QString &sql, const QVariantList &forst, const QList<qint64> &nokler)
{
    int endret = 0;
    for (qsizetype i = 0; i < nokler.size(); i += Radbunt) {
        const qsizetype n = std::min<qsizetype>(Radbunt, nokler.size() - i);
        QStringList merker;
        QVariantList verdier = forst;
        for (qsizetype j = 0; j < n; ++j) {
            merker << QStringLiteral("?");
            verdier << nokler[i + j];
        }
        endret += cnRingdata.Execute(sql + QStringLiteral(" (") + merker.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                     verdier);
    }
    return endret;
}

}  // namespace

QString AlleRingerSQL() { return QStringLiteral("Select * from rings order by noInst, NoNumber"); }

void ApneRingbeholdning() { rsRingbeholdning.Open(cnRingdata, RingbeholdningSQL, RingbeholdningParametre); }

Ringserielinje DelRingserielinje(const QString &linje)
{
    Ringserielinje d;
    d.inst = linje.left(3);
    const qsizetype p = linje.indexOf(QLatin1Char('-'), 3);
    if (p < 6)
        return d;
    d.skille = int(p);
    d.forste = linje.mid(4, p - 5);
    d.siste = linje.mid(p + 2);
    return d;
}

qint64 Ringtall(const QString &ring, bool *ok)
{
    const QString tall = TallFraRingnummer(ring);
    const bool gyldig = baresiffer(tall);
    bool lest = false;
    const qint64 v = gyldig ? TallVerdi(tall, &lest) : 0;
    if (ok)
        *ok = gyldig && lest;
    return v;
}

int ForslagAntall(const QString &forsteRing)
{
    const qint64 v = TallVerdi(forsteRing.right(2));
    return int(v > 0 && v < 51 ? 51 - v : 101 - v);
}

QString ForeslaSisteRing(const QString &forsteRing, int antall)
{
    const QString ring = forsteRing.trimmed().toUpper();
    const QString tall = TallFraRingnummer(ring);
    bool ok = false;
    const qint64 forste = Ringtall(ring, &ok);
    // A number so large that the last ring would not fit gets no proposal.
    if (!ok || (antall > 0 && forste > StorsteTall - (antall - 1)))
        return {};
    QString siste = QString::number(forste + (qint64(antall) - 1));
    // The proposal always ends a block of 50 (..01-..50, ..51-..00).
    const int hale = siste.right(2).toInt();
    if (hale != 50 && hale != 0)
        siste = siste.left(std::max<qsizetype>(0, siste.size() - 2)) +
                (hale > 50 ? QStringLiteral("50") : QStringLiteral("00"));
    siste = siste.rightJustified(tall.size(), QLatin1Char('0'));
    if (ring.size() >= 2 && siffer(ring[0]) && siffer(ring[1]))
        return siste;
    return SerieFraRingnummer(ring) + siste;
}

QString SjekkNySerie(const QString &t1, const QString &t2)
{
    const auto begge = [&](const auto &f) { return f(t1) || f(t2); };
    if (begge([](const QString &t) { return t.size() < 4; }))
        return QStringLiteral("Et ringnummer må bestå av minst fire tegn");
    if (begge([](const QString &t) { return t.contains(QLatin1Char('.')); }))
        return QStringLiteral("Ikke lov med punktum i ringnummeret.");
    if (begge([](const QString &t) { return t.contains(QLatin1Char(',')); }))
        return QStringLiteral("Ikke lov med komma i ringnummeret.");
    if (begge([](const QString &t) { return t.contains(QLatin1Char('+')) || t.contains(QLatin1Char('-')); }))
        return QStringLiteral("Ikke lov med + eller minus i ringnummeret. (8'ere skrives uten + eller -)");
    if (begge([](const QString &t) { return t.contains(QLatin1Char(' ')); }))
        return QStringLiteral("Ikke lov med mellomrom i ringnummeret.");
    if (begge([](const QString &t) { return t.size() > 10; }))
        return QStringLiteral("Et ringnummer kan maksimum bestå av 10 tegn");
    // A ring without a number part (ABCD) gives no numbers to count between.
    bool ok1 = false, ok2 = false;
    const qint64 a = Ringtall(t1, &ok1);
    const qint64 b = Ringtall(t2, &ok2);
    if (!ok1 || !ok2 || b < a)
        return QStringLiteral("Ulovlige ringnummer oppgitt");
    if (SerieFraRingnummer(t1) != SerieFraRingnummer(t2))
        return QStringLiteral("Det er ikke angitt samme ringserie på første og siste ring");
    if (b - a + 1 > MaksRingerISerie)
        return QStringLiteral("Du kan ikke legge inn flere enn 10 000 ringer i samme operasjon");
    return {};
}

QStringList RingerISerie(const QString &forsteRing, const QString &sisteRing)
{
    const QString forste = forsteRing.trimmed().toUpper();
    const QString serie = SerieFraRingnummer(forste);
    const qsizetype bredde = TallFraRingnummer(forste).size();
    const qint64 a = Ringtall(forste);
    const qint64 b = Ringtall(sisteRing);
    const QString foran = baresiffer(serie) ? QString() : serie;
    QStringList ringer;
    for (qint64 x = a; x <= b; ++x) {
        ringer << foran + QString::number(x).rightJustified(bredde, QLatin1Char('0'));
        if (x == StorsteTall)
            break;
    }
    return ringer;
}

QStringList Ringliste(const QList<Beholdningsrad> &rader, const Metallfunksjon &metall, const QString &totaltekst,
                      QStringList *nokkelUt, QList<qint64> *antallUt)
{
    QStringList linjer;
    if (rader.isEmpty())
        return linjer;
    QStringList nokler;
    QList<qint64> antall;
    struct Run {
        QString inst, serie, forsteTall, sisteTall, metall;
    } run;
    const auto start = [&](const Beholdningsrad &r) {
        run.inst = r.NoInst;
        run.serie = SerieFraEURINGNummer(r.NoNumber);
        run.forsteTall = run.sisteTall = TallFraEURINGNummer(r.NoNumber);
        run.metall = metall(r.NoInst, FjernPunktum(r.NoNumber));
    };
    const auto skriv = [&] {
        const qint64 n = TallVerdi(run.sisteTall) - TallVerdi(run.forsteTall) + 1;
        linjer << run.inst + QLatin1Char(' ') + visRing(run.serie, run.forsteTall) + QStringLiteral(" - ") +
                      visRing(run.serie, run.sisteTall) + QStringLiteral(", totalt ") + QLatin1Char(' ') +
                      QString::number(n) + QStringLiteral(" ringer (") + run.metall + QLatin1Char(')');
        const QString nokkel = run.inst + QLatin1Char(' ') + run.serie;
        const qsizetype i = nokler.indexOf(nokkel);
        if (i < 0) {
            nokler << nokkel;
            antall << n;
        } else {
            antall[i] += n;
        }
    };
    start(rader.first());
    qint64 forrige = TallVerdi(run.forsteTall);
    for (qsizetype i = 1; i < rader.size(); ++i) {
        const Beholdningsrad &r = rader[i];
        const QString tall = TallFraRingnummer(r.NoNumber);
        const qint64 verdi = TallVerdi(tall);
        if (r.NoInst == run.inst && r.NoSerie == run.serie && forrige < StorsteTall && verdi == forrige + 1) {
            run.sisteTall = tall;
        } else {
            skriv();
            start(r);
        }
        forrige = verdi;
    }
    skriv();
    linjer << QStringLiteral(" ") << QStringLiteral("Antall ringer i hver serie:");
    qint64 sum = 0;
    for (qsizetype i = 0; i < nokler.size(); ++i) {
        linjer << nokler[i] + QStringLiteral(", totalt ") + QString::number(antall[i]) + QStringLiteral(" ringer");
        sum += antall[i];
    }
    linjer << QStringLiteral(" ") << totaltekst + QStringLiteral(": ") + QString::number(sum);
    if (nokkelUt)
        *nokkelUt = nokler;
    if (antallUt)
        *antallUt = antall;
    return linjer;
}

QStringList Ringspesifikasjon(const QString &inst, const QList<Beholdningsrad> &rader, const Metallfunksjon &metall,
                              const std::function<QString(const QString &)> &holderNavn, const QString &innehaver)
{
    struct Strekk {
        qsizetype forste, siste;
        QString metall;
    };
    QList<Strekk> strekk;
    for (qsizetype i = 0; i < rader.size(); ++i) {
        const QString m = metall(rader[i].NoInst, FjernPunktum(rader[i].NoNumber));
        if (!strekk.isEmpty() && rader[i].NoLicenseCode == rader[strekk.last().forste].NoLicenseCode &&
            m == strekk.last().metall)
            strekk.last().siste = i;
        else
            strekk.append({i, i, m});
    }
    QStringList linjer;
    for (qsizetype s = 0; s < strekk.size(); ++s) {
        const Beholdningsrad &a = rader[strekk[s].forste];
        const Beholdningsrad &b = rader[strekk[s].siste];
        const qint64 n = TallVerdi(TallFraRingnummer(b.NoNumber)) - TallVerdi(TallFraRingnummer(a.NoNumber)) + 1;
        const QString ord = s + 1 < strekk.size() ? innehaver : QStringLiteral("Innehaver");
        linjer << inst + QLatin1Char(' ') + FjernPunktum(a.NoNumber) + QStringLiteral(" - ") + FjernPunktum(b.NoNumber) +
                      QStringLiteral(" (") + strekk[s].metall + QStringLiteral("). ") + ord + QStringLiteral(": ") +
                      holderNavn(a.NoLicenseCode) + QStringLiteral(" Totalt: ") + QString::number(n) +
                      QStringLiteral(" ringer");
    }
    return linjer;
}

QList<qint64> RingerIOmrade(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b)
{
    QString sql = QStringLiteral("Select ID, NoNumber from rings where NoInst = ? and NoSerie = ?");
    QVariantList verdier{inst, serie};
    if (!innehaver.isEmpty()) {
        sql += QStringLiteral(" and NoLicenseCode = ?");
        verdier << innehaver;
    }
    sql += QStringLiteral(" order by NoNumber");
    // The number part is compared as a number: a ring typed without the series' leading zeros,
    // or a series whose numbers differ in width, still names exactly the rings from a to b.
    db::Recordset rs(cnRingdata, sql, verdier);
    QList<qint64> nokler;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString tall = TallFraEURINGNummer(rs.text(QStringLiteral("NoNumber")));
        if (!baresiffer(tall))
            continue;
        const qint64 x = TallVerdi(tall);
        if (x >= a && x <= b)
            nokler << rs.value(QStringLiteral("ID")).toLongLong();
    }
    return nokler;
}

int LagreRingserie(const QString &inst, const QString &forsteRing, const QString &sisteRing, const QString &lisenskode)
{
    // NoSerie in the letter case of NoNumber, so that the runs and the filters find the rows.
    const QString serie = SerieFraRingnummer(forsteRing.trimmed().toUpper());
    const QString idag = QDate::currentDate().toString(Qt::ISODate);
    const QStringList ringer = RingerISerie(forsteRing, sisteRing);
    db::Transaction t(cnRingdata);
    int skrevet = 0;
    for (qsizetype i = 0; i < ringer.size(); i += Radbunt) {
        const qsizetype n = std::min<qsizetype>(Radbunt, ringer.size() - i);
        QStringList rader;
        QVariantList verdier;
        for (qsizetype j = 0; j < n; ++j) {
            rader << QStringLiteral("(?, ?, ?, ?, ?)");
            verdier << inst << serie << EURINGRingnummer(ringer[i + j]) << idag << lisenskode;
        }
        skrevet += cnRingdata.Execute(
            QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) values ") +
                rader.join(QStringLiteral(", ")),
            verdier);
    }
    t.commit();
    return skrevet;
}

int StrykRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b)
{
    db::Transaction t(cnRingdata);
    const int n = utforForNokler(QStringLiteral("Delete from rings where ID in"), {},
                                 RingerIOmrade(inst, serie, innehaver, a, b));
    t.commit();
    return n;
}

int OverforRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b,
                  const QString &mottaker)
{
    db::Transaction t(cnRingdata);
    const int n = utforForNokler(QStringLiteral("Update rings set NoLicenseCode = ? where ID in"), {mottaker},
                                 RingerIOmrade(inst, serie, innehaver, a, b));
    t.commit();
    return n;
}

}  // namespace tj
