#include "rings/Ringbeholdning.h"

#include "common/Felttabell.h"
#include "platform/db/Strom.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "platform/db/Connection.h"
#include "platform/msg/Dialogs.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <limits>

namespace tj {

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

// The number part of a stored ring compared as a number: a ring typed without the series'
// leading zeros, or a series whose numbers differ in width, still names exactly the rings a to b.
bool iOmrade(const QString &ring10, qint64 a, qint64 b)
{
    const QString tall = TallFraEURINGNummer(ring10);
    if (!baresiffer(tall))
        return false;
    const qint64 x = TallVerdi(tall);
    return x >= a && x <= b;
}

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

qint64 Ringserielinje::antall() const { return Ringtall(siste) - Ringtall(forste) + 1; }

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
                      visRing(run.serie, run.sisteTall) + QStringLiteral(", ") + T(QStringLiteral("totalt")) +
                      QStringLiteral("  ") + QString::number(n) + QLatin1Char(' ') + T(QStringLiteral("ringer")) +
                      QStringLiteral(" (") + (run.metall.isEmpty() ? run.metall : T(run.metall)) + QLatin1Char(')');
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
    linjer << QStringLiteral(" ") << T(QStringLiteral("Antall ringer i hver serie:"));
    qint64 sum = 0;
    for (qsizetype i = 0; i < nokler.size(); ++i) {
        linjer << nokler[i] + QStringLiteral(", ") + T(QStringLiteral("totalt")) + QLatin1Char(' ') +
                      QString::number(antall[i]) + QLatin1Char(' ') + T(QStringLiteral("ringer"));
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
        linjer << inst + QLatin1Char(' ') + FjernPunktum(a.NoNumber) + QStringLiteral(" - ") +
                      FjernPunktum(b.NoNumber) + QStringLiteral(" (") + strekk[s].metall + QStringLiteral("). ") + ord +
                      QStringLiteral(": ") + holderNavn(a.NoLicenseCode) + QStringLiteral(" Totalt: ") +
                      QString::number(n) + QStringLiteral(" ringer");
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
    QList<qint64> nokler;
    for (db::Strom rs(cnRingdata, sql, verdier); rs.next();)
        if (iOmrade(rs.text(1), a, b))
            nokler << rs.value(0).toLongLong();
    return nokler;
}

int LagreRingserie(const QString &inst, const QString &forsteRing, const QString &sisteRing, const QString &lisenskode)
{
    // NoSerie in the letter case of NoNumber, so that the runs and the filters find the rows.
    const QString forste = forsteRing.trimmed().toUpper();
    const QString serie = SerieFraRingnummer(forste);
    const QString idag = QDate::currentDate().toString(Qt::ISODate);
    const qsizetype bredde = TallFraRingnummer(forste).size();
    const qint64 a = Ringtall(forste), b = Ringtall(sisteRing);
    db::Transaction t(cnRingdata);
    int skrevet = 0;
    // Every number fits the first ring's width (a wider one is written as it is, see RingerISerie).
    const bool tallPasser = a >= 0 && a <= b && QString::number(b).size() <= bredde;
    if (!baresiffer(serie) && tallPasser) {
        // Every ring has the series, the dots of the stored form and the number in the width of
        // the first ring: the database makes the rows itself, in one statement.
        const QString foran = serie + QString(std::max<qsizetype>(0, 10 - serie.size() - bredde), QLatin1Char('.'));
        skrevet = cnRingdata.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(x) AS (SELECT CAST(? AS BIGINT) UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                "INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                "SELECT ?, ?, ? || \"right\"(? || x, CAST(? AS INTEGER)), ?, ? FROM n"),
            {a, b, inst, serie, foran, QString(int(bredde), QLatin1Char('0')), int(bredde), idag, lisenskode});
    } else {
        for (const QString &ring : RingerISerie(forsteRing, sisteRing))
            skrevet += cnRingdata.Execute(
                QStringLiteral(
                    "Insert into rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) values (?, ?, ?, ?, ?)"),
                {inst, serie, EURINGRingnummer(ring), idag, lisenskode});
    }
    t.commit();
    return skrevet;
}

