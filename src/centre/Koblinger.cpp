/*
 * Pairs encounters that lack a distance with the ringing of the same ring, and lets the pairs be
 * listed, viewed, approved or deleted. Approval computes distance, direction and days, stores them
 * in RingingData and closes the finder's case in the centre database, with one transaction on each
 * connection. Log lines and letters follow only after both commits, so they concern stored links
 * alone. A pair that fails is noted in `avviste` and the others go on. Storing a real distance is
 * also what takes an encounter off the candidate list.
 */
#include "centre/Koblinger.h"

#include "centre/Sentraloppslag.h"
#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postendring.h"
#include "common/Ringnummer.h"
#include "places/AvstandMellomPoster.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <cstdlib>

namespace tj {

// Raised by GodkjennKoblinger for each linked pair, with or without a letter service; nothing here
// lowers it again.
bool BrevSendt = false;

namespace {

// The candidates: encounters whose distance is "-1" or empty (a null is none).
constexpr char KandidatSql[] = "Select ID, EUScheme, EUIdentnum, EUSpeciesP, EUDate from RingingData where "
                               "EUMetalRi >= '4' and (rtrim(EUDistance) = '-1' or len(rtrim(EUDistance)) = 0) "
                               "order by ID desc";
// The ringing of a ring: the first stored.
constexpr char MerkingSql[] = "from RingingData where EUScheme = ? and EUIdentnum = ? and EUMetalRi < '4' order by ID";

// Cuts a time part away before reading, so "2021-05-03 00:00:00" gives 3 May 2021. Other forms
// give an invalid date, which the callers must test.
QDate dato(const QString &lagret) { return QDate::fromString(lagret.left(10), Qt::ISODate); }

QString ringtekst(const QString &skjema, const QString &ring) { return skjema + QLatin1Char(' ') + FjernPunktum(ring); }

struct Par {
    db::Recordset gjenfunn, merking;
    // `merking` is left unopened when the encounter row is gone, so isOpen is asked before its
    // eof.
    bool funnet() const { return merking.isOpen() && !gjenfunn.eof() && !merking.eof(); }
};

Par lesPar(qint64 id)
{
    Par p{db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id}), {}};
    if (p.gjenfunn.eof())
        return p;
    // The ring's identity comes from the encounter row, so scheme and number must match exactly as
    // stored.
    p.merking =
        db::Recordset(cnRingdata, QStringLiteral("Select * ") + QLatin1String(MerkingSql),
                      {p.gjenfunn.value(felt::Navn(felt::EUScheme)), p.gjenfunn.value(felt::Navn(felt::EUIdentnum))});
    return p;
}

// Ringers under these two licence codes get no letter.
bool erPlassholderLisens(const QString &kode) { return kode == QLatin1String("00") || kode == QLatin1String("01"); }

}  // namespace

Jobbresultat<Koblingsliste> FyllKoblingsliste(Koblingsvalg valg)
{
    Jobbresultat<Koblingsliste> r;
    int steg = 10;
    try {
        struct Kandidat {
            qint64 id;
            QVariant skjema, ring, art, dato;
        };
        // The candidates are read to the end first, so their stream is closed before the query per
        // candidate starts. The fields stay variants to keep null apart from an empty text.
        QList<Kandidat> kandidater;
        {
            db::Strom s(cnRingdata, QLatin1String(KandidatSql));
            while (s.next())
                kandidater.append({s.value(0).toLongLong(), s.value(1), s.value(2), s.value(3), s.value(4)});
        }
        // Tells whether there were candidates at all, whichever list was asked for; an empty list
        // with this set means that they were skipped or belong to the other choice.
        r.verdi.kandidater = !kandidater.isEmpty();
        steg = 20;
        for (const Kandidat &k : kandidater) {
            db::Strom m(cnRingdata,
                        QStringLiteral("Select EUScheme, EUIdentnum, EUSpeciesP, EUDate ") + QLatin1String(MerkingSql),
                        {k.skjema, k.ring});
            // An encounter without a stored ringing is in neither list, and the same goes for a
            // pair with a null species or date.
            if (!m.next())
                continue;
            const QVariant mArt = m.value(2), mDato = m.value(3);
            if (mArt.isNull() || mDato.isNull() || k.art.isNull() || k.dato.isNull())
                continue;
            // ISO dates compare as texts in calendar order.
            const bool lik =
                mArt.toString() == k.art.toString() && k.dato.toString().left(10) >= mDato.toString().left(10);
            // A pair is ready for approval when the species agree and the encounter is not earlier
            // than the ringing. Ringed 2019-06-01 and found 2020-03-10 with the same species
            // qualifies, as does the same day; another species or a find on 2019-05-31 goes to the
            // other list.
            if (lik != (valg == Koblingsvalg::TilGodkjenning))
                continue;
            r.verdi.linjer.append({k.id, ringtekst(m.text(0), m.text(1)) + QStringLiteral(" (") +
                                             ArtsnavnFraEUNr(mArt.toString(), Spraak) + QStringLiteral(")") +
                                             QString(24, QLatin1Char(' ')) + QLatin1Char('[') + QString::number(k.id) +
                                             QLatin1Char(']')});
        }
    } catch (const std::exception &e) {
        // Lines added before the failure stay in the result, so the outcome must be checked before
        // the list is used.
        r.utfall = Standardfeil(e, steg, QStringLiteral("FyllKoblingsliste"));
    }
    return r;
}

