#include "toolbox/Tabellopprydding.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postendring.h"
#include "common/Ringnummer.h"
#include "entry/Funntall.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <QSet>
#include <algorithm>

namespace tj {

namespace {

using Logg = QStringList;

struct Hjelp {
    const Oppryddingshjelp &h;
    int oppgave;
    void operator()(qint64 gjort, qint64 totalt) const
    {
        if (h.fremdrift)
            h.fremdrift(oppgave, gjort, totalt);
    }
};

QString dato(const QString &iso)
{
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : iso;
}

// Task 1: a second stock row of a scheme and number goes, whatever its series.
void duplikaterIBeholdning(Logg &logg, const Hjelp &fram)
{
    QList<std::pair<QString, QString>> grupper;
    {
        db::Strom s(cnRingdata, QStringLiteral("Select NOInst, NONumber, count(NOnumber) as Total from rings group by "
                                               "NOInst, NONumber"));
        while (s.next())
            if (s.value(2).toInt() > 1)
                grupper.append({s.text(0), s.text(1)});
    }
    qint64 n = 0;
    for (const auto &[inst, nr] : grupper) {
        QList<qint64> ider;
        {
            db::Strom s(cnRingdata,
                        QStringLiteral("Select ID from rings where NoInst = ? and NONumber = ? order by ID"),
                        {inst, nr});
            while (s.next())
                ider << s.value(0).toLongLong();
        }
        for (qsizetype i = 1; i < ider.size(); ++i) {
            cnRingdata.Execute(QStringLiteral("Delete from rings where ID = ?"), {ider[i]});
            logg << T(QStringLiteral("Dobbeltregistrering (i ringbeholdning) av")) + u' ' + inst + u' ' + nr + u' ' +
                        T(QStringLiteral("- fjernet fra tabellen rings"));
        }
        fram(++n, grupper.size());
    }
    logg << T(QStringLiteral("Sjekket for duplikater i ringbeholdningen"));
}

struct Rad {
    qint64 id;
    QString art, dato, koordinater, tid;
    bool nullDato, nullKoord, nullTid;
};

QList<Rad> ringensRader(const QString &inst, const QString &nr, const QString &vilkar)
{
    QList<Rad> rader;
    db::Strom s(
        cnRingdata,
        QStringLiteral("Select ID, EUSpeciesP, EUDate, EUCoordinates, EUTime from ringingdata where EUScheme = ? "
                       "and EUIdentNum = ? and ") +
            vilkar + QStringLiteral(" order by ID"),
        {inst, nr});
    while (s.next())
        rader.append({s.value(0).toLongLong(), s.text(1), s.text(2).left(10), s.text(3), s.text(4), s.value(2).isNull(),
                      s.value(3).isNull(), s.value(4).isNull()});
    return rader;
}

// The rings with two or more rows of one EUMetalRi code among the rows of the condition.
QList<std::pair<QString, QString>> grupper(const QString &vilkar)
{
    QList<std::pair<QString, QString>> g;
    db::Strom s(cnRingdata, QStringLiteral("Select EUScheme, EUidentNum, EUMetalRi, count(EUIdentnum) as Total from "
                                           "ringingdata where ") +
                                vilkar +
                                QStringLiteral(" group by EUScheme, EUIdentNum, EUMetalRi order by EUScheme, "
                                               "EUIdentNum, EUMetalRi"));
    while (s.next())
        if (s.value(3).toInt() > 1)
            g.append({s.text(0), s.text(1)});
    return g;
}

// Task 2: a second ringing of the same date whose species agrees in its first four digits goes;
// any other difference is logged and both stay.
Utfall duplikateMerkinger(Logg &logg, const Oppryddingshjelp &h, const Hjelp &fram)
{
    const QString vilkar = QStringLiteral("val(EUMetalRi) <= 3");
    const auto g = grupper(vilkar);
    qsizetype antall = g.size();
    if (!g.isEmpty() && erSentralen()) {
        const std::optional<int> svar = h.antallSomRettes ? h.antallSomRettes(int(g.size())) : std::optional<int>{};
        if (!svar)
            return Utfall::stoppet();
        antall = std::clamp<qsizetype>(*svar, 0, g.size());
    }
    for (qsizetype i = 0; i < antall; ++i) {
        const auto &[inst, nr] = g[i];
        const QList<Rad> rader = ringensRader(inst, nr, vilkar);
        if (rader.isEmpty())
            continue;
        const Rad &ref = rader.first();
        for (qsizetype j = 1; j < rader.size(); ++j) {
            const Rad &r = rader[j];
            if (ref.nullDato || r.nullDato || ref.dato.isEmpty()) {
                logg << inst + u' ' + nr + u' ' + T(QStringLiteral("ikke sjekket: datoen mangler."));
                continue;
            }
            if (r.art.left(4) != ref.art.left(4) || r.dato != ref.dato) {
                const QString refNavn = ArtsnavnFraEUNr(ref.art, Spraak);
                if (r.art != ref.art)
                    logg << T(QStringLiteral("Ulike arter registrert for merking")) + QStringLiteral(" (") + inst +
                                u' ' + nr + u' ' + refNavn + u' ' + ArtsnavnFraEUNr(r.art, Spraak) + u' ' +
                                dato(r.dato) + QStringLiteral("). ") + T(QStringLiteral("Må rettes opp!"));
                else
                    logg << T(QStringLiteral("Ulike datoer registrert for merking")) + QStringLiteral(" (") + inst +
                                u' ' + nr + u' ' + refNavn + u' ' + dato(ref.dato) + u' ' + dato(r.dato) +
                                QStringLiteral("). ") + T(QStringLiteral("Må rettes opp!"));
            } else {
                cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {r.id});
                logg << T(QStringLiteral("Dobbeltregistrering av merkingen")) + u' ' + inst + u' ' + nr + u' ' +
                            T(QStringLiteral("fjernet"));
            }
        }
        fram(i + 1, antall);
    }
    logg << T(QStringLiteral("Sjekket for duplikater av ringmerkede fugler"));
    return Utfall::ferdig();
}

// Task 3: an encounter of the same ring, date, coordinates and time as one met before it goes
// when its species is the same; a different species is logged once and both stay.
void duplikateFunn(Logg &logg, const Hjelp &fram)
{
    const QString vilkar = QStringLiteral("val(EUMetalRi) >= 4");
    auto g = grupper(vilkar);
    g.erase(std::unique(g.begin(), g.end()), g.end());
    qint64 n = 0;
    for (const auto &[inst, nr] : g) {
        const QList<Rad> rader = ringensRader(inst, nr, vilkar);
        QSet<qint64> fjernet, meldt;
        const auto tvilling = [](const Rad &a, const Rad &b) {
            return !a.nullDato && !b.nullDato && !a.nullKoord && !b.nullKoord && !a.nullTid && !b.nullTid &&
                   a.dato == b.dato && a.koordinater == b.koordinater && a.tid == b.tid;
        };
        for (const Rad &r : rader) {
            if (fjernet.contains(r.id))
                continue;
            for (const Rad &t : rader) {
                if (t.id == r.id || fjernet.contains(t.id) || !tvilling(r, t))
                    continue;
                if (t.art != r.art) {
                    if (!meldt.contains(r.id)) {
                        logg << T(QStringLiteral(
                                    "Ulike arter registrert for gjenfunn på samme lokalitet og dato. Ingen fjernet.")) +
                                    QStringLiteral(" (") + inst + u' ' + nr + u')';
                        meldt << t.id;
                    }
                } else {
                    cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {t.id});
                    fjernet << t.id;
                    logg << T(QStringLiteral("Dobbeltregistrering av kontroll/gjenfunn fjernet")) + u'(' + inst + u' ' +
                                nr + u')';
                }
            }
        }
        fram(++n, g.size());
    }
    logg << T(QStringLiteral("Sjekket for duplikater av kontroller og gjenfunn"));
}

