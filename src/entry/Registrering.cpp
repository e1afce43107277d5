#include "entry/Registrering.h"

#include "common/DatoTid.h"
#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oppgrader.h"
#include "common/Oversett.h"
#include "common/PostID.h"
#include "common/Poster.h"
#include "common/Ringnummer.h"
#include "entry/Funntall.h"
#include "entry/Merkedata.h"
#include "places/Lokalitet.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringbytte.h"

#include <QPair>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tj {

double Tekstverdi(const QString &tekst)
{
    int i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    int slutt = i;
    if (slutt < tekst.size() && (tekst.at(slutt) == QLatin1Char('-') || tekst.at(slutt) == QLatin1Char('+')))
        ++slutt;
    bool punktum = false;
    while (slutt < tekst.size()) {
        const QChar c = tekst.at(slutt);
        if (c == QLatin1Char('.') && !punktum)
            punktum = true;
        else if (!c.isDigit() || c.unicode() > 127)
            break;
        ++slutt;
    }
    bool ok = false;
    const double v = tekst.mid(i, slutt - i).toDouble(&ok);
    return ok ? v : 0;
}

QStringList Tidsfeil(const QString &tid)
{
    QStringList l;
    const QString strek = QStringLiteral("--");
    if (tid.size() != 4)
        l << T(QStringLiteral("Feil i tidsangivelse (antall tegn)"));
    if (tid.indexOf(QLatin1Char('-'), 2) >= 0 && tid.right(2) != strek)
        l << T(QStringLiteral("Feil i tidsangivelse (minuttangivelse)"));
    if (tid.left(2) != strek && Tekstverdi(tid.left(2)) > 23)
        l << T(QStringLiteral("Feil i tidsangivelse (timeangivelse)"));
    if (tid.right(2) != strek && Tekstverdi(tid.right(2)) > 59)
        l << T(QStringLiteral("Feil i tidsangivelse (minuttangivelse)"));
    return l;
}

QStringList Ringmerkerfeil(const Registrering &r)
{
    if (r.ringmerker.isEmpty())
        return {T(QStringLiteral("Du må velge en ringmerker."))};
    return {};
}

QStringList Tomkodefeil(const Registrering &r)
{
    QStringList l;
    const QList<QPair<const QString *, const char *>> koder{{&r.andreMerker, "Feil i andre merker"},
                                                            {&r.art, "Feil i artsangivelse"},
                                                            {&r.fangstmetode, "Feil i fangstmetode"},
                                                            {&r.lokkemetode, "Feil i lokkemetode"},
                                                            {&r.kjonn, "Feil i kjønn"},
                                                            {&r.alder, "Feil i alder"},
                                                            {&r.status, "Feil i status"}};
    for (const auto &[kode, linje] : koder)
        if (kode->isEmpty())
            l << T(QString::fromUtf8(linje));
    return l;
}

QStringList Registreringsfeil(const Registrering &r, const Sjekkgrunnlag &g)
{
    QStringList l = Ringmerkerfeil(r);
    if (!Ring::fraTastet(r.ordning, r.ring).gyldig())
        l << T(QStringLiteral("Ugyldig ringnummer")) + QStringLiteral(": ") + r.ordning + QLatin1Char(' ') + r.ring;
    if (g.nyMerking && Tekstverdi(r.metall) > 3)
        l << T(QStringLiteral("Ved nymerking kan ikke fuglen allerede ha ring. Da er det i tilfelle en kontroll."));
    if (r.art == QLatin1String("99999") && !g.forsteValg)
        l << T(QStringLiteral("Ringen er mistet. Du kan kun endre dato, merker og gruppe."));
    if (r.kommentar.contains(QLatin1Char('\'')))
        l << T(QStringLiteral("Ikke lov å bruke tegnet ' i kommentarene."));
    l << Tomkodefeil(r);
    if (!ErGyldigDato(r.dato, g.idag, g.skilletegn))
        l << T(QStringLiteral("Feil i dato"));
    l << Tidsfeil(r.tid);
    return l;
}

bool FinnesRegistreringen(const Registrering &r, db::Recordset &poster)
{
    if (poster.eof() && poster.bof())
        return false;
    const QString dato = IsoDato(r.dato);
    const QString koordinater = DelLokalitetslinje(r.lokalitet).value_or(Lokalitet{}).koordinater;
    for (poster.MoveFirst(); !poster.eof(); poster.MoveNext())
        if (poster.text(felt::Navn(felt::EUScheme)) == r.ordning &&
            poster.text(felt::Navn(felt::EUMetalRi)) == r.metall &&
            poster.text(felt::Navn(felt::EUDate)).left(10) == dato && poster.text(felt::Navn(felt::EUTime)) == r.tid &&
            poster.text(felt::Navn(felt::EUCoordinates)) == koordinater)
            return true;
    return false;
}