namespace {

// The stored forms (10 characters: series, dots, digits) of the numbers a to b of a series, one
// range for each width the number part can be written in (leading zeros make a number wider). Empty when the series
// ends in a digit or a sign, whose rings are not stored in that form.
QList<std::pair<QString, QString>> nummerspenn(const QString &serie, qint64 a, qint64 b)
{
    QList<std::pair<QString, QString>> spenn;
    if (serie.isEmpty() || siffer(serie.back()) || serie.back() == QLatin1Char('-') || b < 0 || a > b)
        return spenn;
    qint64 storst = 0;  // the largest number of w digits
    for (int w = 1; w <= 18; ++w) {
        storst = storst * 10 + 9;
        const qint64 lo = std::max<qint64>(a, 0), hi = std::min(b, storst);
        if (lo <= hi)
            spenn.append({EURINGRingnummer(serie + QStringLiteral("%1").arg(lo, w, 10, QLatin1Char('0'))),
                          EURINGRingnummer(serie + QStringLiteral("%1").arg(hi, w, 10, QLatin1Char('0')))});
    }
    return spenn;
}

// Deletes or updates (`endring`: "Delete from rings" or "Update rings set ... ") the rings of a
// series whose number lies from a to b, held by `innehaver` ("" for any holder): one range
// statement on the series index where the stored forms allow it, else by the rows' keys.
int endreOmrade(const QString &endring, const QVariantList &endringsverdier, const QString &inst, const QString &serie,
                const QString &innehaver, qint64 a, qint64 b)
{
    const auto spenn = nummerspenn(serie, a, b);
    QString hvor = QStringLiteral(" where NoInst = ? and NoSerie = ?");
    QVariantList hvorverdier{inst, serie};
    if (!innehaver.isEmpty()) {
        hvor += QStringLiteral(" and NoLicenseCode = ?");
        hvorverdier << innehaver;
    }
    // With no ring of the series stored in another form than series, dots and digits in 10
    // characters (the index rings_Skjeve holds just those), the stored forms of a to b in each
    // width are exactly the rings a read of the series names. Each statement is whole or nothing
    // by itself; changing no row sends the change by the keys. The tests ask whether a ring is
    // there, not how many: a count of a wide range reads it all.
    const QString skjeve = QStringLiteral("exists (Select 1 from rings") + hvor + QStringLiteral(" and (") +
                           QLatin1String(SkjevRingSql) + QStringLiteral("))");
    QStringList alle;
    QVariantList alleverdier;
    QList<qsizetype> bredder;  // the digits of each range's width
    for (const auto &[fra, til] : spenn) {
        if (fra.size() > 10)
            continue;
        alle << QStringLiteral("NoNumber between ? and ?");
        alleverdier << fra << til;
        bredder << TallFraEURINGNummer(fra).size();
    }
    const auto ogEn = [&](const QStringList &vilkar) {
        return hvor + QStringLiteral(" and (") + vilkar.join(QStringLiteral(" or ")) + QLatin1Char(')');
    };
    // Changes the ranges of the widths `med` when no other width and no odd form holds a ring:
    // one plain index range when it is one width (a bitmap of several never prunes the index
    // entries of struck rows on the server).
    const auto forsok = [&](const QList<qsizetype> &med) {
        QStringList spenn, tellinger{skjeve};
        QVariantList spennverdier, tellingsverdier = hvorverdier;
        for (qsizetype i = 0; i < alle.size(); ++i) {
            if (med.contains(bredder[i])) {
                spenn << alle[i];
                spennverdier << alleverdier[2 * i] << alleverdier[2 * i + 1];
            } else {
                tellinger << QStringLiteral("exists (Select 1 from rings") + hvor + QStringLiteral(" and ") + alle[i] +
                                 QLatin1Char(')');
                tellingsverdier << hvorverdier << alleverdier[2 * i] << alleverdier[2 * i + 1];
            }
        }
        if (spenn.isEmpty())
            return 0;
        return cnRingdata.Execute(endring + ogEn(spenn) + QStringLiteral(" and not (") +
                                      tellinger.join(QStringLiteral(" or ")) + QLatin1Char(')'),
                                  endringsverdier + hvorverdier + spennverdier + tellingsverdier);
    };
    // A series is mostly stored in one width: the widths its last change took are tried first,
    // else those up to b's. Every statement costs the server a round trip and a plan.
    static QHash<QString, QList<qsizetype>> sist;
    const QString nokkel = inst + QLatin1Char(' ') + serie;
    QList<qsizetype> forst = sist.value(nokkel);
    if (forst.isEmpty())
        for (const qsizetype w : bredder)
            if (w <= QString::number(b).size())
                forst << w;
    if (const int n = forsok(forst); n > 0) {
        sist.insert(nokkel, forst);
        return n;
    }
    if (std::any_of(bredder.cbegin(), bredder.cend(), [&](qsizetype w) { return !forst.contains(w); })) {
        // Other widths may hold rings. One read asks which widths and whether odd forms hold
        // rings; the change then names only the widths that hold rings.
        QStringList tellinger{skjeve};
        QVariantList tellingsverdier = hvorverdier;
        for (qsizetype i = 0; i < alle.size(); ++i) {
            tellinger << QStringLiteral("exists (Select 1 from rings") + hvor + QStringLiteral(" and ") + alle[i] +
                             QLatin1Char(')');
            tellingsverdier << hvorverdier << alleverdier[2 * i] << alleverdier[2 * i + 1];
        }
        db::Resultat q =
            cnRingdata.run(QStringLiteral("Select ") + tellinger.join(QStringLiteral(", ")), tellingsverdier);
        QList<qsizetype> med;
        if (q.next() && !q.value(0).toBool())
            for (qsizetype i = 0; i < alle.size(); ++i)
                if (q.value(int(i + 1)).toBool())
                    med << bredder[i];
        q.finish();
        if (!med.isEmpty() && med != forst) {
            if (const int n = forsok(med); n > 0) {
                sist.insert(nokkel, med);
                return n;
            }
        }
    }
    db::Transaction t(cnRingdata);
    QList<qint64> nokler;
    if (spenn.isEmpty()) {
        nokler = RingerIOmrade(inst, serie, innehaver, a, b);
    } else {
        // The odd forms that can hold a number of the range: those inside the ranges, and the
        // numbers stored without dots in another length than 10 (the longer forms among them).
        alle << QStringLiteral("(NoNumber >= ? and NoNumber < ? and length(NoNumber) <> 10)");
        alleverdier << serie + QLatin1Char('0') << serie + QLatin1Char(':');
        for (db::Strom rs(cnRingdata, QStringLiteral("Select ID, NoNumber from rings") + ogEn(alle),
                          hvorverdier + alleverdier);
             rs.next();)
            if (iOmrade(rs.text(1), a, b))
                nokler << rs.value(0).toLongLong();
    }
    const int endret = utforForNokler(endring + QStringLiteral(" where ID in"), endringsverdier, nokler);
    t.commit();
    return endret;
}

}  // namespace

int StrykRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b)
{
    return endreOmrade(QStringLiteral("Delete from rings"), {}, inst, serie, innehaver, a, b);
}

int OverforRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b,
                  const QString &mottaker)
{
    return endreOmrade(QStringLiteral("Update rings set NoLicenseCode = ?"), {mottaker}, inst, serie, innehaver, a, b);
}

QString Lisensoppforing(const QString &kode)
{
    return LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']');
}

QStringList Lisensoppforinger(const QStringList &koder)
{
    QStringList ut;
    for (const QString &kode : koder)
        if (!kode.trimmed().isEmpty())
            ut << Lisensoppforing(kode);
    return ut;
}

QStringList ProfilensLisenskoder()
{
    QStringList koder;
    db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext())
        koder << rs.text(QStringLiteral("lisenskode"));
    return koder;
}

bool ProfilHarLisenskode()
{
    db::Recordset rs(cnProfil, QStringLiteral("Select * from profiltabell where len(lisenskode) > 0"));
    return !rs.eof();
}

int SortertPlass(const QStringList &liste, const QString &tekst)
{
    int i = 0;
    while (i < liste.size() && QString::compare(liste[i], tekst, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

QStringList Ringspesifikasjon(const Ringserielinje &run)
{
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select * from rings where NoInst = ? and NoNumber >= ? and NoNumber <= ? "
                                    "order by NoNumber"),
                     {run.inst, EURINGRingnummer(run.forste), EURINGRingnummer(run.siste)});
    QList<Beholdningsrad> rader;
    for (; !rs.eof(); rs.MoveNext())
        rader.append({rs.text(QStringLiteral("NoInst")), rs.text(QStringLiteral("NoSerie")),
                      rs.text(QStringLiteral("NoNumber")), rs.text(QStringLiteral("NoLicenseCode"))});
    return Ringspesifikasjon(run.inst, rader, RingMetall, LisensTekst, T(QStringLiteral("Innehaver")));
}

QStringList Ringinstitusjoner()
{
    if (Ordning == QLatin1String("ZAN"))
        return {QStringLiteral("ZAN"), QStringLiteral("ZAB"), QStringLiteral("ZAC")};
    return {Ordning};
}

QString SjekkRingmerker(const QString &innehaver)
{
    return TekstIKlammer(innehaver).trimmed().isEmpty() ? QStringLiteral("Du må velge en ringmerker.") : QString();
}

bool IBeholdningen(const QString &inst, const QString &forsteRing, const QString &sisteRing)
{
    return cnRingdata
               .Scalar(
                   QStringLiteral("Select count(*) from rings where NoInst = ? and NoNumber >= ? and NoNumber <= ?"),
                   {inst, EURINGRingnummer(forsteRing), EURINGRingnummer(sisteRing)})
               .toLongLong() > 0;
}

QString AlleredeMerket(const QString &inst, const QString &forsteRing, const QString &sisteRing)
{
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select EUIdentnum from RingingData where EUScheme = ? and EUIdentnum >= ? "
                                    "and EUIdentnum <= ? and val(EUMetalRi) <= 3"),
                     {inst, EURINGRingnummer(forsteRing), EURINGRingnummer(sisteRing)});
    return rs.eof() ? QString() : rs.text(felt::Navn(felt::EUIdentnum));
}

