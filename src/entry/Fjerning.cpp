/*
 * Removes one stored record and keeps the ring's other rows and the ring stock in step with it.
 * FjernRegistrering first reads the record and the ring's other rows, then puts its questions, and
 * only after that opens the transaction, so that no dialog waits inside it. Within the transaction
 * the order is delete, stock, figures, commit. steg follows the stage reached, and the catch hands
 * it to Standardfeil with the exception.
 */
#include "entry/Fjerning.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringnummer.h"
#include "entry/Datofelt.h"
#include "entry/Funntall.h"
#include "entry/Merkedata.h"
#include "rings/Ringbytte.h"

#include <QDate>

namespace tj {

namespace {

QString Arttekst(Postart art)
{
    switch (art) {
    case Postart::Merking: return T(QStringLiteral("merket"));
    case Postart::Kontroll: return T(QStringLiteral("kontrollert"));
    case Postart::Gjenfunn: return T(QStringLiteral("gjenfunnet"));
    }
    return {};
}

}  // namespace

Utfall FjernRegistrering(qint64 id, Skjemaart skjema, const Sporsmal &spor, const Ringmerkervalg &velgRingmerker)
{
    int steg = 10;
    try {
        // Read while the row still exists; the log line at the end takes the species from it after
        // the removal.
        const db::Recordset post = LesPost(id);
        if (post.eof())
            return Utfall::mislykket(T(QStringLiteral("Posten finnes ikke lenger.")), msg::vbExclamation);
        const QString ordning = post.text(felt::Navn(felt::EUScheme));
        const QString ring10 = post.text(felt::Navn(felt::EUIdentnum));
        const Ring ring = Ring::fraLagret(ordning, ring10);
        const bool merking = ErMerking(post.text(felt::Navn(felt::EUMetalRi)));
        const QDate dato = post.value(felt::Navn(felt::EUDate)).toDate();

        steg = 20;
        // What else the ring carries decides what the removal may and must do.
        bool annenMerking = false, funn = false;
        // The record itself is skipped, or a ringing would count as its own replacement. A ringing
        // with one control and no second ringing is refused below. With a second ringing it may
        // go, and a control passes whatever else the ring has.
        for (db::Recordset andre = LesRingensPoster(ordning, ring10); !andre.eof(); andre.MoveNext()) {
            if (andre.value(QStringLiteral("ID")).toLongLong() == id)
                continue;
            if (ErMerking(andre.text(felt::Navn(felt::EUMetalRi))))
                annenMerking = true;
            else
                funn = true;
        }
        // Its encounters would be left without a ringing.
        if (merking && funn && !annenMerking)
            return Utfall::mislykket(T(QStringLiteral("Merkingen kan ikke fjernes fordi ringen har kontroller eller "
                                                      "gjenfunn. Fjern dem først.")),
                                     msg::vbExclamation);

        steg = 30;
        QString sporsmal = T(QStringLiteral("Fjerne ring")) + QLatin1Char(' ') + ring.tekst() + QLatin1Char(' ');
        if (skjema == Skjemaart::Generell)
            sporsmal +=
                QStringLiteral("(") +
                Arttekst(PostartAv(post.text(felt::Navn(felt::EUMetalRi)), post.text(felt::Navn(felt::EUCondition)))) +
                QLatin1Char(' ') + Datotekst(dato, Datoskilletegn()) + QStringLiteral(") ");
        // Any answer but Yes stops here, before anything is changed.
        if (Spor(spor, sporsmal + T(QStringLiteral("fra lista?")), msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return Utfall::stoppet();
        // Asked only for a record marked R, with No as the default button.
        if (post.text(felt::Navn(felt::NOReported)).trimmed() == QLatin1String("R") &&
            Spor(spor,
                 T(QStringLiteral("Posten er rapportert til sentralen, og sentralen beholder sin kopi av den selv om "
                                  "den fjernes her. Vil du likevel fjerne den?")),
                 msg::vbQuestion | msg::vbYesNo | msg::vbDefaultButton2) != msg::vbYes)
            return Utfall::stoppet();

        steg = 40;
        // A ring another ringing still wears stays out of the stock.
        QString lisens;
        // A No, no ringer chosen or an empty choice leaves lisens empty: the record is still
        // removed, but its ring does not go back into the stock.
        if (merking && !annenMerking &&
            Spor(spor, T(QStringLiteral("Merkingen er fjernet. Vil du legge den i ringbeholdningen?")),
                 msg::vbQuestion | msg::vbYesNo) == msg::vbYes &&
            velgRingmerker) {
            if (const std::optional<QString> valgt = velgRingmerker(); valgt && !valgt->isEmpty())
                lisens = KodeFraListetekst(*valgt);
        }

        steg = 50;
        {
            // Leaving this block before the commit, by the return below or by an exception, leaves
            // the database unchanged.
            db::Transaction t(cnRingdata);
            // Zero rows means that the record disappeared while the questions stood open.
            if (cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {id}) == 0)
                return Utfall::mislykket(T(QStringLiteral("Posten finnes ikke lenger.")), msg::vbExclamation);
            if (!lisens.isEmpty())
                LeggTilbakeIBeholdning(ordning, ring10, lisens, QDate::currentDate());
            steg = 60;
            // The encounters take their figures from the ringing that remains.
            if (merking && annenMerking) {
                // Fetched after the delete, so that the ringing found cannot be the one removed.
                // Rows that are ringings themselves are passed over; the ring's other rows get new
                // figures.
                db::Recordset gjenstaende = HentMerkingForRing(ordning, ring10);
                if (!gjenstaende.eof())
                    for (db::Recordset f = LesRingensPoster(ordning, ring10); !f.eof(); f.MoveNext())
                        if (!ErMerking(f.text(felt::Navn(felt::EUMetalRi))))
                            LagreFunntall(f.value(QStringLiteral("ID")), BeregnFunntall(gjenstaende, f));
            }
            t.commit();
        }
        steg = 70;
        // Logged after the commit, so that a removal that was undone leaves no line.
        if (skjema == Skjemaart::Generell)
            SkrivTilLoggfil(T(QStringLiteral("Post fjernet")) + QStringLiteral(" (") + ring.tekst() +
                            QStringLiteral(", ") + ArtsnavnFraEUNr(post.text(felt::Navn(felt::EUSpeciesP)), Spraak) +
                            QStringLiteral(", ") + Datotekst(dato, Datoskilletegn()) + QLatin1Char(')'));
        return Utfall::ferdig();
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QStringLiteral("FjernRegistrering"));
    }
}

}  // namespace tj
