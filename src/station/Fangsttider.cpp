/*
 * Reads, checks and stores the opening and closing times of the catch places at a station.
 * LesFangstrader makes one row per place from its latest period, and BekreftFangstrader writes
 * edited rows back, comparing them with the latest period read anew. The other functions check or
 * shift the time texts in between. A row's time is taken from its last 19 characters, so anything
 * that builds one must end it with a full stamp including seconds.
 */
#include "station/Fangsttider.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "station/Stasjonsdata.h"

#include <optional>

namespace tj {

namespace {

struct Periode {
    QVariant id;
    QDateTime apnet;
    bool apen = false;
};

// The latest period is the one with the highest ID, not the latest time; nothing is returned for a
// place that has never been opened.
std::optional<Periode> sistePeriode(int stasjon, const QString &navn)
{
    db::Recordset rs(cnStasjoner,
                     QStringLiteral("Select ID, Åpnet, Lukket from Fangstperioder where Fangstlokalitet = ? and "
                                    "Fangstplass = ? order by ID desc"),
                     {stasjon, navn});
    if (rs.eof())
        return std::nullopt;
    const QVariant lukket = rs.value(QStringLiteral("Lukket"));
    return Periode{rs.value(QStringLiteral("ID")), LesLagretTid(rs.value(QStringLiteral("Åpnet"))),
                   lukket.isNull() || db::Tekst(lukket).isEmpty()};
}

bool tall(const QString &s, int hoyst)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    // toInt alone would also take "+5" or a number with a blank, so both characters must be
    // digits.
    return ok && s.size() == 2 && s.at(0).isDigit() && s.at(1).isDigit() && n >= 0 && n <= hoyst;
}

}  // namespace

QList<Fangstrad> LesFangstrader(int stasjon)
{
    QList<Fangstrad> rader;
    for (const QString &navn : Fangstplassnavn(stasjon)) {
        // A place without any period keeps these values: closed, with an empty time.
        Fangstrad r{navn, false, QStringLiteral("Lukket"), {}};
        db::Recordset rs(cnStasjoner,
                         QStringLiteral("Select Åpnet, Lukket from Fangstperioder where Fangstlokalitet = ? and "
                                        "Fangstplass = ? order by ID desc"),
                         {stasjon, navn});
        if (!rs.eof()) {
            const QVariant lukket = rs.value(QStringLiteral("Lukket"));
            r.apen = lukket.isNull();
            r.ord = r.apen ? QStringLiteral("Åpnet") : QStringLiteral("Lukket");
            // An open place shows when it was opened, a closed one when it was closed.
            r.tid = Tidsstempel(LesLagretTid(r.apen ? rs.value(QStringLiteral("Åpnet")) : lukket));
        }
        rader << r;
    }
    return rader;
}

Tidssvar TidForAlle(const QString &tekst, const QDate &idag)
{
    if (!ErGyldigDato(tekst.left(10), idag, QLatin1Char('.')))
        return {{}, QStringLiteral("Ugyldig dato")};
    QString tid = tekst.mid(11);
    if (!ErGyldigTid(tid))
        return {{}, QStringLiteral("Ugyldig tid")};
    // Seconds are filled in, so "12:30" becomes "12:30:00" and the finished stamp has 11 + 8 = 19
    // characters.
    if (tid.size() == 5)
        tid += QStringLiteral(":00");
    const QString stempel = tekst.left(11) + tid;
    if (tekst.at(10) != QLatin1Char(' ') || tid.size() != 8 || !FraTidsstempel(stempel).isValid())
        return {{}, QStringLiteral("Ugyldig tid")};
    return {stempel, {}};
}

QString BekreftFangstrader(int stasjon, const QList<Fangstrad> &rader, const QDateTime &naa)
{
    struct Skriv {
        const Fangstrad *rad;
        std::optional<Periode> siste;
    };
    // All rows are checked before anything is written: the first bad row returns its message while
    // the database is still untouched. An empty return text means success.
    QList<Skriv> arbeid;
    for (const Fangstrad &r : rader) {
        const auto siste = sistePeriode(stasjon, r.navn);
        const bool apenNa = siste && siste->apen;
        // A red row stores only when it closes an open period.
        if (r.tid.size() < 19 || (!r.apen && !apenNa))
            continue;
        const QDateTime t = FraTidsstempel(r.tid.right(19));
        if (!t.isValid() || t > naa)
            return r.navn + QStringLiteral(": ") + T(QStringLiteral("Tidspunktet har ikke vært."));
        // Closing in the same second as the opening is accepted.
        if (!r.apen && siste->apnet.isValid() && t < siste->apnet)
            return r.navn + QStringLiteral(": ") + T(QStringLiteral("Nettet kan ikke stenges før åpning"));
        // Keeps a pointer into rader, which the caller's list outlives for the whole call.
        arbeid << Skriv{&r, siste};
    }
    db::Transaction tr(cnStasjoner);
    for (const Skriv &s : arbeid) {
        const QString t = LagretTid(FraTidsstempel(s.rad->tid.right(19)));
        const bool apenNa = s.siste && s.siste->apen;
        // An open row moves the opening time if a period is already open, and otherwise starts a
        // new one; a closed row ends the open period.
        if (s.rad->apen && apenNa)
            cnStasjoner.Execute(QStringLiteral("Update Fangstperioder set Åpnet = ? where ID = ?"), {t, s.siste->id});
        else if (s.rad->apen)
            cnStasjoner.Execute(
                QStringLiteral("Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet) values (?, ?, ?)"),
                {stasjon, s.rad->navn, t});
        else
            cnStasjoner.Execute(QStringLiteral("Update Fangstperioder set Lukket = ? where ID = ?"), {t, s.siste->id});
    }
    tr.commit();
    return {};
}

QString JusterMinutter(const QString &tidsstempel, int minutter)
{
    // Negative minutes go back, and the date follows: 23:50 plus 15 minutes becomes 00:05 on the
    // next day. Text before the stamp is not kept.
    return Tidsstempel(FraTidsstempel(tidsstempel.right(19)).addSecs(60LL * minutter));
}

Tidskontroll SjekkJustertTid(const QString &tekst, const QString &radstempel, const QDateTime &naa)
{
    QString t = tekst;
    const QString ulovlig = T(QStringLiteral("Ulovlig tid oppgitt."));
    // Only these two lengths pass, and the shorter gets its seconds next, so the fixed positions
    // read below exist.
    if (t.size() != 5 && t.size() != 8)
        return {t, ulovlig};
    if (t.size() == 5)
        t += QStringLiteral(":00");
    if (!tall(t.left(2), 23))
        return {t, ulovlig};
    if (t.at(2) != QLatin1Char(':') || t.at(5) != QLatin1Char(':'))
        return {t, QStringLiteral("Ulovlig tid oppgitt!")};
    if (!tall(t.mid(3, 2), 59))
        return {t, ulovlig};
    if (!tall(t.mid(6, 2), 59))
        return {t, T(QStringLiteral("Ulovlig tid oppgitt"))};
    // This compares the stamp of the row with naa, not the typed text; a stamp that cannot be read
    // skips the comparison.
    const QDateTime rad = FraTidsstempel(radstempel.right(19));
    if (rad.isValid() && rad > naa)
        return {t, T(QStringLiteral("Tidspunktet har ikke vært."))};
    return {t, {}};
}

}  // namespace tj