// Task 4: a stock ring that a ringing has used leaves the stock.
void brukteRinger(Logg &logg, const Hjelp &fram)
{
    QList<std::pair<QString, QString>> ringer;
    {
        db::Strom s(cnRingdata,
                    QStringLiteral("Select r.noinst, r.nonumber from rings as r inner join ringingdata as d "
                                   "on r.NoNumber = d.EUIdentNum and r.NoInst = d.EUScheme where "
                                   "val(d.EUMetalri) < 4 group by r.noinst, r.nonumber order by "
                                   "r.noinst, r.nonumber"));
        while (s.next())
            ringer.append({s.text(0), s.text(1)});
    }
    qint64 n = 0;
    for (const auto &[inst, nr] : ringer) {
        logg << inst + u' ' + FjernPunktum(nr) +
                    QStringLiteral(" fjernet fra ringbeholdningen (allerede registrert som merket).");
        cnRingdata.Execute(QStringLiteral("Delete from rings where NoInst = ? and NoNumber = ?"), {inst, nr});
        fram(++n, ringer.size());
    }
    logg << T(QStringLiteral("Sjekket for ringer i ringbeholdningen som allerede er registrert som merket."));
}

// Task 5: a locality without a numeric accuracy gets "1" at whole minutes, else "0".
void lokalitetsnoyaktighet(Logg &logg, const Hjelp &fram)
{
    struct L {
        qint64 id;
        QString navn, koord;
    };
    QList<L> rader;
    {
        db::Strom s(cnLocalities, QStringLiteral("Select ID, NOPlace, EUCoordinates from localities where "
                                                 "isnumeric(EUAccCordinates) = false order by ID"));
        while (s.next())
            rader.append({s.value(0).toLongLong(), s.text(1), s.text(2)});
    }
    qint64 n = 0;
    for (const L &l : rader) {
        const QString ny = l.koord.mid(5, 2) == QLatin1String("00") && l.koord.right(2) == QLatin1String("00")
                               ? QStringLiteral("1")
                               : QStringLiteral("0");
        cnLocalities.Execute(QStringLiteral("Update localities set EUAccCordinates = ? where ID = ?"), {ny, l.id});
        logg << T(QStringLiteral("Lokaliteten")) + u' ' + l.navn + u' ' +
                    T(QStringLiteral("manglet stedsnøyaktighet og er oppdatert med")) + u' ' + ny;
        fram(++n, rader.size());
    }
    logg << T(QStringLiteral("Lokalitetsregistreringene sjekket for feil."));
}