namespace {

QString nySerie(const QString &forsteRing) { return SerieFraRingnummer(forsteRing.trimmed().toUpper()); }

}  // namespace

QString NySerieSporsmal(const QString &forsteRing, const QString &sisteRing, const QString &innehaver)
{
    const qint64 a = Ringtall(forsteRing);
    const qint64 b = Ringtall(sisteRing);
    return T(QStringLiteral("Lagre ringserie")) + QLatin1Char(' ') + nySerie(forsteRing) + QLatin1Char(' ') +
           T(QStringLiteral("fra nummer")) + QLatin1Char(' ') + QString::number(a) + QLatin1Char(' ') +
           T(QStringLiteral("til")) + QLatin1Char(' ') + QString::number(b) + QStringLiteral(", ") +
           T(QStringLiteral("totalt")) + QLatin1Char(' ') + QString::number(b - a + 1) + QLatin1Char(' ') +
           T(QStringLiteral("ringer registrert på")) + QLatin1Char(' ') + innehaver + QLatin1Char('?');
}

QString NySerieLoggtekst(const QString &forsteRing, const QString &sisteRing, int skrevet, const QString &innehaver)
{
    return QStringLiteral("Ringserie ") + nySerie(forsteRing) + QStringLiteral(" lagret fra nummer ") +
           QString::number(Ringtall(forsteRing)) + QStringLiteral(" til ") + QString::number(Ringtall(sisteRing)) +
           QStringLiteral(", totalt ") + QString::number(skrevet) + QStringLiteral(" ringer registrert på ") +
           innehaver;
}

int LagreNySerie(const QString &inst, const QString &forsteRing, const QString &sisteRing, const QString &innehaver)
{
    const int skrevet = LagreRingserie(inst, forsteRing, sisteRing, TekstIKlammer(innehaver));
    // Logged as soon as the rows are committed.
    SkrivTilLoggfil(NySerieLoggtekst(forsteRing, sisteRing, skrevet, innehaver));
    return skrevet;
}

namespace {

Avvisning advarsel(const char *tekst) { return {T(QString::fromUtf8(tekst)), msg::vbExclamation}; }

}  // namespace

Avvisning SjekkStryking(const Ringserielinje &run, const QString &forsteRing, const QString &sisteRing)
{
    const QString t1 = forsteRing.trimmed();
    const QString t2 = sisteRing.trimmed();
    if (SerieFraRingnummer(t1) != SerieFraRingnummer(run.forste) ||
        SerieFraRingnummer(t2) != SerieFraRingnummer(run.siste))
        return advarsel("Ikke lovlig å oppgi forskjellige ringserier");
    bool ok1 = false, ok2 = false;
    const qint64 a = Ringtall(t1, &ok1);
    const qint64 b = Ringtall(t2, &ok2);
    if (!ok1 || a < Ringtall(run.forste))
        return advarsel("Ikke lovlig å oppgi så lavt ringnummer");
    if (!ok2 || b > Ringtall(run.siste))
        return advarsel("Ikke lovlig å oppgi så høyt ringnummer");
    // A first ring above the last names no ring; refused rather than asked about a count below one.
    if (b < a)
        return advarsel("Ulovlige ringnummer oppgitt");
    return {};
}

