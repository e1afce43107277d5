/*
 * Builds the annual report as a list of lines, writes it as a text file and offers to upload it.
 * LagAarsrapport runs the job: it asks its questions, takes the licence code out of the chosen
 * base name, writes through SkrivAarsrapport into a QSaveFile and commits that before an upload is
 * considered. Aarsrapportlinjer makes the text from three queries on cnRingdata: the stock, the
 * year's ringings and the year's encounters. The two age tables go through the same helpers and
 * therefore share one column layout.
 */
#include "reports/Aarsrapport.h"

#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "common/Tekstfil.h"
#include "platform/db/Strom.h"
#include "reports/Ringliste.h"
#include "reports/Statistikk.h"

#include <QDir>
#include <QSaveFile>

namespace tj {

namespace {

// As wide as a table row: 35 for the first column, 6 + 1 + 6 for Pull and Andre, 4 spaces and 6
// for Totalt make 58. Change the widths in tabellrad and this together.
const QString kStrek(58, QLatin1Char('-'));

// The age column of an EUAgeP: a digit n gives n + 1 (pullus "1" is column 2), "A" 11, anything
// else, a missing code included, 12.
int alderskolonne(const QString &alder)
{
    // "0" gives column 1 and "9" column 10. A code of two characters falls through to 12 even when
    // both are digits.
    if (alder.size() == 1 && alder[0] >= QLatin1Char('0') && alder[0] <= QLatin1Char('9'))
        return alder[0].unicode() - '0' + 1;
    return alder == QLatin1String("A") ? 11 : 12;
}

QString tabellrad(const QString &forst, qint64 pull, qint64 andre, qint64 totalt)
{
    // The caller brings `forst` already padded to 35 characters; the numbers are right-aligned in
    // fields of 6.
    return forst + Hoyrefelt(pull, 6) + QLatin1Char(' ') + Hoyrefelt(andre, 6) + QStringLiteral("    ") +
           Hoyrefelt(totalt, 6);
}

// The age table block: a blank line, the heading, the species rows in the order their species
// first occurs, the total row, each part between rules of 58 hyphens.
QStringList alderstabell(const Artstabell &t)
{
    QStringList ut{QStringLiteral(" "),
                   QStringLiteral("Art") + QString(32, QLatin1Char(' ')) + QStringLiteral("Pull    Andre    Totalt"),
                   kStrek};
    qint64 pull = 0, totalt = 0;
    for (int r = 0; r < t.rader(); ++r) {
        // Column 2 is the pullus column of alderskolonne. Andre is the rest of the row, so unknown
        // ages are counted there: 10 birds with 4 pulli give 4, 6 and 10.
        const qint64 p = t.antall(r, 2), sum = t.radsum(r);
        ut << tabellrad(Venstrefelt(Artsnavn(t.art(r)), 32) + QStringLiteral("   "), p, sum - p, sum);
        pull += p;
        totalt += sum;
    }
    ut << kStrek << tabellrad(Venstrefelt(QStringLiteral("Totalt"), 35), pull, totalt - pull, totalt) << kStrek;
    return ut;
}

// The holder's records of the year: ringings or encounters, by ring.
db::Strom aaretsPoster(const QString &kode, bool gruppe, int aar, bool merkinger)
{
    // EUMetalRi is compared as text with '4', and a null value falls in neither half. The order by
    // scheme and ring number is what lets Brukteruner join neighbouring rings into runs. The
    // column name is put into the text because a name cannot be bound; the code and the year are
    // bound.
    return db::Strom(cnRingdata,
                     QStringLiteral("Select EUScheme, EUIdentnum, EUSpeciesP, EUAgeP from RingingData where ") +
                         felt::Navn(gruppe ? felt::NOGroup : felt::NOLicense) +
                         QStringLiteral(" = ? and year(EUDate) = ? and EUMetalRi ") +
                         (merkinger ? QStringLiteral("<") : QStringLiteral(">=")) +
                         QStringLiteral(" '4' order by EUScheme, EUIdentnum, ID"),
                     {kode, aar});
}

void tellAlder(Artstabell &t, const db::Strom &s, int kArt, int kAlder)
{
    // The indexes are the positions in the select of aaretsPoster: 2 is EUSpeciesP and 3 is
    // EUAgeP.
    t.tell(Kodeverdi(s.text(kArt)), alderskolonne(s.text(kAlder)));
}

QString sentralensAdresse() { return settings::text(QLatin1String(settings::SentralEpost)).trimmed(); }

}  // namespace

QStringList Aarsrapportlinjer(const QString &kode, int aar, const QString &dato)
{
    const QString navn = LisensTekst(kode);
    // Decides whether aaretsPoster matches the code against the group column or the licence
    // column.
    const bool gruppe = !ErRingmerker(navn);
    QStringList ut{QStringLiteral("Årsrapport for ") + navn + QStringLiteral(" (") + kode +
                       QStringLiteral("). Mottatt ") + dato,
                   QStringLiteral(" ")};
    if (!erSentralen()) {
        ut << QStringLiteral("Ringbeholdning pr: ") + dato;
        // By number alone: rings of two institutions interleaved by number break the runs.
        db::Strom s(cnRingdata,
                    QStringLiteral("Select NoInst, NoSerie, NoNumber from rings where NOLicenseCode = ? "
                                   "order by NoNumber, NoInst"),
                    {kode});
        Runbygger runer;
        while (s.next())
            runer.legg(s.text(0), s.text(1), s.text(2));
        ut << runer.ferdig();
    }
    ut << QString() << QStringLiteral("Anvendte ringserier i ") + QString::number(aar) + QLatin1Char(':');

    // alderskolonne gives columns 1 to 12. If it is given a new column, the 13 here and for
    // `funnet` must follow.
    Artstabell merket(13);
    Brukteruner brukt;
    {
        // The block ends the first stream before the second query is opened.
        db::Strom s = aaretsPoster(kode, gruppe, aar, true);
        while (s.next()) {
            brukt.legg(s.text(0) + QLatin1Char(' ') + FjernPunktum(s.text(1)));
            tellAlder(merket, s, 2, 3);
        }
    }
    if (brukt.totalt() > 0) {
        // Taken before ferdig() is called below, so the number does not depend on what that call
        // leaves in the builder.
        const qint64 totalt = brukt.totalt();
        ut << brukt.ferdig() << QStringLiteral(" ")
           << QStringLiteral("Antall ringer totalt: ") + QString::number(totalt) << QStringLiteral(" ")
           << QStringLiteral(" ") << QStringLiteral("Aldersfordeling for merkinger") << alderstabell(merket)
           << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("Aldersfordeling for kontroller/gjenfunn");
    }
    Artstabell funnet(13);
    {
        db::Strom s = aaretsPoster(kode, gruppe, aar, false);
        while (s.next())
            tellAlder(funnet, s, 2, 3);
    }
    ut << alderstabell(funnet);
    return ut;
}

void SkrivAarsrapport(QIODevice &ut, const QString &kode, int aar, const QString &dato)
{
    // The whole report is put together first and written in one call. A short write and the -1 of
    // a failed one both differ from the size and end in the exception.
    QByteArray bytes;
    for (const QString &l : Aarsrapportlinjer(kode, aar, dato))
        bytes += tilAnsi(l) + "\r\n";
    if (ut.write(bytes) != bytes.size())
        throw Feil(75, ut.errorString());
}

QString Aarsrapportfil(const QString &basisnavn)
{
    return QDir(AppPath).filePath(QStringLiteral("Annual_Report_") + basisnavn + QStringLiteral(".TXT"));
}

Aarsrapportresultat LagAarsrapport(int aar, const Aarsrapporthjelp &h)
{
    Aarsrapportresultat r;
    r.aar = aar;
    // Set first, so that an early return reports a stop without more ado.
    r.utfall = Utfall::stoppet();
    const QDate idag = h.idag.isValid() ? h.idag : QDate::currentDate();
    int steg = 10;
    try {
        // In January and February the report is usually for the year just ended. With 2025 asked
        // for in January 2025, a yes gives 2024; other years pass without the question.
        if (idag.month() <= 2 && r.aar == idag.year() &&
            Spor(h.spor,
                 QStringLiteral("Du må sannsynligvis endre året til ") + QString::number(idag.year() - 1) +
                     QLatin1Char('?'),
                 msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
            r.aar = idag.year() - 1;
        if (Spor(h.spor,
                 T(QStringLiteral("Her kan du lage en årsrapport. Hvis din PC har nettforbindelse kan fila eventuelt "
                                  "sendes automatisk til sentralen (bekreftes senere). Vil du lage en årsrapport nå?")),
                 msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return r;
        // Read once here. Further down it is cleared when the user declines, and from then on it
        // means that the file is to be uploaded.
        bool tilkoblet = h.tilkoblet && h.tilkoblet();
        steg = 20;
        const std::optional<QString> basis = h.velgAvsenderFilnavn ? h.velgAvsenderFilnavn() : std::nullopt;
        if (!basis || basis->isEmpty())
            return r;
        // Takes what follows the first underscore, further underscores included:
        // "20250105120000_AB_1" gives "AB_1".
        const QString kode = basis->section(QLatin1Char('_'), 1);
        const QString aarTekst = QString::number(r.aar);

        steg = 30;
        // Whole or not at all: a failed query or write leaves no file behind.
        const QString path = Aarsrapportfil(*basis);
        // QSaveFile writes to a temporary file and puts it in place at the commit. An exception
        // before that destroys the object and discards the temporary file.
        QSaveFile fil(path);
        if (!ÅpneLagring(fil))
            throw Feil(75, Skrivefeiltekst(path, fil.errorString()));
        SkrivAarsrapport(fil, kode, r.aar, idag.toString(QStringLiteral("dd.MM.yyyy")));
        if (const QString aarsak = FullførLagring(fil); !aarsak.isEmpty())
            throw Feil(75, Skrivefeiltekst(path, aarsak));
        // Path and outcome are set after the commit, so a caller that sees them has a complete
        // file.
        r.path = path;
        r.utfall = Utfall::ferdig({}, path);

        steg = 40;
        if (tilkoblet &&
            Spor(
                h.spor,
                T(QStringLiteral("Din PC er tilkoblet internett og årsrapporten kan sendes direkte til sentralen. Hvis "
                                 "du går videre er dette også din bekreftelse på at du allerede har rapportert inn "
                                 "alle merkinger/kontroller/gjenfunn for")) +
                    QLatin1Char(' ') + aarTekst + QLatin1Char(' ') +
                    T(QStringLiteral("til sentralen. Vil du sende inn årsrapport til sentralen nå?")),
                msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            tilkoblet = false;

        steg = 50;
        // The centre's profile skips the upload whatever was answered above and goes on to the
        // closing notice.
        if (!erSentralen() && tilkoblet) {
            const Utfall opp = LastOppFilMedFtp(FtpKontoForOrdning(Ordning), path, h.opplasting);
            // Three ways out: success and failure return from here, while an upload the user
            // stopped is neither and falls through to the closing notice.
            if (opp) {
                SkrivTilLoggfil(T(QStringLiteral("Årsrapport for")) + QLatin1Char(' ') + LisensTekst(kode) +
                                QLatin1Char(' ') + T(QStringLiteral("ble sendt til sentralen")));
                Spor(h.spor,
                     T(QStringLiteral("Opplasting av fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                         T(QStringLiteral("var vellykket! En bekreftelse er også skrevet til loggfila. Husk å sende en "
                                          "kopi til gruppelederen.")),
                     msg::vbInformation);
                SkrivTilLoggfil(T(QStringLiteral("Fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                T(QStringLiteral("ble sendt til sentralen via ftp-server")));
                r.sendt = true;
                return r;
            }
            if (opp.erFeil()) {
                // The report itself was written, so `utfall` stays ferdig and `sendt` stays false;
                // the failure shows in the messages and the log.
                Spor(h.spor, opp.tekst, opp.knapper);
                Spor(h.spor,
                     T(QStringLiteral("Opplastingen av fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                         T(QStringLiteral("mislyktes! Prøv igjen senere.")),
                     msg::vbExclamation);
                SkrivTilLoggfil(
                    T(QStringLiteral("Opplastingen av fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                    T(QStringLiteral("mislyktes. Du må sende fila til sentralen som vedlegg til en mail til")) +
                    QLatin1Char(' ') + sentralensAdresse() + QLatin1Char('.'));
                return r;
            }
            // A transfer the user stopped leaves the file to be sent by hand.
        }
        // Without the centre's address there is nobody to name: the sentence is left out.
        const QString adresse = sentralensAdresse();
        Spor(h.spor,
             T(QStringLiteral("Årsrapporten er laget og heter")) + QLatin1Char(' ') + path + QStringLiteral(". ") +
                 (adresse.trimmed().isEmpty() ? QString()
                                              : T(QStringLiteral("Send eventuelt fila til")) + QLatin1Char(' ') +
                                                    adresse + QStringLiteral(". ")) +
                 T(QStringLiteral("Husk også å sende en kopi til gruppelederen.")),
             msg::vbInformation);
        return r;
    } catch (const std::exception &e) {
        // The error replaces the outcome even when the file was already written. From step 40 on
        // the file is complete on disk, and its path is therefore kept.
        r.utfall = Standardfeil(e, steg, QStringLiteral("Command17_Click"));
        if (steg <= 30)
            r.path.clear();
        return r;
    }
}

}  // namespace tj
