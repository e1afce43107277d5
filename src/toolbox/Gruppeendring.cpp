/*
 * Changes one field in all rows of a selection, or deletes those rows. A parameter is known
 * throughout by its Norwegian key, which decides how its value is entered, which values are
 * offered, how a typed value is checked and which columns are written. LagreGruppeendring and
 * FjernUtvalg first settle the row keys, then do their work in one transaction on the ringing
 * database, and write to the log only after the commit. Long key lists are handled in blocks of
 * IdBlokk.
 */
#include "toolbox/Gruppeendring.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postendring.h"
#include "common/Ringnummer.h"
#include "entry/Datofelt.h"
#include "places/Lokalitet.h"
#include "platform/db/Connection.h"
#include "platform/db/Strom.h"
#include "rings/Ringbytte.h"
#include "toolbox/Sokeuttrykk.h"

#include <QHash>
#include <algorithm>

namespace tj {

namespace {

struct Kodetabellkilde {
    const char *tabell, *sprakkolonne, *tekstkolonne, *kodekolonne;
};

// The keys must be spelled exactly as in Gruppeparametere; a parameter that is not found here goes
// on to the other branches of GruppeVerdiliste.
const QHash<QString, Kodetabellkilde> &kodetabeller()
{
    static const QHash<QString, Kodetabellkilde> k{
        {QStringLiteral("ID-Metode"), {"PIM", "pimlang", "PimText", "PimCode"}},
        {QStringLiteral("Info.ang.ring"), {"MRI", "MRIlang", "mritext", "MRICode"}},
        {QStringLiteral("Andre_merker"), {"OMI", "omilang", "OmiText", "OMICode"}},
        {QStringLiteral("Manipulert"), {"Manipulated", "Manipulatedlang", "Manipulatedtext", "ManipulatedCode"}},
        {QStringLiteral("Transportert"), {"MovedBefore", "MovedBeforeLang", "MovedBeforetext", "MovedBeforeCode"}},
        {QStringLiteral("Lokkemetode"), {"CL", "CLlang", "CLtext", "CLCode"}},
        {QStringLiteral("Fangstmetode"), {"CM", "CMLang", "CMtext", "CMCode"}},
        {QStringLiteral("Forhold"), {"Condition", "ConditionLang", "Conditiontext", "ConditionCode"}},
        {QStringLiteral("Omstendigheter"), {"CIR", "CIRlang", "CIRText", "CirCode"}},
        {QStringLiteral("Ang.omstendigheter"), {"CP", "CPlang", "CPtext", "CPCode"}},
        {QStringLiteral("Kjønn"), {"Sex", "SexLang", "Sextxt", "SexCode"}},
        {QStringLiteral("Alder"), {"Age", "AgeLang", "AgeText", "AgeCode"}},
        {QStringLiteral("Status"), {"S", "SLang", "Stext", "scode"}},
        {QStringLiteral("Tidspunkt-nøyaktighet"), {"Aod", "AodLang", "Aodtext", "AodCode"}},
    };
    return k;
}

// The form of the entries in the value lists, for example "Rapportert [R]".
QString oppforing(const QString &tekst, const QString &kode) { return tekst + QStringLiteral(" [") + kode + u']'; }

// The profile's licence codes of one kind, in the profile table's order.
QStringList profilensLisenser(bool grupper)
{
    // All codes are read before the first name is looked up, so no look-up runs between two
    // fetches. Blank codes are left out, the others kept untrimmed.
    QStringList koder;
    db::Strom s(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
    while (s.next())
        if (!s.text(0).trimmed().isEmpty())
            koder << s.text(0);
    QStringList liste;
    for (const QString &kode : koder) {
        const QString navn = LisensTekst(kode);
        // One test splits the profile's codes into two lists: true keeps groups and centres, false
        // keeps the rest, so no code is in both.
        if (ErGruppeEllerSentral(navn) == grupper)
            liste << oppforing(navn, kode);
    }
    return liste;
}

// The rows the change acts on: those the search read, or, for a selection never read, those
// its condition finds now; in the order of scheme and ring, a ring's rows by ID.
QList<qint64> raderFor(const Utvalg &u)
{
    // The text begins with ")" because it has to close a parenthesis in the query that lesIder
    // builds. A selection already read keeps its own order and is not searched again.
    if (!u.lest)
        return u.lesIder(QStringLiteral(") order by EUScheme, EUIdentNum, ID"));
    return u.ider;
}

// The (scheme, ring) of rows by key, read a block at a time.
QHash<qint64, std::pair<QString, QString>> ringerFor(const QList<qint64> &ider)
{
    // A key whose row no longer exists gets no entry, which is how iRingorden recognises rows that
    // are gone.
    QHash<qint64, std::pair<QString, QString>> ringer;
    for (qsizetype fra = 0; fra < ider.size(); fra += IdBlokk) {
        db::Strom s = IdSporring(cnRingdata, QStringLiteral("ID, EUScheme, EUIdentNum"), ider.mid(fra, IdBlokk))
                          .strom(cnRingdata);
        while (s.next())
            ringer.insert(s.value(0).toLongLong(), {s.text(1), s.text(2)});
    }
    return ringer;
}

// The renumbering order: the rows as read (ring by ring), each ring's rows by ID; rows gone left out.
QList<std::pair<qint64, QString>> iRingorden(const QList<qint64> &ider)
{
    const auto ringer = ringerFor(ider);
    QList<std::pair<qint64, QString>> ut;
    // `start` is where the current ring's rows begin in `ut`, and only the part from there is
    // sorted. With rows 7 and 3 of one ring and then 5 of another, 7 is followed by 3 and sorted
    // to 3, 7; then `start` becomes 2 and the result is 3, 7, 5. A ring's rows must be adjacent in
    // `ider` to be sorted together.
    qsizetype start = 0;
    for (qint64 id : ider) {
        const auto r = ringer.constFind(id);
        if (r == ringer.constEnd())
            continue;
        if (!ut.isEmpty() && ringer.value(ut.last().first) != *r)
            start = ut.size();
        // The scheme travels with the key because the renumbering needs it when it takes the new
        // ring out of the stock.
        ut.append({id, r->first});
        std::sort(ut.begin() + start, ut.end());
    }
    return ut;
}

// "24.12.2005" gives "2005-12-24". Day and month must have two digits and the year four, since the
// places are fixed.
QString dagMaanedAar(const QString &dato)
{
    // DD.MM.YYYY read by its places, never through a locale.
    return dato.mid(6, 4) + u'-' + dato.mid(3, 2) + u'-' + dato.left(2);
}

}  // namespace

const QStringList &Gruppeparametere()
{
    static const QStringList p{
        QStringLiteral("Institusjon"),
        QStringLiteral("Ringnummer"),
        QStringLiteral("Art"),
        QStringLiteral("ID-Metode"),
        QStringLiteral("Info.ang.ring"),
        QStringLiteral("Andre_merker"),
        QStringLiteral("Manipulert"),
        QStringLiteral("Transportert"),
        QStringLiteral("Lokkemetode"),
        QStringLiteral("Fangstmetode"),
        QStringLiteral("Forhold"),
        QStringLiteral("Omstendigheter"),
        QStringLiteral("Ang.omstendigheter"),
        QStringLiteral("Kjønn"),
        QStringLiteral("Alder"),
        QStringLiteral("Status"),
        QStringLiteral("Dato"),
        QStringLiteral("Tidspunkt-dato"),
        QStringLiteral("Tidspunkt-nøyaktighet"),
        QStringLiteral("Lokalitet"),
        QStringLiteral("Kommentar"),
        QStringLiteral("Ringmerker"),
        QStringLiteral("Merkingsgruppe"),
        QStringLiteral("Rapporteringsstatus"),
    };
    return p;
}

// A key not named here counts as a list, even an unknown one, for which GruppeVerdiliste returns
// an empty list.
Gruppeverdiform GruppeverdiformFor(const QString &norsk)
{
    if (norsk == QLatin1String("Lokalitet"))
        return Gruppeverdiform::Lokalitet;
    if (norsk == QLatin1String("Kommentar"))
        return Gruppeverdiform::Kommentar;
    if (norsk == QLatin1String("Ringnummer") || norsk == QLatin1String("Dato") ||
        norsk == QLatin1String("Tidspunkt-dato"))
        return Gruppeverdiform::Skrevet;
    return Gruppeverdiform::Liste;
}

QStringList GruppeVerdiliste(const QString &norsk)
{
    QStringList liste;
    if (const auto it = kodetabeller().constFind(norsk); it != kodetabeller().constEnd()) {
        // Table and column names cannot be bound as query values, so they are put into the text;
        // they come only from the constant table above. The language is bound.
        db::Strom s(cnBasisdata,
                    QStringLiteral("Select %1, %2 from %3 where %4 = ?")
                        .arg(QLatin1String(it->tekstkolonne), QLatin1String(it->kodekolonne), QLatin1String(it->tabell),
                             QLatin1String(it->sprakkolonne)),
                    {Spraak});
        while (s.next())
            liste << oppforing(s.text(0), s.text(1));
    } else if (norsk == QLatin1String("Institusjon")) {
        db::Strom s(cnBasisdata, QStringLiteral("Select SchemeCo, SchemeID from Scheme"));
        while (s.next())
            liste << oppforing(s.text(0), s.text(1));
    } else if (norsk == QLatin1String("Art")) {
        // The codes are collected in the order of Spcnor first and the names looked up afterwards,
        // so the list keeps that order and not the alphabet's.
        QStringList koder;
        db::Strom s(cnBasisdata, QStringLiteral("Select EUNr from species where EUNr IS NOT NULL and Spcnor IS NOT "
                                                "NULL order by Spcnor"));
        while (s.next())
            koder << s.text(0);
        for (const QString &k : koder)
            liste << oppforing(ArtsnavnFraEUNr(k, Spraak), k);
    } else if (norsk == QLatin1String("Ringmerker") || norsk == QLatin1String("Merkingsgruppe")) {
        liste = profilensLisenser(norsk == QLatin1String("Merkingsgruppe"));
    } else if (norsk == QLatin1String("Rapporteringsstatus")) {
        liste << T(QStringLiteral("Rapportert")) + QStringLiteral(" [R]")
              << T(QStringLiteral("Endret")) + QStringLiteral(" [E]")
              << T(QStringLiteral("Ikke rapportert")) + QStringLiteral(" [X]");
    }
    return liste;
}

// Gives either the value to use and an empty message, or an empty value and the message to show.
// Keys without a rule of their own pass unchanged.
Gruppeverdiprove ProvGruppeverdi(const QString &norsk, const QString &verdi)
{
    if (norsk == QLatin1String("Dato")) {
        QString kopi = verdi;
        if (!ErGyldigDato(kopi))
            return {{}, T(QStringLiteral("Ulovlig dato"))};
        return {verdi, {}};
    }
    if (norsk == QLatin1String("Tidspunkt-dato")) {
        const Tidsprove t = ProvTid(verdi);
        if (t.avvist)
            return {{}, T(QStringLiteral("Ulovlig tid angitt"))};
        // The text from ProvTid is used from here on, not the one typed.
        return {t.tekst, {}};
    }
    if (norsk == QLatin1String("Ringnummer") &&
        NesteEllerForrigeRing(verdi.trimmed().toUpper(), QStringLiteral("+")).isEmpty())
        // Without a number there is no next ring: the records would get empty rings.
        return {{}, T(QStringLiteral("Ugyldig ringnummer"))};
    return {verdi, {}};
}

// For a selection already read, this counts which of its keys still exist, so rows deleted since
// then are not included; for one not read, the condition is counted as it matches now.
int TellUtvalg(const Utvalg &utvalg)
{
    if (!utvalg.lest)
        return utvalg.sporring(QStringLiteral("count(*)")).skalar(cnRingdata).toInt();
    int n = 0;
    for (qsizetype fra = 0; fra < utvalg.ider.size(); fra += IdBlokk)
        n += IdSporring(cnRingdata, QStringLiteral("count(*)"), utvalg.ider.mid(fra, IdBlokk))
                 .skalar(cnRingdata)
                 .toInt();
    return n;
}

// Asks about re-flagging, applies the change in one transaction and reports the number of rows.
// Problems with the value are thrown as DbError inside the try, so they end in the same catch as
// database errors and skip the commit.
Gruppeutfall LagreGruppeendring(const Utvalg &u, const Gruppeendring &e, const Reflaggsporsmal &sporsmal)
{
    // Declared outside the try so that the catch can report how far the work had come.
    int steg = 0;
    Gruppeutfall ut;
    bool reflagg = false;
    // At the centre, or without a question to ask, nothing is re-flagged. Cancel leaves before the
    // transaction is opened, so no row is touched; No carries on with the change but without the
    // flag.
    if (!erSentralen() && sporsmal) {
        const int svar = sporsmal();
        if (svar == msg::vbCancel) {
            ut.utfall = Utfall::stoppet();
            return ut;
        }
        reflagg = svar == msg::vbYes;
    }
    try {
        steg = 10;
        db::Transaction t(cnRingdata);
        Postendring endring;
        endring.ider = raderFor(u);
        endring.merkEndret = reflagg;
        steg = 20;
        const QString &p = e.parameter;
        const Gruppeverdiform form = GruppeverdiformFor(p);
        if (p == QLatin1String("Ringnummer")) {
            // Each row its own ring: the re-flagging alone goes through the edit.
            UtforPostendring(endring, steg);
            const QList<std::pair<qint64, QString>> rader = iRingorden(endring.ider);
            steg = 30;
            // The first row gets the ring entered, the second the next ring, the third the one
            // after that. The order from iRingorden therefore decides which record gets which
            // number.
            QString r = e.verdi;
            for (const auto &[id, ordning] : rader) {
                // `r` stays in the entered form and `ring10` is the form stored. The next ring is
                // worked out from `r`, so the two must not be merged.
                const QString ring10 = EURINGRingnummer(r);
                ut.endret += cnRingdata.Execute(QStringLiteral("Update RingingData set EUIdentnum = ? where ID = ?"),
                                                {ring10, id});
                TaUtAvBeholdning(ordning, ring10);
                r = NesteEllerForrigeRing(r.trimmed().toUpper(), QStringLiteral("+"));
            }
            // Tells the caller that rings were taken from the stock; the catch withdraws it along
            // with the count.
            ut.beholdningsmerknad = true;
        } else {
            if (p == QLatin1String("Dato")) {
                endring.nye = {{felt::EUDate, dagMaanedAar(e.verdi)}};
            } else if (form == Gruppeverdiform::Lokalitet) {
                // Code, coordinates, accuracy and name come from the same line and are set
                // together, so a row cannot end up with the name of one place and the coordinates
                // of another.
                const auto l = DelLokalitetslinje(e.verdi);
                if (!l)
                    throw db::DbError(0, T(QStringLiteral("Ulovlig lokalitet")));
                endring.nye = {{felt::EUPLaceCode, l->stedkode},
                               {felt::EUCoordinates, l->koordinater},
                               {felt::EUAccCoordinates, l->noyaktighet},
                               {felt::NOPlace, l->navn.trimmed()}};
            } else {
                // The picked codes, the comment and the time: the column the search maps the key to.
                const auto sokefelt = SokefeltFor(p);
                // -1 stands for a key the search does not know; a negative answer from KolonneFor
                // is treated alike. Both stop the change before any column is written.
                const int k = sokefelt ? felt::KolonneFor(sokefelt->kolonne) : -1;
                if (k < 0)
                    throw db::DbError(0, p + QStringLiteral(" ikke_Funnet"));
                // The value goes in as it stands: no code is cut out of a "text [code]" entry
                // here, so the caller must supply what is to be stored.
                endring.nye = {{felt::Kolonne(k), e.verdi}};
            }
            ut.endret = UtforPostendring(endring, steg).endret;
        }
        steg = 40;
        t.commit();
    } catch (const std::exception &x) {
        ut.utfall = Standardfeil(x, steg, QStringLiteral("LagreGruppeendring"));
        // The commit was not reached, so the rows counted so far must not be reported as changed.
        ut.endret = 0;
        ut.beholdningsmerknad = false;
        return ut;
    }
    const QString tekst = T(QStringLiteral("Tabellen er oppdatert med")) + u' ' + QString::number(ut.endret) + u' ' +
                          T(QStringLiteral("endrede poster")) + QStringLiteral(". (") + e.beskrivelse + u')';
    // Placed after the commit so that the log does not tell of a change that failed.
    SkrivTilLoggfil(tekst);
    ut.utfall = Utfall::ferdig(tekst);
    return ut;
}

// Deletes block by block but commits once, after the last block. An empty list of keys runs no
// delete and is reported as 0 rows.
Gruppeutfall FjernUtvalg(const Utvalg &u)
{
    Gruppeutfall ut;
    try {
        db::Transaction t(cnRingdata);
        const QList<qint64> ider = raderFor(u);
        for (qsizetype fra = 0; fra < ider.size(); fra += IdBlokk) {
            // The condition and its values belong to the same block and must be used together.
            const Sporring hvor = IdVilkar(cnRingdata, ider.mid(fra, IdBlokk));
            ut.endret += cnRingdata.Execute(QStringLiteral("Delete from RingingData where ") + hvor.sql, hvor.verdier);
        }
        t.commit();
    } catch (const std::exception &x) {
        ut.endret = 0;
        ut.utfall = Standardfeil(x, 10, QStringLiteral("FjernUtvalg"));
        return ut;
    }
    const QString tekst = T(QStringLiteral("Totalt")) + u' ' + QString::number(ut.endret) + u' ' +
                          T(QStringLiteral("poster er fjernet."));
    // The log line also carries the selection in readable form, which the message to the user
    // leaves out.
    SkrivTilLoggfil(tekst + QStringLiteral(" (") + u.lesbar() + QStringLiteral(")."));
    ut.utfall = Utfall::ferdig(tekst);
    return ut;
}

}  // namespace tj