std::optional<Koblingspar> LesKoblingspar(qint64 id, int *steg)
{
    // Reads the pair afresh, so a row deleted since the list was filled gives nothing.
    const Par p = lesPar(id);
    if (!p.funnet())
        return std::nullopt;
    Koblingspar k;
    k.merking = LagPostrader(Ringingrad(p.merking), Radform::Kobling, steg);
    k.gjenfunn = LagPostrader(Ringingrad(p.gjenfunn), Radform::Kobling, steg);
    // A position that cannot be read leaves distance and direction empty; the days still show.
    const QString avstand = BeregnAvstandMellomPoster(p.merking, p.gjenfunn);
    if (!avstand.isEmpty()) {
        QString retning = BeregnRetningMellomPoster(p.merking, p.gjenfunn);
        // Only the display turns "-1" into a zero; GodkjennKoblinger stores the direction as
        // computed.
        if (retning == QLatin1String("-1"))
            retning = QStringLiteral("  0");
        k.avstand = avstand + QLatin1Char(' ') + T(QStringLiteral("kilometer"));
        k.retning = retning + QLatin1Char(' ') + T(QStringLiteral("grader"));
    }
    const QDate dm = dato(p.merking.text(felt::Navn(felt::EUDate)));
    const QDate dg = dato(p.gjenfunn.text(felt::Navn(felt::EUDate)));
    // The count has no sign: 1 January to 31 January gives 30 whichever row is the earlier. An
    // unreadable date leaves the field empty.
    if (dm.isValid() && dg.isValid())
        k.dager = QString::number(std::abs(dm.daysTo(dg))) + QLatin1Char(' ') + T(QStringLiteral("dager"));
    return k;
}