QString IsoDato(const QString &dato)
{
    const QString tall = dato.mid(6, 4) + dato.mid(3, 2) + dato.left(2);
    // Eight digits are read by hand (Qt's parser of a format costs more than the rest of a
    // save's values); anything else goes the parser's way.
    if (tall.size() == 8 &&
        std::all_of(tall.cbegin(), tall.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; })) {
        const auto del = [&](int fra, int n) { return QStringView(tall).mid(fra, n).toInt(); };
        const QDate d(del(0, 4), del(4, 2), del(6, 2));
        return d.isValid() ? d.toString(Qt::ISODate) : QString();
    }
    const QDate d = QDate::fromString(tall, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString Loggtekst(Lagringsart art, const Registrering &r)
{
    const char *handling = "Editering foretatt";
    switch (art) {
    case Lagringsart::NyMerking: handling = "Ny merking innlagt"; break;
    case Lagringsart::NyKontroll: handling = "Ny kontroll innlagt"; break;
    case Lagringsart::NyttGjenfunn: handling = "Nytt gjenfunn innlagt"; break;
    case Lagringsart::Endring: break;
    }
    return T(QString::fromUtf8(handling)) + QStringLiteral(" (") + r.ordning + QLatin1Char(' ') + r.ring +
           QStringLiteral(", ") + ArtsnavnFraEUNr(r.art, Spraak) + QStringLiteral(", ") + r.lokalitet +
           QLatin1Char(')');
}

namespace {

using Kolonner = QList<QPair<QString, QVariant>>;

// The columns the form sets, on a new row and an edited one alike.
Kolonner skjemakolonner(const Registrering &r)
{
    const Lokalitet sted = DelLokalitetslinje(r.lokalitet).value_or(Lokalitet{});
    const QString dato = IsoDato(r.dato);
    return {{felt::Navn(felt::EUScheme), r.ordning},
            {felt::Navn(felt::EUIdentMet), r.identMet},
            {felt::Navn(felt::EUIdentnum), EURINGRingnummer(r.ring)},
            {felt::Navn(felt::EUMetalRi), r.metall},
            {felt::Navn(felt::EUOtherMI), r.andreMerker},
            {felt::Navn(felt::EUSpeciesP), r.art},
            {felt::Navn(felt::EUManipulated), r.manipulert},
            {felt::Navn(felt::EUMoved), r.flyttet},
            {felt::Navn(felt::EUCatchingMet), r.fangstmetode},
            {felt::Navn(felt::EUCatchingLur), r.lokkemetode},
            {felt::Navn(felt::EUSexP), r.kjonn},
            {felt::Navn(felt::EUAgeP), r.alder},
            {felt::Navn(felt::EUStatus), r.status},
            {felt::Navn(felt::EUBroodSize), r.kullstorrelse},
            {felt::Navn(felt::EUPullusAge), r.ungealder},
            {felt::Navn(felt::EUAccPullusAge), r.ungealderNoyaktighet},
            {felt::Navn(felt::EUDate), dato.isEmpty() ? QVariant() : QVariant(dato)},
            {felt::Navn(felt::EUAccDate), r.datoNoyaktighet},
            {felt::Navn(felt::EUTime), r.tid},
            {felt::Navn(felt::EUPLaceCode), sted.stedkode},
            {felt::Navn(felt::EUCoordinates), sted.koordinater},
            {felt::Navn(felt::EUAccCoordinates), sted.noyaktighet},
            {felt::Navn(felt::EUCondition), r.forhold},
            {felt::Navn(felt::EUCircumstances), r.omstendigheter},
            {felt::Navn(felt::EUCircumstancesPres), r.omstendigheterAntatt},
            {felt::Navn(felt::EUBiometrical), r.biometri},
            {felt::Navn(felt::Free), r.kommentar},
            {felt::Navn(felt::NOPlace), sted.navn},
            {felt::Navn(felt::NOGroup), r.gruppe},
            {felt::Navn(felt::NOLicense), r.ringmerker},
            {felt::Navn(felt::NORingerFinder), r.ringmerkerNavn},
            {felt::Navn(felt::NOColorRing), r.fargekode.isNull() ? QStringLiteral("") : r.fargekode}};
}

// The catch place as stored: "-" for none.
QString fangstplass(const Registrering &r)
{
    const QString s = r.fangstplass.trimmed();
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// The fixed columns of a new row: the centre's conclusions empty, figures not yet computed, not
// reported, its key and its replacement ring ("" for none), and the form's defaults.
Kolonner nyRadkolonner(const Registrering &r, const Lagring &l, const QString &noid, const QString &sisteRing)
{
    const QDate idag = l.naa.date();
    // "", not a null QString: Qt binds that as null.
    const QString tom = QStringLiteral("");
    return {{felt::Navn(felt::EUVerification), QStringLiteral("0")},
            {felt::Navn(felt::EUSpeciesC), tom},
            {felt::Navn(felt::EUSexC), tom},
            {felt::Navn(felt::EUAgeC), tom},
            {felt::Navn(felt::EUEURINGcodeIdent), QStringLiteral("4")},
            {felt::Navn(felt::EUDistance), QStringLiteral("-1")},
            {felt::Navn(felt::EUDirection), QStringLiteral("-1")},
            {felt::Navn(felt::EUElapsedTime), QStringLiteral("-1")},
            {felt::Navn(felt::NOInDate), idag.toString(Qt::ISODate)},
            {felt::Navn(felt::NOReported), QStringLiteral("X")},
            {felt::Navn(felt::NORCircum), l.rapportOmstendighet.isNull() ? tom : l.rapportOmstendighet},
            {felt::Navn(felt::NoreXRingnr), tom},
            {felt::Navn(felt::NOReference), tom},
            {felt::Navn(felt::NOCatchingsite), fangstplass(r)},
            {felt::Navn(felt::NOID), noid},
            {felt::Navn(felt::NOLastRingnumber), sisteRing.isNull() ? tom : sisteRing}};
}

// The status of an edited row: a reported change goes to the centre only if the user says so.
QString endretStatus(const QString &lagret, const Sporsmal &spor)
{
    QString sporsmal;
    if (lagret == QLatin1String("R"))
        sporsmal = QStringLiteral("Merkingen er tidligere rapportert. Skal endringen rapporteres til sentralen?");
    else if (lagret == QLatin1String("E"))
        sporsmal = QStringLiteral("Merkingen er tidligere rapportert og var allerede merket som 'Endret'. Skal "
                                  "endringene fortsatt rapporteres til sentralen?");
    else
        return QStringLiteral("X");
    return Spor(spor, T(sporsmal), msg::vbYesNo | msg::vbQuestion) == msg::vbYes ? QStringLiteral("E")
                                                                                 : QStringLiteral("R");
}

// Writes one row and its follow-up in the stock and the encounter figures; its key. `melding`
// gets the notice of the save; `poster` the ring's rows as they now stand, when they were read on
// the way (else it is left empty).
qint64 skrivRad(const Registrering &r, const Lagring &l, const QString &status, const QString &sisteRing,
                QString &melding, int &steg, std::optional<db::Recordset> &poster)
{
    const bool ny = l.art != Lagringsart::Endring;
    const QString ring10 = EURINGRingnummer(r.ring);
    Kolonner k = skjemakolonner(r);
    qsizetype noidAt = -1;
    if (ny) {
        k += nyRadkolonner(r, l, QString(), sisteRing);
        for (qsizetype i = 0; i < k.size() && noidAt < 0; ++i)
            if (k[i].first == felt::Navn(felt::NOID))
                noidAt = i;
    } else {
        if (!l.kolonner.isEmpty()) {
            // Only what the form shows; the rest of the row stays as stored.
            k.append({felt::Navn(felt::NOCatchingsite), fangstplass(r)});
            Kolonner vist;
            for (const QString &kolonne : l.kolonner)
                for (const auto &par : k)
                    if (par.first == kolonne)
                        vist.append(par);
            k = vist;
        }
        k.append({felt::Navn(felt::NOReported), status});
        if (!sisteRing.isEmpty())
            k.append({felt::Navn(felt::NOLastRingnumber), sisteRing});
    }
    steg = 30;
    QStringList navn;
    QVariantList verdier;
    for (const auto &[kolonne, verdi] : k) {
        navn << kolonne;
        verdier << verdi;
    }
    qint64 id = l.id;
    // On the server a new ringing's ring leaves the stock in the insert's own statement, which
    // spares the save a round trip (SQLite has no delete inside an insert).
    const bool uttakMedInnsett = l.art == Lagringsart::NyMerking && cnRingdata.isServer();
    if (ny) {
        // The counter starts at 0 whenever a form opens: a key another form gave in the same
        // second is passed over. The insert tests the key itself and gives back the row's ID
        // (nothing when the key is taken), so the save makes no round trip for either. With the
        // unique index of the keys a plain list of values does it, which the server plans in half
        // the time of an insert from a select; a file without the index tests the key in the
        // insert's own select.
        const QString kolonner = navn.join(QStringLiteral(", ")),
                      merker = QStringList(navn.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        const bool unik = HarUnikePostID(cnRingdata);
        QString sql =
            unik ? QStringLiteral("Insert into RingingData (%1) values (%2) on conflict (NOID) where NOID <> '' "
                                  "do nothing returning ID")
                       .arg(kolonner, merker)
                 : QStringLiteral("Insert into RingingData (%1) Select %2 Where not exists "
                                  "(Select 1 from RingingData where NOID = ?) returning ID")
                       .arg(kolonner, merker);
        if (!unik)
            verdier << QVariant();
        if (uttakMedInnsett) {
            // Its values come first, as its marks do; a retry under the next key finds the ring
            // gone already.
            sql.prepend(QStringLiteral("With uttak as (%1) ").arg(UttakFraBeholdning()));
            verdier.prepend(ring10);
            verdier.prepend(r.ordning);
            noidAt += 2;
        }
        for (;;) {
            const QString noid = LagPostID(PostIDTeller, l.gruppekode, l.naa);
            verdier[noidAt] = noid;
            if (!unik)
                verdier.last() = noid;
            const QVariant nokkel = cnRingdata.Scalar(sql, verdier);
            if (nokkel.isValid() && !nokkel.isNull()) {
                id = nokkel.toLongLong();
                break;
            }
        }
    } else {
        verdier << l.id;
        if (cnRingdata.Execute(
                QStringLiteral("Update RingingData set %1 = ? where ID = ?").arg(navn.join(QStringLiteral(" = ?, "))),
                verdier) != 1)
            throw Feil(3197, T(QStringLiteral("Posten finnes ikke lenger.")));
    }
    steg = 40;
    if (l.art == Lagringsart::NyMerking && !uttakMedInnsett)
        TaUtAvBeholdning(r.ordning, ring10);
    if (!l.nyRing.tom() && l.nyRingFraBeholdning)
        TaUtAvBeholdning(l.nyRing.ordning(), l.nyRing.lagret());

    steg = 50;
    // The row as written, read when a figure needs it (a new ringing mostly has no encounter yet).
    std::optional<db::Recordset> rad;
    const auto skrevet = [&]() -> const db::Recordset & {
        if (!rad)
            rad = LesPost(id);
        return *rad;
    };
    if (ErMerking(r.metall)) {
        // The ring's encounters take their figures from this ringing.
        db::Recordset funn = LesRingensPoster(r.ordning, ring10);
        int oppdatert = 0;
        for (; !funn.eof(); funn.MoveNext())
            if (!ErMerking(funn.text(felt::Navn(felt::EUMetalRi)))) {
                LagreFunntall(funn.value(QStringLiteral("ID")), BeregnFunntall(skrevet(), funn));
                ++oppdatert;
            }
        if (oppdatert > 0)
            melding = T(QStringLiteral("Alle kontroller/gjenfunn er oppdatert i henhold til innlagte merkedata"));
        else
            // Unchanged since: the form gets them without a second read.
            poster = std::move(funn);
    } else {
        db::Recordset merking = HentMerkingForRing(r.ordning, ring10);
        if (!merking.eof()) {
            const Funntall f = BeregnFunntall(merking, skrevet());
            LagreFunntall(id, f);
            const QDate dato = QDate::fromString(IsoDato(r.dato), Qt::ISODate);
            melding = T(QStringLiteral("Gjenfunnet/kontrollen ble registrert")) + QLatin1Char(' ') +
                      FormaterTidsrom(dato, f.dager.toInt(), Spraak) + QStringLiteral(" [") +
                      T(QStringLiteral("totalt")) + QLatin1Char(' ') + f.dager + QLatin1Char(' ') +
                      T(QStringLiteral("dag(er)] etter merking. Avstand og retning fra merkeplassen var "
                                       "henholdsvis")) +
                      QLatin1Char(' ') +
                      // "-1" where no distance could be computed (a position that does not read).
                      (f.avstand.trimmed() == QLatin1String("-1")
                           ? T(QStringLiteral("ukjent avstand og"))
                           : f.avstand + QLatin1Char(' ') + T(QStringLiteral("kilometer og"))) +
                      QLatin1Char(' ') +
                      // "-1" is stored where no direction could be computed (the same place).
                      (f.retning.trimmed() == QLatin1String("-1")
                           ? T(QStringLiteral("ukjent retning"))
                           : f.retning + QLatin1Char(' ') + T(QStringLiteral("grader")));
        }
    }
    return id;
}

// The stored ring of an edited row goes back to the stock and the form's ring leaves it, when the
// two differ; true when they did.
bool byttRing(const Registrering &r, qint64 id, const QDate &idag)
{
    db::Recordset rad(cnRingdata,
                      QStringLiteral("Select EUScheme, EUIdentnum, NOLicense from RingingData where ID = ?"), {id});
    if (rad.eof())
        return false;
    const QString ordning = rad.text(felt::Navn(felt::EUScheme)), ring10 = rad.text(felt::Navn(felt::EUIdentnum));
    const QString lisens = rad.text(felt::Navn(felt::NOLicense));
    rad.Close();
    const QString nyRing10 = EURINGRingnummer(r.ring);
    if (ordning == r.ordning && ring10 == nyRing10)
        return false;
    ByttRingIBeholdning(r.ordning, nyRing10, ordning, ring10, lisens, idag);
    return true;
}

}  // namespace

Lagringsresultat LagreRegistrering(const Registrering &r, const Lagring &l, const Sporsmal &spor)
{
    int steg = 10;
    Lagringsresultat res;
    try {
        const bool ny = l.art != Lagringsart::Endring;
        QString status = QStringLiteral("X");
        if (!ny)
            status = endretStatus(
                db::Tekst(cnRingdata.Scalar(QStringLiteral("Select NOReported from RingingData where ID = ?"), {l.id})),
                spor);

        steg = 20;
        const QString sisteRing = l.nyRing.tom() ? QString() : l.nyRing.sammenskrevet();
        // A batch: the same values on consecutive rings from the first.
        QList<Registrering> rader{r};
        if (l.art == Lagringsart::NyMerking)
            for (int i = 1; i < l.antall; ++i) {
                rader.append(r);
                rader.last().ring = RingnummerPluss(r.ordning + QLatin1Char(' ') + r.ring, i);
            }
        QString melding, brukt, stanset;
        bool byttet = false;
        std::optional<db::Recordset> poster;
        {
            db::Transaction t(cnRingdata, db::Transaction::Immediate);
            // A batch takes the stock's rings only: it stops before the first one the stock lacks.
            if (rader.size() > 1 && !l.utenforBeholdning)
                for (qsizetype i = 1; i < rader.size(); ++i)
                    if (!ErRingenIBeholdning(rader.at(i).ordning + QLatin1Char(' ') + rader.at(i).ring)) {
                        stanset = rader.at(i).ordning + QLatin1Char(' ') + rader.at(i).ring;
                        rader.resize(i);
                        break;
                    }
            if (l.antall > 1)
                for (const Registrering &x : rader)
                    if (!HentMerkingForRing(x.ordning, EURINGRingnummer(x.ring)).eof()) {
                        brukt = x.ordning + QLatin1Char(' ') + x.ring;
                        break;
                    }
            if (brukt.isEmpty()) {
                if (l.byttRing && !ny)
                    byttet = byttRing(r, l.id, l.naa.date());
                for (const Registrering &x : rader) {
                    poster.reset();
                    res.ider << (res.id = skrivRad(x, l, status, sisteRing, melding, steg, poster));
                }
                t.commit();
            }
        }
        if (!brukt.isEmpty()) {
            // No ring of a batch gets a second ringing.
            res.utfall =
                Utfall::mislykket(T(QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp.")) +
                                      QStringLiteral(" (") + brukt + QLatin1Char(')'),
                                  msg::vbExclamation);
            res.id = -1;
            return res;
        }
        res.skrevet = true;

        steg = 60;
        const Registrering &sist = rader.last();
        res.poster = poster ? std::move(*poster) : LesRingensPoster(sist.ordning, EURINGRingnummer(sist.ring));
        GåTilPostMedID(res.poster, res.id);
        if (byttet)
            Spor(spor, T(QStringLiteral("Ringen er fjernet fra ringbeholdningen og den opprinnelige tilbakeført")),
                 msg::vbInformation);
        if (!melding.isEmpty())
            Spor(spor, melding, msg::vbInformation);
        if (!stanset.isEmpty())
            Spor(spor,
                 T(QStringLiteral("Like merkinger stanset foran ringen %1, som ikke finnes i ringbeholdningen. Siste "
                                  "lagrede ring var %2."))
                     .arg(stanset, sist.ordning + QLatin1Char(' ') + sist.ring),
                 msg::vbInformation);
        for (const Registrering &x : rader)
            SkrivTilLoggfil(Loggtekst(l.art, x));
    } catch (const std::exception &e) {
        if (!res.skrevet)
            res.ider.clear();  // rolled back
        res.utfall = Standardfeil(e, steg, QStringLiteral("LagreRegistrering"));
    }
    return res;
}

}  // namespace tj