// Task 6: every encounter's figures from its ringing of the lowest ID; the rows stay as they are
// reported.
void funntall(Logg &logg, const Hjelp &fram)
{
    struct F {
        qint64 id;
        QString inst, nr;
    };
    QList<F> funn;
    {
        db::Strom s(cnRingdata,
                    QStringLiteral("Select ID, EUScheme, EUIdentNum from RingingData where EUMetalRi >= '4' "
                                   "order by ID"));
        while (s.next())
            funn.append({s.value(0).toLongLong(), s.text(1), s.text(2)});
    }
    qint64 n = 0;
    int steg = 0;
    for (const F &f : funn) {
        fram(n++, funn.size());
        db::Recordset merking(cnRingdata,
                              QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentNum = ? and "
                                             "EUMetalRi < '4' order by ID"),
                              {f.inst, f.nr});
        if (merking.eof())
            continue;
        db::Recordset rad(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {f.id});
        const Funntall t = BeregnFunntall(merking, rad);
        if (t.dager == QLatin1String("-1") || t.avstand == QLatin1String("-1")) {
            logg << f.inst + u' ' + FjernPunktum(f.nr) + u' ' +
                        T(QStringLiteral("ikke oppdatert: datoen eller koordinatene mangler eller er ikke tall."));
            continue;
        }
        UtforPostendring(
            {.ider = {f.id},
             .nye = {{felt::EUElapsedTime, t.dager}, {felt::EUDistance, t.avstand}, {felt::EUDirection, t.retning}}},
            steg);
    }
    logg << T(QStringLiteral("Alle distanser, retninger og tider (merking-gjenfunn/kontroller) er oppdatert."));
}

// Task 7: every row reported.
void alleRapportert(Logg &logg)
{
    Postendring alle;
    {
        db::Strom s(cnRingdata, QStringLiteral("Select ID from RingingData order by ID"));
        while (s.next())
            alle.ider << s.value(0).toLongLong();
    }
    alle.nye = {{felt::NOReported, QStringLiteral("R")}};
    int steg = 0;
    UtforPostendring(alle, steg);
    logg << T(QStringLiteral("Alle poster satt som rapportert."));
}

