/*
 * Writes ringing rows to a TBE file, gets it to the centre by upload or mail, and marks the rows
 * reported once it went. Both SkrivTBEFil overloads settle the coarsening question first and then
 * share skrivTBEFil, handing it their own way to write the lines. StatusOgRapportering picks the
 * unreported rows, has them written and, when online, passes the result to SendTBEFilTilSentralen.
 * The TBEJobbresultat carries the path and the written IDs from writing to sending, and those IDs,
 * not a new query, decide which rows are marked.
 */
#include "exchange/Rapportering.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "exchange/Sensitiv.h"
#include "platform/db/Connection.h"
#include "platform/msg/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tj {

namespace {

// In SQL a null compared with <> gives unknown, not true, so rows holding null need their own test
// to be counted and written. The OR has no parentheses: an AND added after it would bind to the
// second half only.
const QString kUrapportert = QStringLiteral("NOReported is null or NOReported <> 'R'");

QString sentralensAdresse() { return settings::text(QLatin1String(settings::SentralEpost)).trimmed(); }

int spor(const TBESpor &s, const QString &tekst, int knapper) { return Spor(s.spor, tekst, knapper); }

// Marks before it logs and tells, so a throw from MerkRapportert leaves no line or notice claiming
// marks that were not committed.
void merkSendt(const QList<QVariant> &id, const QString &path, const TBESpor &s)
{
    MerkRapportert(id);
    SkrivTilLoggfil(T(QStringLiteral("Totalt")) + QLatin1Char(' ') + QString::number(id.size()) + QLatin1Char(' ') +
                    T(QStringLiteral("forekomster skrevet til TBE-fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                    T(QStringLiteral("ble registrert som rapportert.")));
    spor(s, T(QStringLiteral("Fila ble sendt til sentralen.")), msg::vbInformation);
}

// Changes nothing in the database: the rows still match kUrapportert and come up again at the next
// reporting.
void ikkeMerket(const QString &path, const TBESpor &s)
{
    spor(s,
         T(QStringLiteral("Postene er ikke merket som rapportert. Fila er lagret som")) + QLatin1Char(' ') + path +
             QLatin1Char('.'),
         msg::vbInformation);
}

bool sporGeneraliser(const TBESpor &s)
{
    return spor(s,
                T(QStringLiteral("Skal stedsnøyaktigheten skrives ut automatisk med hensyn på rødlistearter? "
                                 "Alternativet er at alt skrives ut med eksakte minutter og sekunder.")),
                msg::vbQuestion | msg::vbYesNo) == msg::vbYes;
}

// Whether the centre of the national scheme writes the coarsened positions: asked for a small
// file whose first row is of a sensitive species.
bool generaliser(db::Recordset &rs, const TBESpor &s)
{
    rs.MoveFirst();
    if (Ordning != QLatin1String("ZAN") || !erSentralen() || rs.eof())
        return false;
    // A null species throws before the rows are counted or the user is asked, and the job then
    // ends as a failure with no file begun.
    const QVariant art = rs.value(felt::Navn(felt::EUSpeciesP));
    if (art.isNull())
        throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
    // Each test guards the next: the user is asked only when the first row's species is sensitive
    // and the set has at most two rows.
    return ErSensitivArt(art.toString()) && TellPoster(rs) <= 2 && sporGeneraliser(s);
}

// The same for the rows of a query, read ahead only as far as the question needs.
bool generaliser(const Sporring &kilde, const TBESpor &s)
{
    if (Ordning != QLatin1String("ZAN") || !erSentralen())
        return false;
    db::Strom rs = kilde.strom(cnRingdata);
    if (!rs.next())
        return false;
    const QVariant art = rs.value(rs.kolonne(felt::Navn(felt::EUSpeciesP)));
    if (art.isNull())
        throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
    int rader = 1;
    // Stops at the third row: a set of two ends with `rader` 2, a set of 5000 with 3, which is
    // enough to fail the limit below.
    while (rader <= 2 && rs.next())
        ++rader;
    return ErSensitivArt(art.toString()) && rader <= 2 && sporGeneraliser(s);
}

// What SkrivTBEFil does once the file is open: `skriv` writes the lines.
TBEJobbresultat skrivTBEFil(const QString &path, int16_t sendeflagg, const TBESpor &s, bool grov,
                            const std::function<TBEUtfall(QIODevice &, bool)> &skriv,
                            const std::function<void()> &merket);

}  // namespace

// With 1200 IDs, two slices of 500 go through ExecuteMany and the last 200 through one shorter
// statement. With 1000 the loop ends at a = 1000 and the second statement is skipped. An empty
// list runs no update and gives 0.
Jobbresultat<qint64> MerkRapportert(const QList<QVariant> &id)
{
    // A few hundred keys a statement: one statement a row is a round trip a row on the server.
    constexpr qsizetype bit = 500;
    // One "?" for each key, so `n` must equal the number of values bound: setning(3) ends in "in
    // (?,?,?)".
    const auto setning = [](qsizetype n) {
        return QStringLiteral("Update ringingdata Set NOReported = 'R' where ID in (") +
               QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    };
    db::Transaction t(cnRingdata);
    // The whole slices as one statement run for each (the bulk path), the rest after them.
    QList<QVariantList> hele;
    qsizetype a = 0;
    for (; a + bit <= id.size(); a += bit)
        hele << id.mid(a, bit);
    Jobbresultat<qint64> r;
    if (!hele.isEmpty())
        r.verdi += cnRingdata.ExecuteMany(setning(bit), hele);
    if (a < id.size())
        r.verdi += cnRingdata.Execute(setning(id.size() - a), id.mid(a));
    // Reached only when both kinds of statement went through; a throw above passes it by, so no
    // part of the list is committed alone.
    t.commit();
    return r;
}

// Without mail or an address the answer is `stoppet`, neither done nor a failure, so the callers
// here show no error for it. `antall` goes only into the message text.
Utfall SendTBEFilMedEpost(const QString &path, qsizetype antall)
{
    const QString adresse = sentralensAdresse();
    if (!FinnesDetEMail() || adresse.isEmpty())
        return Utfall::stoppet();
    const QString fil = QFileInfo(path).fileName();
    return SendEmailFraSentralen(settings::text(QLatin1String(settings::SentralNavn)), adresse, {path},
                                 T(QStringLiteral("Rapportering til sentralen")) + QStringLiteral(": ") + fil,
                                 T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(antall) +
                                     QLatin1Char(' ') + T(QStringLiteral("forekomster til fila")) + QLatin1Char(' ') +
                                     fil + QLatin1Char('.'));
}

TBEJobbresultat SkrivTBEFil(db::Recordset &rs, const QString &path, int16_t sendeflagg, const TBESpor &s)
{
    bool grov = false;
    try {
        // Settled before the file is opened, so a failure here leaves an old file at `path` as it
        // was. The result built below needs no outcome set, since `utfall` starts as `feil`.
        grov = generaliser(rs, s);
    } catch (const std::exception &e) {
        TBEJobbresultat r;
        r.feilnummer = Feilnummer(e);
        r.feil = Feilbeskrivelse(e);
        return r;
    }
    return skrivTBEFil(
        path, sendeflagg, s, grov, [&](QIODevice &ut, bool g) { return SkrivTBE(rs, ut, g, s.fremdrift); },
        [&] {
            // SkrivTBE leaves the set on its first row after a whole write; once the rows are
            // marked it is run to its end instead, so the caller finds it at eof.
            while (!rs.eof())
                rs.MoveNext();
        });
}

TBEJobbresultat SkrivTBEFil(const Sporring &rader, qint64 totalt, const QString &path, int16_t sendeflagg,
                            const TBESpor &s)
{
    bool grov = false;
    try {
        grov = generaliser(rader, s);
    } catch (const std::exception &e) {
        TBEJobbresultat r;
        r.feilnummer = Feilnummer(e);
        r.feil = Feilbeskrivelse(e);
        return r;
    }
    return skrivTBEFil(path, sendeflagg, s, grov,
                       [&](QIODevice &ut, bool g) {
                           // A new stream for the writing: generaliser has already read up to
                           // three rows from its own, and they would be missing from the file if
                           // the two shared one.
                           db::Strom rs = rader.strom(cnRingdata);
                           return SkrivTBE(rs, ut, totalt, g, s.fremdrift);
                       },
                       {});
}

namespace {

// The save is completed before any question about sending is put, so a refusal or a failed mail
// still leaves a whole file on disk. Standard exceptions from the body end as `feil` in the result
// and do not reach the caller.
TBEJobbresultat skrivTBEFil(const QString &path, int16_t sendeflagg, const TBESpor &s, bool grov,
                            const std::function<TBEUtfall(QIODevice &, bool)> &skriv,
                            const std::function<void()> &merket)
{
    TBEJobbresultat r;
    try {
        // A save file: the file is whole or the old one stays.
        QSaveFile fil(path);
        if (!ÅpneLagring(fil))
            throw Feil(75, Skrivefeiltekst(path, fil.errorString()));
        const TBEUtfall u = skriv(fil, grov);
        // Not whole and without an error text means the progress callback asked to stop; with a
        // text it is a failure, thrown below to reach the common handler.
        if (!u.hel && u.feil.isEmpty()) {
            r.utfall = Jobbutfall::avbrutt;
            return r;  // the save file is dropped
        }
        if (!u.hel)
            throw Feil(u.feilnummer, u.feil);
        if (const QString aarsak = FullførLagring(fil); !aarsak.isEmpty())
            throw Feil(61, Skrivefeiltekst(path, aarsak));
        r.path = path;
        r.skrevet = u.skrevet;
        r.utfall = Jobbutfall::skrevet;
        const qsizetype n = u.skrevet.size();

        const QString skrevetTekst = T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(n) +
                                     QLatin1Char(' ') + T(QStringLiteral("forekomster til fila")) + QLatin1Char(' ') +
                                     path;
        if (!erSentralen()) {
            if (sendeflagg != 0) {
                if (spor(s,
                         skrevetTekst + QStringLiteral(". ") +
                             T(QStringLiteral("Trykk 'OK', og fila blir automatisk sendt videre til sentralen. "
                                              "Overføringa kan noe tid.")),
                         msg::vbQuestion | msg::vbOKCancel) == msg::vbCancel) {
                    // Only the outcome changes: the file stays, `path` and `skrevet` stay filled,
                    // and the export is still logged below. StatusOgRapportering sees `avbrutt`
                    // and returns before the upload.
                    r.utfall = Jobbutfall::avbrutt;
                }
            } else {
                spor(s, skrevetTekst + QLatin1Char('.'), msg::vbInformation);
            }
        }
        SkrivTilLoggfil(T(QStringLiteral("Det ble eksportert")) + QLatin1Char(' ') + QString::number(n) +
                        QLatin1Char(' ') + T(QStringLiteral("forekomster til TBE-fila")) + QLatin1Char(' ') + path +
                        QLatin1Char('.'));

        // Leave to send: the file goes to the centre by mail now, and its rows are marked only
        // when it went.
        if (!erSentralen() && sendeflagg == 0 &&
            spor(s, T(QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?")),
                 msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
            const Utfall sendt = SendTBEFilMedEpost(path, n);
            if (sendt.erFeil())
                spor(s, sendt.tekst, sendt.knapper);
            if (sendt) {
                merkSendt(r.skrevet, path, s);
                // Set after merkSendt has returned, so true means that the marks are committed.
                r.merket = true;
                if (merket)
                    merket();
            } else {
                ikkeMerket(path, s);
            }
        }
    } catch (const std::exception &e) {
        r.utfall = Jobbutfall::feil;
        r.feilnummer = Feilnummer(e);
        r.feil = Feilbeskrivelse(e);
    }
    return r;
}

}  // namespace

QString Rapportmappe() { return iProgrammappa(QStringLiteral("Rapporter")); }

TBEJobbresultat StatusOgRapportering(const Rapporteringshjelp &hjelp)
{
    const TBESpor &s = hjelp.spor;
    TBEJobbresultat avbrutt;
    avbrutt.utfall = Jobbutfall::avbrutt;
    // The count serves both the question and the progress total; the rows are read later by a
    // query of their own with the same condition.
    const qlonglong n =
        cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where ") + kUrapportert).toLongLong();
    if (n == 0) {
        spor(s, T(QStringLiteral("Alle poster er rapportert.")), msg::vbInformation);
        return avbrutt;
    }
    if (spor(s,
             T(QStringLiteral("Det er")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
                 T(QStringLiteral("poster som ikke er rapportert til sentralen. Vil du sende dem nå?")),
             msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return avbrutt;
    // No sender and an empty name both stop the job here, before a folder or file is made.
    const std::optional<QString> navn = hjelp.velgAvsenderFilnavn();
    if (!navn || navn->isEmpty())
        return avbrutt;
    const QString mappe = Rapportmappe();
    if (!QFileInfo::exists(mappe))
        LagEgenMappe(mappe);
    const QString path = QDir(mappe).filePath(*navn + QStringLiteral(".TBE"));
    // Asked once and kept, so that the writer's flag and the upload below agree. Online gives -1:
    // the writer asks leave and this job sends. Offline gives 0: the writer offers the mail
    // itself. With two calls, a connection changing between them could bring both ways of sending
    // or neither.
    const bool tilkoblet = hjelp.tilkoblet();

    // Streamed: the rows not reported may be most of the table.
    TBEJobbresultat r = SkrivTBEFil(
        {QStringLiteral("Select * from RingingData where ") + kUrapportert + QStringLiteral(" order by ID")}, n, path,
        tilkoblet ? -1 : 0, s);
    // Offline the writer has told where the file is and offered the marks itself.
    if (r.utfall != Jobbutfall::skrevet || !tilkoblet)
        return r;

    r.path = path;
    // The returned Utfall is dropped: `r.utfall` stays `skrevet` even when the file did not go,
    // and `r.merket` tells whether it did.
    SendTBEFilTilSentralen(r, s.spor);
    return r;
}

// Needs the path and IDs of a finished write in `r`; of its fields only `merket` is changed.
Utfall SendTBEFilTilSentralen(TBEJobbresultat &r, const Sporsmal &spor, const net::Fremdrift &opplasting)
{
    const TBESpor s{spor};
    const Utfall opp = LastOppFilMedFtp(FtpKontoForOrdning(Ordning), r.path, opplasting);
    if (opp) {
        SkrivTilLoggfil(T(QStringLiteral("Fila")) + QLatin1Char(' ') + r.path + QLatin1Char(' ') +
                        T(QStringLiteral("ble sendt til sentralen via ftp-server")));
        merkSendt(r.skrevet, r.path, s);
        r.merket = true;
        return opp;
    }
    // An upload that was stopped rather than failed is not `erFeil`: it skips the mail offer and
    // goes straight to the notice at the end.
    if (opp.erFeil()) {
        Spor(spor, opp.tekst, opp.knapper);
        SkrivTilLoggfil(T(QStringLiteral("Opplastingen av fila")) + QLatin1Char(' ') + r.path + QLatin1Char(' ') +
                        T(QStringLiteral("mislyktes. Du må sende fila til sentralen som vedlegg til en mail til")) +
                        QLatin1Char(' ') + sentralensAdresse() + QLatin1Char('.'));
        // The same conditions SendTBEFilMedEpost checks, tested first so that the user is not
        // offered a mail that cannot be sent.
        if (FinnesDetEMail() && !sentralensAdresse().isEmpty() &&
            Spor(spor, T(QStringLiteral("Vil du sende fila som vedlegg i en e-post til sentralen i stedet?")),
                 msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
            const Utfall sendt = SendTBEFilMedEpost(r.path, r.skrevet.size());
            if (sendt.erFeil())
                Spor(spor, sendt.tekst, sendt.knapper);
            if (sendt) {
                merkSendt(r.skrevet, r.path, s);
                r.merket = true;
                return sendt;
            }
        }
    }
    // Reached when the upload was stopped, or it failed and the mail was not set up, declined or
    // not sent. Failures have been shown by now, so the caller gets `stoppet` with no error to
    // show again.
    ikkeMerket(r.path, s);
    return Utfall::stoppet();
}

}  // namespace tj