Jobbresultat<Koblingsresultat> GodkjennKoblinger(const QList<qint64> &ider, const Mottakervalg &valg,
                                                 Brevtjeneste *brev)
{
    Jobbresultat<Koblingsresultat> r;
    struct Godkjent {
        Ringingrad merking, gjenfunn;
    };
    QList<Godkjent> godkjente;
    int steg = 0;
    try {
        // Both transactions span the whole selection. An error outside the inner try ends the run
        // with neither committed.
        db::Transaction tr(cnRingdata);
        db::Transaction ts(cnSentraldata);
        for (qint64 id : ider) {
            steg = 10;
            const Par p = lesPar(id);
            // A pair that has vanished is skipped without an entry in `avviste`.
            if (!p.funnet())
                continue;
            const Ringingrad g(p.gjenfunn), m(p.merking);
            const QString ring = ringtekst(g.tekst(felt::EUScheme), g.tekst(felt::EUIdentnum));
            steg = 20;
            const QString avstand = BeregnAvstandMellomPoster(p.merking, p.gjenfunn);
            const QString retning = BeregnRetningMellomPoster(p.merking, p.gjenfunn);
            // Unlike the view, approval demands a readable position and two valid dates, because
            // the computed values are about to be stored. The refused pair is told and the loop
            // goes on.
            if (avstand.isEmpty() || retning.isEmpty()) {
                r.verdi.avviste << ring + QStringLiteral(": ") + T(QStringLiteral("Posisjonen kan ikke leses"));
                continue;
            }
            const QDate dm = dato(m.tekst(felt::EUDate)), dg = dato(g.tekst(felt::EUDate));
            if (!dm.isValid() || !dg.isValid()) {
                r.verdi.avviste << ring + QStringLiteral(": ") + T(QStringLiteral("Datoen kan ikke leses"));
                continue;
            }
            Postendring e;
            e.ider = {id};
            // Ringed 2020-05-01 and found 2020-05-11 stores "10" as the elapsed time.
            e.nye = {{felt::EUElapsedTime, QString::number(std::abs(dm.daysTo(dg)))},
                     {felt::EUDistance, avstand},
                     {felt::EUDirection, retning}};
            // Only this code is replaced, by the species of the ringing; another species on the
            // encounter stands even when the two differ.
            if (g.tekst(felt::EUSpeciesP) == QLatin1String("00000"))
                e.nye.append({felt::EUSpeciesP, m.verdi(felt::EUSpeciesP)});
            try {
                steg = 30;
                // One savepoint per connection encloses the pair's two writes. They are released
                // only when both have succeeded, so a failure drops this pair on both sides and
                // leaves the earlier ones in place.
                db::Savepoint sr(cnRingdata);
                db::Savepoint ss(cnSentraldata);
                int s = 0;
                UtforPostendring(e, s);
                steg = 40;
                const QString ref = g.tekst(felt::NOReference);
                // Without a reference there is no case to close. When several finders share one,
                // only the row with the lowest ID is changed.
                if (!ref.isEmpty())
                    cnSentraldata.Execute(
                        QStringLiteral("Update finnere set Følges_Opp = 0, Sak_Avsluttet = -1 "
                                       "where ID = (Select min(ID) from finnere where Referanse = ?)"),
                        {ref});
                ss.release();
                sr.release();
            } catch (const std::exception &x) {
                r.verdi.avviste << ring + QStringLiteral(": ") + Feilbeskrivelse(x);
                continue;
            }
            // Reached only after both releases, so a refused pair gets neither log line nor
            // letter.
            godkjente.append({m, g});
        }
        steg = 50;
        // These are two separate commits, the centre database first. A throw from either returns
        // before anything is logged, counted or sent.
        ts.commit();
        tr.commit();
    } catch (const std::exception &x) {
        r.utfall = Standardfeil(x, steg, QStringLiteral("GodkjennKoblinger"));
        return r;
    }

    // These five choices decide whether the overview is made; a report to a foreign centre alone
    // does not call for it.
    const bool tilLisens =
        valg.ringmerkerMerking || valg.gruppeMerking || valg.ringmerkerGjenfunn || valg.gruppeGjenfunn || valg.finner;
    for (const Godkjent &p : godkjente) {
        const Ringingrad &m = p.merking, &g = p.gjenfunn;
        const QString ref = g.tekst(felt::NOReference);
        QString logg = QStringLiteral("Merkingen ") + m.tekst(felt::EUScheme) + QLatin1Char(' ') +
                       m.tekst(felt::EUIdentnum) + QStringLiteral(" ble koblet mot kontroll/gjenfunn ") +
                       dato(g.tekst(felt::EUDate)).toString(QStringLiteral("dd.MM.yyyy"));
        if (!ref.isEmpty())
            logg += QStringLiteral(" (") + ref + QLatin1Char(')');
        SkrivTilLoggfil(logg);
        // Counted before the letters, so a pair whose letter fails is still linked and can also
        // stand in `avviste`.
        ++r.verdi.koblet;
        BrevSendt = true;
        if (!brev)
            continue;
        const QString skjema = g.tekst(felt::EUScheme), ring = g.tekst(felt::EUIdentnum);
        try {
            QString vedlegg;
            // The attachment stays an empty text when the ring has no further encounters, and the
            // letters are sent all the same.
            if (tilLisens && HarFlereGjenfunn(skjema + ring))
                vedlegg = brev->LagKontrolloversiktPdf(g, 1);
            const QString tekst = T(QStringLiteral("Ref.")) + QLatin1Char(' ') + skjema + QLatin1Char(' ') +
                                  FjernPunktum(ring) + QStringLiteral(" (") + ref + QLatin1Char(')');
            if (valg.ringmerkerMerking && !erPlassholderLisens(m.tekst(felt::NOLicense)))
                brev->DistribuerTilLisenser(g, QStringLiteral("RR"), vedlegg, tekst);
            // The ringing's group is written to only when group or place differs between the two
            // records. Group 05 at the same place in both gets no letter here, but 05 at two
            // places does. Group 02 is left out in either role.
            if (valg.gruppeMerking && m.tekst(felt::NOGroup) != QLatin1String("02") &&
                (m.tekst(felt::NOGroup) != g.tekst(felt::NOGroup) || m.tekst(felt::NOPlace) != g.tekst(felt::NOPlace)))
                brev->DistribuerTilLisenser(g, QStringLiteral("RG"), vedlegg, tekst);
            if (valg.ringmerkerGjenfunn && !erPlassholderLisens(g.tekst(felt::NOLicense)))
                brev->DistribuerTilLisenser(g, QStringLiteral("GR"), vedlegg, tekst);
            if (valg.gruppeGjenfunn && g.tekst(felt::NOGroup) != QLatin1String("02"))
                brev->DistribuerTilLisenser(g, QStringLiteral("GG"), vedlegg, tekst);
            if (valg.finner)
                brev->SendBrevTilFinner(g, vedlegg);
            if (valg.utenlandskSentral) {
                const QString land = UtenlandskSentralLand(m.tekst(felt::EUScheme), skjema, m.tekst(felt::EUPLaceCode),
                                                           g.tekst(felt::EUPLaceCode));
                // An empty country means that no foreign centre is to be told.
                if (!land.isEmpty())
                    brev->SendGjenfunnsrapportTilUtenlandskSentral(g, skjema, land, tekst, QString());
            }
        } catch (const std::exception &x) {
            // The first failure skips the pair's remaining letters, but the next pair still gets
            // its own.
            r.verdi.avviste << ringtekst(skjema, ring) + QStringLiteral(": ") + Feilbeskrivelse(x);
        }
    }
    return r;
}

Utfall FjernGjenfunn(const QList<qint64> &ider)
{
    try {
        // All rows go or none. An ID that is already gone deletes nothing and is no error. The ID
        // is the only condition, so the caller must pass encounters and not ringings.
        db::Transaction t(cnRingdata);
        for (qint64 id : ider)
            cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {id});
        t.commit();
    } catch (const std::exception &x) {
        return Standardfeil(x, 10, QStringLiteral("FjernGjenfunn"));
    }
    return Utfall::ferdig();
}

}  // namespace tj