// Task 8: the three DOS letters in place names, and every locality name in capitals.
void norskeBokstaver(Logg &logg, const Hjelp &fram)
{
    const QString a = QString(QChar(0x8F)), o = QString(QChar(0x9D)), ae = QString(QChar(0x2019));
    const auto rett = [&](QString t) {
        return t.replace(a, QStringLiteral("Å")).replace(o, QStringLiteral("Ø")).replace(ae, QStringLiteral("Æ"));
    };
    {
        QList<std::pair<qint64, QString>> rader;
        {
            db::Strom s(cnRingdata,
                        QStringLiteral("Select ID, NOPlace from ringingdata where instr(NOPlace, ?) > 0 or "
                                       "instr(NOPlace, ?) > 0 or instr(NOPlace, ?) > 0 order by ID"),
                        {a, o, ae});
            while (s.next())
                rader.append({s.value(0).toLongLong(), s.text(1)});
        }
        qint64 n = 0;
        int steg = 0;
        for (const auto &[id, navn] : rader) {
            UtforPostendring({.ider = {id}, .nye = {{felt::NOPlace, rett(navn)}}}, steg);
            fram(++n, rader.size());
        }
    }
    const auto reparer = [&](const db::Connection &cn, const QString &tabell) {
        QList<std::pair<qint64, QString>> rader;
        {
            db::Strom s(
                cn,
                QStringLiteral("Select ID, NOPlace from %1 where instr(NOPlace, ?) > 0 or instr(NOPlace, ?) > 0 "
                               "or instr(NOPlace, ?) > 0 order by ID")
                    .arg(tabell),
                {a, o, ae});
            while (s.next())
                rader.append({s.value(0).toLongLong(), s.text(1)});
        }
        qint64 n = 0;
        for (const auto &[id, navn] : rader) {
            cn.Execute(QStringLiteral("Update %1 set NOPlace = ? where ID = ?").arg(tabell), {rett(navn), id});
            fram(++n, rader.size());
        }
    };
    // Upper case of every letter, as the locality list shows the names.
    QList<std::pair<qint64, QString>> navn;
    {
        db::Strom s(cnLocalities, QStringLiteral("Select ID, NOPlace from localities order by ID"));
        while (s.next())
            navn.append({s.value(0).toLongLong(), s.text(1)});
    }
    for (const auto &[id, n] : navn)
        if (n != n.toUpper())
            cnLocalities.Execute(QStringLiteral("Update localities set NOPlace = ? where ID = ?"), {n.toUpper(), id});
    reparer(cnLocalities, QStringLiteral("localities"));
    logg << QStringLiteral("Byttet bokstaver (æ, ø og å) i stedsnavn i tabellene Ringingdata og Localities.");
    logg << T(QStringLiteral("Oppdatert lokalitetsnavn for Æ, Ø og Å."));
}

}  // namespace

Utfall Oppryddingsoppgave(int oppgave, const Oppryddingshjelp &h)
{
    Logg logg;
    const Hjelp fram{h, oppgave};
    const bool lokaliteter = oppgave == 5 || oppgave == 8;
    try {
        db::Transaction t(lokaliteter && oppgave == 5 ? cnLocalities : cnRingdata);
        std::optional<db::Transaction> t2;
        if (oppgave == 8)
            t2.emplace(cnLocalities);
        switch (oppgave) {
        case 1: duplikaterIBeholdning(logg, fram); break;
        case 2:
            if (const Utfall u = duplikateMerkinger(logg, h, fram); !u)
                return u;
            break;
        case 3: duplikateFunn(logg, fram); break;
        case 4: brukteRinger(logg, fram); break;
        case 5: lokalitetsnoyaktighet(logg, fram); break;
        case 6: funntall(logg, fram); break;
        case 7: alleRapportert(logg); break;
        case 8: norskeBokstaver(logg, fram); break;
        default: return Utfall::ferdig();
        }
        if (t2)
            t2->commit();
        t.commit();
    } catch (const std::exception &e) {
        return Standardfeil(e, oppgave * 10, QStringLiteral("Tabellopprydding"));
    }
    for (const QString &l : logg)
        SkrivTilLoggfil(l);
    return Utfall::ferdig();
}

Utfall KjorOpprydding(QList<int> oppgaver, const Oppryddingshjelp &h)
{
    if (oppgaver.isEmpty())
        return {Jobbutfall::avbrutt, T(QStringLiteral("Du har ikke valgt noen oppgaver.")), msg::vbInformation, {}};
    std::sort(oppgaver.begin(), oppgaver.end());
    SkrivTilLoggfil(T(QStringLiteral("Tabellopprydding startet")));
    for (const int o : oppgaver) {
        if (h.oppgavestatus)
            h.oppgavestatus(o, false);
        const Utfall u = Oppryddingsoppgave(o, h);
        if (h.oppgavestatus)
            h.oppgavestatus(o, true);
        if (!u)
            return u;
    }
    SkrivTilLoggfil(T(QStringLiteral("Tabellopprydding avsluttet")));
    return Utfall::ferdig();
}

}  // namespace tj
