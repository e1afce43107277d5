/*
 * Runs numbered clean-up tasks over the ring stock, the ringing and encounter rows and the
 * locality list. KjorOpprydding sorts the chosen numbers and hands them one by one to
 * Oppryddingsoppgave, which opens the transaction, picks the task function and collects its log
 * lines in a list. The task functions mostly read their rows into memory first, let the read
 * close, and then delete or update by ID. Tasks 2 and 3 share the helpers grupper and
 * ringensRader, which both take the same SQL condition. The order of the rows matters throughout:
 * the lowest ID is the one kept or used as reference, and several steps compare a row with its
 * neighbour.
 */
#include "toolbox/Tabellopprydding.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postendring.h"
#include "common/Ringnummer.h"
#include "common/Utvalg.h"
#include "entry/Funntall.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <optional>

namespace tj {

namespace {

using Logg = QStringList;

// Binds the task number to the progress callback so that the task functions pass just rows done
// and total. It holds a reference to the caller's Oppryddingshjelp and must not outlive it; an
// unset callback is skipped.
struct Hjelp {
    const Oppryddingshjelp &h;
    int oppgave;
    void operator()(qint64 gjort, qint64 totalt) const
    {
        if (h.fremdrift)
            h.fremdrift(oppgave, gjort, totalt);
    }
};

// Turns "2005-06-14 00:00:00" into "14.06.2005" for the log: the first ten characters are parsed
// as an ISO date. Text that does not parse comes back unchanged, so the log still shows what the
// row holds.
QString dato(const QString &iso)
{
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : iso;
}

// Task 1: a second stock row of a scheme and number goes, whatever its series.
void duplikaterIBeholdning(Logg &logg, const Hjelp &fram)
{
    // The groups are collected in a block of their own, so the read has ended before the first
    // delete on the same connection.
    QList<std::pair<QString, QString>> grupper;
    {
        // count(NOnumber) skips nulls, so stock rows without a number count as 0 and never form a
        // duplicate group.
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
        // Starts at 1 because the IDs are in ascending order and the first stays: of 7, 12 and 30,
        // rows 12 and 30 are deleted, with one log line for each.
        for (qsizetype i = 1; i < ider.size(); ++i) {
            cnRingdata.Execute(QStringLiteral("Delete from rings where ID = ?"), {ider[i]});
            logg << T(QStringLiteral("Dobbeltregistrering (i ringbeholdning) av")) + u' ' + inst + u' ' + nr + u' ' +
                        T(QStringLiteral("- fjernet fra tabellen rings"));
        }
        fram(++n, grupper.size());
    }
    logg << T(QStringLiteral("Sjekket for duplikater i ringbeholdningen"));
}

// One record row as tasks 2 and 3 compare it. The null flags are kept beside the texts because an
// empty text alone does not tell a null field from an empty one, and a null must not count as
// equal.
struct Rad {
    qint64 id;
    QString art, dato, koordinater, tid;
    bool nullDato, nullKoord, nullTid;
};

// Reads the rows of one ring that meet the condition, lowest ID first; duplikateMerkinger takes
// the first as its reference. The scheme and number are bound, but vilkar is pasted into the SQL
// and must therefore be fixed text from the code.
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
    // The code is part of the grouping but not of the result, so a ring with two rows of one code
    // and two of another comes out twice. The sort order puts such equal pairs next to each other,
    // which duplikateFunn needs for its std::unique.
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
    // Only the centre is asked how many groups to treat; elsewhere all are taken. With no callback
    // set the answer is empty, and the task stops just as it does on a cancel, before any row is
    // deleted.
    if (!g.isEmpty() && erSentralen()) {
        const std::optional<int> svar = h.antallSomRettes ? h.antallSomRettes(int(g.size())) : std::optional<int>{};
        if (!svar)
            return Utfall::stoppet();
        // Keeps the answer within the list: with 5 groups, 12 becomes 5 and -3 becomes 0. At 0 the
        // loop is skipped and just the closing line is logged.
        antall = std::clamp<qsizetype>(*svar, 0, g.size());
    }
    for (qsizetype i = 0; i < antall; ++i) {
        const auto &[inst, nr] = g[i];
        // Fetches the ring's ringing rows of every code the condition admits, not just the code
        // that made the group.
        const QList<Rad> rader = ringensRader(inst, nr, vilkar);
        if (rader.isEmpty())
            continue;
        // The row of lowest ID is what the others are measured against. It is never deleted, since
        // the loop below starts at the second row.
        const Rad &ref = rader.first();
        for (qsizetype j = 1; j < rader.size(); ++j) {
            const Rad &r = rader[j];
            // Without a date on both sides sameness cannot be decided, so the row is logged and
            // kept.
            if (ref.nullDato || r.nullDato || ref.dato.isEmpty()) {
                logg << inst + u' ' + nr + u' ' + T(QStringLiteral("ikke sjekket: datoen mangler."));
                continue;
            }
            // Species 12340 and 12349 share 1234, so on equal dates the later row is deleted.
            // 12340 and 12350 differ in the fourth digit, so both stay and the log asks for a
            // correction.
            if (r.art.left(4) != ref.art.left(4) || r.dato != ref.dato) {
                const QString refNavn = ArtsnavnFraEUNr(ref.art, Spraak);
                // Chooses the wording by the full species code. When both species and date differ,
                // the species message is the one written.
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
    // Drops the repeated pairs that grupper gives for a ring with duplicates under several codes.
    // Each ring is then handled once, and g.size() is a true total for the progress.
    g.erase(std::unique(g.begin(), g.end()), g.end());
    qint64 n = 0;
    for (const auto &[inst, nr] : g) {
        const QList<Rad> rader = ringensRader(inst, nr, vilkar);
        // rader is not reread after a delete, so fjernet marks the rows that are gone and must be
        // neither compared nor deleted again. meldt holds rows already named as the other half of
        // a species conflict: rows 1 and 2 are logged when 1 is at hand, and 2 then stays silent
        // about 1.
        QSet<qint64> fjernet, meldt;
        // A null in any of the three fields rules out a match, even against another null. The
        // relation is symmetric, which the two nested loops rely on.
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
                    // Deletes the other row and keeps the one at hand. As rows come in ID order,
                    // the lowest ID of a species survives: with twins 4, 9 and 15, row 4 removes
                    // both 9 and 15, and the outer loop then skips them.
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
    struct Ring {
        qint64 id;
        QString inst, nr;
    };
    QList<Ring> ringer;
    qint64 par = 0;
    {
        // The join gives a stock row once for each matching ringing; grouping by r.ID brings it
        // back to one. The sort by scheme and number lets the code below spot repeats by looking
        // at the row before.
        db::Strom s(cnRingdata,
                    QStringLiteral("Select r.ID, r.noinst, r.nonumber from rings as r inner join ringingdata as d "
                                   "on r.NoNumber = d.EUIdentNum and r.NoInst = d.EUScheme where "
                                   "val(d.EUMetalri) < 4 group by r.ID, r.noinst, r.nonumber order by "
                                   "r.noinst, r.nonumber, r.ID"));
        while (s.next()) {
            ringer.append({s.value(0).toLongLong(), s.text(1), s.text(2)});
            // Counts distinct scheme and number pairs as the progress total. Two stock rows of
            // number 1 and one of number 2 make par 2: two log lines, though three rows are
            // deleted.
            if (ringer.size() == 1 || ringer.last().inst != ringer[ringer.size() - 2].inst ||
                ringer.last().nr != ringer[ringer.size() - 2].nr)
                ++par;
        }
    }
    // One line a scheme and number, however many stock rows it has.
    qint64 n = 0;
    for (qsizetype i = 0; i < ringer.size(); ++i) {
        if (i > 0 && ringer[i].inst == ringer[i - 1].inst && ringer[i].nr == ringer[i - 1].nr)
            continue;
        logg << ringer[i].inst + u' ' + FjernPunktum(ringer[i].nr) +
                    QStringLiteral(" fjernet fra ringbeholdningen (allerede registrert som merket).");
        fram(++n, par);
    }
    QList<qint64> ider;
    ider.reserve(ringer.size());
    for (const Ring &r : std::as_const(ringer))
        ider << r.id;
    // The IDs are deleted in blocks of at most IdBlokk, which bounds the size of each statement.
    // The last block may be shorter, as mid stops at the end of the list.
    for (qsizetype i = 0; i < ider.size(); i += IdBlokk) {
        const Sporring hvor = IdVilkar(cnRingdata, ider.mid(i, IdBlokk));
        cnRingdata.Execute(QStringLiteral("Delete from rings where ") + hvor.sql, hvor.verdier);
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
        // Picks rows whose accuracy does not read as a number. Those with a numeric accuracy are
        // left alone, whatever the coordinates say.
        db::Strom s(cnLocalities, QStringLiteral("Select ID, NOPlace, EUCoordinates from localities where "
                                                 "isnumeric(EUAccCordinates) = false order by ID"));
        while (s.next())
            rader.append({s.value(0).toLongLong(), s.text(1), s.text(2)});
    }
    qint64 n = 0;
    for (const L &l : rader) {
        // Looks at the seconds of both coordinates: positions 5 and 6 for latitude and the last
        // two characters for longitude. "+603000+0104500" has 00 in both and gets "1";
        // "+603015+0104500" has 15 and gets "0". An empty or short text fails the test and also
        // gets "0".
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
// reported. The rows are read ring by ring a page at a time (on the server a write ends an open
// read), and each page's figures written before the next is read.
void funntall(Logg &logg, const Hjelp &fram)
{
    const qint64 totalt =
        cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where EUMetalRi >= '4'")).toLongLong();
    constexpr int side = 5000;
    // The two tests on EUMetalRi look as if they admit everything, but a null code fails both, so
    // such rows are left out. The last column is 1 for a ringing and 0 for an encounter.
    const QString les = QStringLiteral("Select ID, EUScheme, EUIdentNum, EUDate, EUCoordinates, case when EUMetalRi < "
                                       "'4' then 1 else 0 end from RingingData where EUScheme is not null and "
                                       "EUIdentNum is not null and (EUMetalRi < '4' or EUMetalRi >= '4')");
    const QString rekkefolge = QStringLiteral(" order by EUScheme, EUIdentNum, ID limit %1").arg(side);
    // An encounter with the fields needed to work out its figures; it may have to wait in venter
    // until the ringing turns up.
    struct Funn {
        qint64 id;
        QString dato, koord;
    };
    struct Endring {
        qint64 id;
        Funntall t;
    };
    // The ring at hand: its ringing once met, and its encounters met before it.
    QString inst, nr;
    bool iRing = false;
    std::optional<std::pair<QString, QString>> merking;
    QList<Funn> venter;
    QList<Endring> endringer;
    // Logged in key order, as the encounters were once taken.
    QList<std::pair<qint64, QString>> ikke;
    // Works out one encounter against the ringing at hand, so merking must be set before the call.
    // A "-1" for days or distance means no usable result: the row keeps its stored figures and
    // gets a log line. Other results are queued in endringer, not written here, because the page
    // is still being read.
    const auto beregn = [&](const Funn &f) {
        const Funntall t = BeregnFunntall(merking->first, merking->second, f.dato, f.koord);
        if (t.dager == QLatin1String("-1") || t.avstand == QLatin1String("-1"))
            ikke.append(
                {f.id, inst + u' ' + FjernPunktum(nr) + u' ' +
                           T(QStringLiteral("ikke oppdatert: datoen eller koordinatene mangler eller er ikke tall."))});
        else
            endringer.append({f.id, t});
    };
    qint64 n = 0;
    int steg = 0;
    QVariantList etter;
    // On the server a cursor keeps its place between the pages: its planner takes the page by
    // key for a scan of the whole table.
    const bool server = cnRingdata.isServer();
    // A cursor declared without hold lives only inside its transaction, here the one
    // Oppryddingsoppgave has opened. It runs over the same rows in the same order as the paged
    // query used otherwise.
    if (server)
        cnRingdata.Execute(QStringLiteral("Declare tj_funntall no scroll cursor for ") + les +
                           QStringLiteral(" order by EUScheme, EUIdentNum, ID"));
    for (bool mer = true; mer;) {
        qint64 lest = 0;
        {
            db::Strom s(cnRingdata,
                        server ? QStringLiteral("Fetch %1 from tj_funntall").arg(side)
                        : etter.isEmpty()
                            ? les + rekkefolge
                            : les + QStringLiteral(" and (EUScheme, EUIdentNum, ID) > (?, ?, ?)") + rekkefolge,
                        server ? QVariantList() : etter);
            while (s.next()) {
                ++lest;
                const QString i = s.text(1), r = s.text(2);
                // A new scheme or number starts a new ring. Encounters still waiting from the ring
                // before had no ringing to measure from; they are dropped and their stored figures
                // stay. This state lives outside the page loop, so a ring split over two pages is
                // still treated as one.
                if (!iRing || i != inst || r != nr) {
                    iRing = true;
                    inst = i;
                    nr = r;
                    merking.reset();
                    venter.clear();
                }
                const Funn f{s.value(0).toLongLong(), s.text(3), s.text(4)};
                if (s.value(5).toInt() == 1) {
                    // The first ringing met has the lowest ID and is the one used. With encounter
                    // 10, ringing 20, encounter 30 and ringing 40, row 10 waits until 20 is read,
                    // 30 is worked out at once and 40 changes nothing.
                    if (!merking) {
                        merking.emplace(f.dato, f.koord);
                        for (const Funn &v : std::as_const(venter))
                            beregn(v);
                        venter.clear();
                    }
                } else {
                    fram(n++, totalt);
                    if (merking)
                        beregn(f);
                    else
                        venter.append(f);
                }
                // Remembers the last row's key in the order of the sort columns, so the next page
                // starts just after it. The figures written between pages are not part of this key
                // and cannot shift the paging.
                etter = {s.value(1), s.value(2), s.value(0)};
            }
        }
        // A full page means there may be more. 12000 rows are read as 5000, 5000 and 2000; 10000
        // rows need a third, empty read before the loop ends.
        mer = lest == side;
        for (const Endring &e : std::as_const(endringer))
            UtforPostendring({.ider = {e.id},
                              .nye = {{felt::EUElapsedTime, e.t.dager},
                                      {felt::EUDistance, e.t.avstand},
                                      {felt::EUDirection, e.t.retning}}},
                             steg);
        endringer.clear();
    }
    if (server)
        cnRingdata.Execute(QStringLiteral("Close tj_funntall"));
    // Rows were met ring by ring; sorting by ID puts the log lines in key order.
    std::stable_sort(ikke.begin(), ikke.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &l : std::as_const(ikke))
        logg << l.second;
    logg << T(QStringLiteral("Alle distanser, retninger og tider (merking-gjenfunn/kontroller) er oppdatert."));
}

// Task 7: every row reported.
void alleRapportert(Logg &logg)
{
    // All IDs go into one change with a single new value, and the read is closed before it is
    // carried out.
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
    // These are what the DOS bytes 8F, 9D and 92 become when read as Windows text: the first two
    // stay control characters and the third turns into U+2019. rett puts Å, Ø and Æ in their
    // place.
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
    // Does the same repair directly on a table of another connection. The table name is pasted
    // into the SQL, so it must be a fixed name; the letters, the new name and the ID are bound.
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
        // The count starts again here, so the progress of task 8 can run through its range twice,
        // first for the ringing rows and then for the localities.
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
    // Writes just the names that change. The repair that follows puts in capital letters, so the
    // names stay in capitals.
    for (const auto &[id, n] : navn)
        if (n != n.toUpper())
            cnLocalities.Execute(QStringLiteral("Update localities set NOPlace = ? where ID = ?"), {n.toUpper(), id});
    reparer(cnLocalities, QStringLiteral("localities"));
    logg << QStringLiteral("Byttet bokstaver (æ, ø og å) i stedsnavn i tabellene Ringingdata og Localities.");
    logg << T(QStringLiteral("Oppdatert lokalitetsnavn for Æ, Ø og Å."));
}

}  // namespace

// Carries out one task from start to commit. Leaving early by an exception or a cancel skips both
// the commit and the writing of the log; a number outside 1 to 8 does nothing and counts as done.
Utfall Oppryddingsoppgave(int oppgave, const Oppryddingshjelp &h)
{
    Logg logg;
    const Hjelp fram{h, oppgave};
    const bool lokaliteter = oppgave == 5 || oppgave == 8;
    try {
        // Task 5 writes to the localities alone, so its transaction belongs to that connection;
        // the others start one on the ringing data. Task 8 writes to both and needs the second
        // transaction below.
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
        // The localities are committed first. If that throws, the ringing data has not been
        // committed either and the error goes to the handler below.
        if (t2)
            t2->commit();
        t.commit();
    } catch (const std::exception &e) {
        // The task number times ten goes along as the error's position, so task 3 reports 30.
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
    // The list is taken by value, so sorting it leaves the caller's list as it was. A number given
    // twice is run twice.
    std::sort(oppgaver.begin(), oppgaver.end());
    SkrivTilLoggfil(T(QStringLiteral("Tabellopprydding startet")));
    for (const int o : oppgaver) {
        if (h.oppgavestatus)
            h.oppgavestatus(o, false);
        const Utfall u = Oppryddingsoppgave(o, h);
        // The end of the task is reported before its result is tested, so a failed or cancelled
        // task is also marked as ended.
        if (h.oppgavestatus)
            h.oppgavestatus(o, true);
        if (!u)
            return u;
    }
    SkrivTilLoggfil(T(QStringLiteral("Tabellopprydding avsluttet")));
    return Utfall::ferdig();
}

}  // namespace tj
