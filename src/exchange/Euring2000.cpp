/*
 * Writes encounters as fixed-width EURING 2000 lines, each bird's ringing ahead of its encounters.
 * EksporterEuring2000Gjenfunn settles the choices with the user and passes SkrivEuring2000Gjenfunn
 * to SkrivHelFil as the writer. The writer streams the rows sorted by bird and has
 * LagEuring2000Post build each line; a row that cannot be written comes back with a reason for the
 * error list instead of a text. The Eksportutfall carries the ending back, and `hel` decides
 * whether the file is replaced.
 */
#include "exchange/Euring2000.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "entry/Registrering.h"
#include "exchange/Sensitiv.h"
#include "places/Stedkode.h"

#include <cmath>

namespace tj {

namespace {

// Blanks, a sign, then a digit (or a point and a digit): the text holds a number.
bool begynnerMedTall(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+')))
        ++i;
    if (i < tekst.size() && tekst.at(i) == QLatin1Char('.'))
        ++i;
    // isDigit also accepts digits of other scripts, hence the limit to ASCII. " -12" passes, while
    // "---" fails because a second sign follows the first.
    return i < tekst.size() && tekst.at(i).isDigit() && tekst.at(i).unicode() < 128;
}

QString avvistPost(const Ringingrad &rad)
{
    return T(QStringLiteral("Posten kan ikke skrives i EURING 2000-format")) + QStringLiteral(" (ID ") +
           db::Tekst(rad.id()) + QStringLiteral("): ");
}

QString feltnavn(const felt::Euring2000Felt &f)
{
    return QLatin1String(f.navn) + QStringLiteral(" (") + felt::Navn(f.kolonne) + QLatin1Char(')');
}

QString avvisning(const Ringingrad &rad, const felt::Euring2000Felt &f, const QString &verdi)
{
    return avvistPost(rad) + T(QStringLiteral("verdien")) + QStringLiteral(" \"") + verdi + QStringLiteral("\" ") +
           T(QStringLiteral("er for lang for feltet")) + QLatin1Char(' ') + feltnavn(f) + QLatin1Char('.');
}

QString tomtFelt(const Ringingrad &rad, const felt::Euring2000Felt &f)
{
    return avvistPost(rad) + T(QStringLiteral("feltet")) + QLatin1Char(' ') + feltnavn(f) + QLatin1Char(' ') +
           T(QStringLiteral("er tomt")) + QLatin1Char('.');
}

}  // namespace

QString FyllMedNullerForan(const QString &tekst, int bredde)
{
    // A text that is already too wide is returned uncut, which lets LagEuring2000Post refuse it.
    return tekst.size() >= bredde ? tekst : QString(bredde - tekst.size(), QLatin1Char('0')) + tekst;
}

QString FormaterAvledetVerdi(const QString &tekst, int bredde)
{
    const QString strek(bredde, QLatin1Char('-'));
    if (tekst == QLatin1String("-1") || !begynnerMedTall(tekst))
        return strek;
    const double v = Tekstverdi(tekst);
    if (v < 0)
        return strek;
    // Rounded to a whole number and padded to 3 or 5 places: "45" gives "045" at width 3 and
    // "00045" at width 5. "1234" at width 3 stays four characters long and is refused by the
    // caller.
    return FyllMedNullerForan(QString::number(std::llround(v)), bredde == 3 ? 3 : 5);
}

Euring2000Post LagEuring2000Post(const Ringingrad &rad, bool generaliser, Euring2000Linje linje)
{
    using felt::E2000;
    Euring2000Post p;
    p.tekst.reserve(felt::Euring2000Lengde);
    for (const felt::Euring2000Felt &f : felt::Euring2000Felter()) {
        const QVariant v = rad.verdi(f.kolonne);
        const QString s = db::Tekst(v);
        QString verdi;
        switch (f.form) {
        case E2000::Tekst:
            // An encounter line of the file carries no verification of the ring.
            verdi = linje == Euring2000Linje::Gjenfunn && f.kolonne == felt::EUVerification ? QStringLiteral("0") : s;
            break;
        // Only a ring number shorter than the field is reshaped; an empty or full one goes on as
        // it is.
        case E2000::Ring: verdi = s.isEmpty() || s.size() >= f.bredde ? s : EURINGRingnummer(s); break;
        case E2000::Art: verdi = s.isEmpty() ? s : FyllMedNullerForan(s, f.bredde); break;
        case E2000::Dato: verdi = Datotekst(v, QStringLiteral("ddMMyyyy")); break;
        case E2000::Stedkode:
            // The code carries a country and a region: a municipality number gives its region's.
            if (s.trimmed().isEmpty()) {
                p.tekst.clear();
                p.avvist = tomtFelt(rad, f);
                return p;
            }
            verdi = Fylkeskode(s);
            break;
        case E2000::Posisjon:
            // The accuracy and the species are taken from the same row, so a reader limited to
            // certain columns must include them.
            verdi = generaliser && !s.isEmpty()
                        ? GeneraliserKoordinater(s, rad.tekst(felt::EUAccCoordinates), rad.tekst(felt::EUSpeciesP))
                        : s;
            break;
        // A generalised export gives every record this accuracy, whatever is stored, even where
        // the position is empty.
        case E2000::Noyaktighet: verdi = generaliser ? QStringLiteral("5") : s; break;
        case E2000::Avledet:
            // A ringing line has no derived values: the empty text becomes dashes in the padding
            // below.
            verdi = linje == Euring2000Linje::Merking ? QString() : FormaterAvledetVerdi(s, f.bredde);
            break;
        }
        // Refused rather than cut: a cut value would be a different one, and an uncut one would
        // shift every field after it.
        if (verdi.size() > f.bredde) {
            p.tekst.clear();
            p.avvist = avvisning(rad, f, verdi);
            return p;
        }
        p.tekst += verdi;
        // Fills up on the right, so "M" in a field of three becomes "M--" and an empty value
        // becomes dashes throughout.
        p.tekst += QString(f.bredde - verdi.size(), QLatin1Char('-'));
    }
    return p;
}

Eksportutfall SkrivEuring2000Gjenfunn(QIODevice &ut, const Euring2000Valg &valg, const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    try {
        // One read of every row of the birds that have an encounter, bird by bird, its
        // ringings before its encounters, each by date and ID.
        QString sql = QStringLiteral(
            "Select r.*, case when r.EUMetalRi >= '4' then 1 else 0 end as tjGjenfunn from RingingData r "
            "where substr(r.EUScheme, 1, 2) = ? and r.EUMetalRi is not null and exists (Select 1 from "
            "RingingData e where e.EUScheme = r.EUScheme and e.EUIdentnum = r.EUIdentnum and e.EUMetalRi >= '4'");
        QVariantList verdier{valg.ordning.left(2)};
        // The species is asked of the encounter in the subquery. It chooses birds, not rows: once
        // a bird has an encounter of that species, its other rows are read too, whatever their
        // species.
        if (valg.art) {
            sql += QStringLiteral(" and e.EUSpeciesP = ?");
            verdier << *valg.art;
        }
        // The parenthesis closes the subquery, so the species condition has to be added before
        // this. Rows without a date sort first within their group.
        sql += QStringLiteral(") order by r.EUScheme, r.EUIdentnum, tjGjenfunn, coalesce(r.EUDate, ''), r.ID");
        db::Strom s(cnRingdata, sql, verdier);
        Ringingrad::Leser leser(s, true);
        std::bitset<felt::AntallKolonner> brukt;
        for (const felt::Euring2000Felt &f : felt::Euring2000Felter())
            brukt.set(f.kolonne);
        // Columns read outside the field table's own list: the two that nyFugl compares and the
        // two that generalising needs. A new use of `rad` in this export has to be covered here as
        // well.
        for (const felt::Kolonne k : {felt::EUScheme, felt::EUIdentnum, felt::EUAccCoordinates, felt::EUSpeciesP})
            brukt.set(k);
        leser.lesBare(brukt);
        Ringingrad rad;
        const int gjenfunnKolonne = s.kolonne(QStringLiteral("tjGjenfunn"));

        QVariant ordning, ring;
        bool forste = true, skriver = false;
        // Remembers the row's ring as it compares, so it may be called just once per row.
        auto nyFugl = [&] {
            const QVariant o = rad.verdi(felt::EUScheme), r = rad.verdi(felt::EUIdentnum);
            const bool ny = forste || o != ordning || r != ring;
            forste = false;
            ordning = o;
            ring = r;
            return ny;
        };
        // Example: two ringings and an encounter of ring A, then an encounter of ring B. A's first
        // ringing and its encounter are written, its second ringing is passed over, and B is left
        // out for want of a ringing: two lines, a count of one.
        while (s.next()) {
            rad = leser.les();
            const bool gjenfunn = s.value(gjenfunnKolonne).toInt() != 0;
            if (nyFugl()) {
                // A bird is reported when the next one begins, and only if its ringing was
                // written; the last one is reported after the loop.
                if (skriver && fremdrift && !fremdrift(u.antall, 0)) {
                    u.avbrutt = true;
                    return u;
                }
                skriver = false;
                if (gjenfunn)
                    continue;  // no ringing stored: the bird is left out
                const Euring2000Post p = LagEuring2000Post(rad, valg.generaliser, Euring2000Linje::Merking);
                // With the ringing refused, `skriver` stays false and the bird's encounters are
                // dropped without lines of their own. A refused encounter costs only itself.
                if (!p) {
                    u.avviste << p.avvist;
                    continue;
                }
                SkrivLinje(ut, p.tekst);
                ++u.linjer;
                skriver = true;
                continue;
            }
            if (!gjenfunn || !skriver)
                continue;  // a later ringing of the ring, or a bird left out
            const Euring2000Post p = LagEuring2000Post(rad, valg.generaliser, Euring2000Linje::Gjenfunn);
            if (!p) {
                u.avviste << p.avvist;
                continue;
            }
            SkrivLinje(ut, p.tekst);
            ++u.linjer;
            ++u.antall;
        }
        if (skriver && fremdrift && !fremdrift(u.antall, 0)) {
            u.avbrutt = true;
            return u;
        }
        // Reached only when the rows ran out without a stop or an exception; until then the
        // outcome counts as not whole and the old file stays.
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

Eksportjobb EksporterEuring2000Gjenfunn(const QString &path, bool generaliser, const Euring2000Spor &s)
{
    Euring2000Valg valg{Ordning, std::nullopt, generaliser};
    if (Spor(s.spor, T(QStringLiteral("Vil du kun lage for en enkelt art?")), msg::vbYesNo | msg::vbQuestion) ==
        msg::vbYes) {
        const QString art = SporTekst(s.tekst, QStringLiteral("Angi artsnummer:"), QStringLiteral("Art"));
        // An empty answer cancels the export; it does not mean all species.
        if (art.isEmpty())
            return {Utfall::stoppet(), 0, {}};
        valg.art = art;
    }
    const Eksportutfall u =
        SkrivHelFil(path, [&](QIODevice &ut) { return SkrivEuring2000Gjenfunn(ut, valg, s.fremdrift); });
    if (!u.hel)
        return IkkeSkrevet(u, QStringLiteral("EksporterEuring2000Gjenfunn"));
    const QString tekst =
        SkrevetTekst(u.antall, path) + QStringLiteral(" (") + T(QStringLiteral("Euring-format")) + QStringLiteral(").");
    Spor(s.spor, tekst, msg::vbInformation);
    SkrivTilLoggfil(tekst);
    return {Utfall::ferdig(tekst, path), u.antall, u.avviste};
}

QString EuringfilForSentralen(const QDate &dag)
{
    // 5 March 2024 gives Euring20240305.txt, so a second file for the same day has the same name.
    return iProgrammappa(QStringLiteral("Euring") + dag.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt"));
}

}  // namespace tj