QString StrykeSporsmal(const QString &forsteRing, const QString &sisteRing)
{
    const QString t1 = forsteRing.trimmed();
    const QString t2 = sisteRing.trimmed();
    return T(QStringLiteral("Fjerne fra ringnummer")) + QLatin1Char(' ') + t1 + QLatin1Char(' ') +
           T(QStringLiteral("til")) + QLatin1Char(' ') + t2 + QStringLiteral(", ") + T(QStringLiteral("totalt")) +
           QLatin1Char(' ') + QString::number(Ringtall(t2) - Ringtall(t1) + 1) + QLatin1Char(' ') +
           T(QStringLiteral("ringer")) + QLatin1Char('?');
}

QString StrykeLoggtekst(const QString &forsteRing, const QString &sisteRing, int fjernet)
{
    return T(QStringLiteral("Ringer")) + QLatin1Char(' ') + forsteRing.trimmed() + QStringLiteral(" - ") +
           sisteRing.trimmed() + QStringLiteral(", ") + T(QStringLiteral("totalt")) + QLatin1Char(' ') +
           QString::number(fjernet) + QLatin1Char(' ') + T(QStringLiteral("fjernet fra ringbeholdningen."));
}

int FjernRinger(const Ringserielinje &run, const QString &forsteRing, const QString &sisteRing,
                const QString &innehaver)
{
    const QString t1 = forsteRing.trimmed();
    const int fjernet =
        StrykRinger(run.inst, SerieFraRingnummer(t1), innehaver, Ringtall(t1), Ringtall(sisteRing.trimmed()));
    SkrivTilLoggfil(StrykeLoggtekst(forsteRing, sisteRing, fjernet));
    return fjernet;
}

Avvisning SjekkOverforing(const Overforing &o, bool sentralen)
{
    if (SerieFraRingnummer(o.start) != SerieFraRingnummer(o.run.forste))
        return advarsel("Endret serieangivelse ikke lovlig");
    const qint64 antall = TallVerdi(o.antall.trimmed());
    if (!sentralen) {
        if (Ringtall(o.start) < Ringtall(o.run.forste))
            return advarsel("Ikke lovlig å angi et lavere nummer enn den første ringen i serien");
        const qint64 m = Ringtall(o.run.siste) - Ringtall(o.start) + 1;
        if (antall > m)
            return {T(QStringLiteral("Ikke mulig å overføre mer enn")) + QLatin1Char(' ') + QString::number(m) +
                        QLatin1Char(' ') + T(QStringLiteral("ringer fra denne serien")),
                    msg::vbInformation};
        if (KodeFraListetekst(o.mottaker) == KodeFraListetekst(o.avsender))
            return advarsel("Det er vel liten vits å overføre ringene tilbake til avsender.");
    }
    // The statement needs an end number and a receiver's code: an empty count or a receiver
    // typed without "[code]" would move nothing or leave rings without a holder.
    bool tallOk = false;
    Ringtall(o.start, &tallOk);
    if (!tallOk || antall < 1)
        return advarsel("Oppgi første ring og antall ringer som skal overføres.");
    if (TekstIKlammer(o.mottaker).trimmed().isEmpty())
        return advarsel("Mottakeren må velges fra lista eller skrives med lisenskoden i klammer: navn [kode].");
    return {};
}

namespace {

QString overforingHale(const Overforing &o)
{
    return QLatin1Char(' ') + T(QStringLiteral("ringer fra")) + QLatin1Char(' ') + o.avsender + QLatin1Char(' ') +
           T(QStringLiteral("til")) + QLatin1Char(' ') + o.mottaker + QLatin1Char(' ') +
           T(QStringLiteral("som begynner med")) + QLatin1Char(' ') + o.start;
}

}  // namespace

QString OverforingSporsmal(const Overforing &o)
{
    return T(QStringLiteral("Overføre totalt")) + QLatin1Char(' ') + o.antall + overforingHale(o) + QLatin1Char('?');
}

QString OverforingLoggtekst(const Overforing &o, int flyttet)
{
    return T(QStringLiteral("Det er overført totalt")) + QLatin1Char(' ') + QString::number(flyttet) +
           overforingHale(o);
}

int Overfor(const Overforing &o)
{
    const qint64 a = Ringtall(o.start);
    const qint64 b = a + TallVerdi(o.antall.trimmed()) - 1;
    const int flyttet = OverforRinger(o.run.inst, SerieFraRingnummer(o.start), KodeFraListetekst(o.avsender), a, b,
                                      TekstIKlammer(o.mottaker));
    SkrivTilLoggfil(OverforingLoggtekst(o, flyttet));
    return flyttet;
}

}  // namespace tj
