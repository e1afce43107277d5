/*
 * Builds the list of values a user can choose from for one search parameter, mostly as "text
 * [code]". Verdiliste takes the Norwegian parameter name and picks a branch: first the map of code
 * tables, then the parameters that need their own handling. Most branches have two sources, the
 * reference tables in cnBasisdata or the values that occur in the record table, and the
 * kodetabeller flag chooses between them. The codes are turned into text by shared look-ups, and
 * the finished list is sorted once at the end.
 */
#include "toolbox/Verdilister.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "places/Stedkode.h"
#include "platform/db/Strom.h"

#include <QHash>

namespace tj {

namespace {

// Ties a record column to its reference table. The three names are pasted into SQL as identifiers,
// which cannot be bound, so they must be fixed literals such as those in kodelister.
struct Kodeliste {
    felt::Kolonne kolonne;
    const char *tabell, *sprakkolonne, *kodekolonne;
};

// The fifteen parameters whose column holds a EURING code of a reference table.
const QHash<QString, Kodeliste> &kodelister()
{
    using namespace felt;
    // Built at the first call and kept for the life of the program, so the reference returned, and
    // iterators into it, stay valid.
    static const QHash<QString, Kodeliste> k{
        {QStringLiteral("ID-Metode"), {EUIdentMet, "pim", "pimlang", "PimCode"}},
        {QStringLiteral("Info.ang.ring"), {EUMetalRi, "MRI", "mriLang", "MRICode"}},
        {QStringLiteral("Andre_merker"), {EUOtherMI, "OMI", "OMILang", "OMICode"}},
        {QStringLiteral("Manipulert"), {EUManipulated, "manipulated", "manipulatedLang", "ManipulatedCode"}},
        {QStringLiteral("Transportert"), {EUMoved, "movedbefore", "movedbeforeLang", "MovedBeforeCode"}},
        {QStringLiteral("Lokkemetode"), {EUCatchingLur, "CL", "CLlang", "CLCode"}},
        {QStringLiteral("Fangstmetode"), {EUCatchingMet, "CM", "cmLang", "CMCode"}},
        {QStringLiteral("Forhold"), {EUCondition, "Condition", "conditionLang", "ConditionCode"}},
        {QStringLiteral("Omstendigheter"), {EUCircumstances, "CIR", "CIRLang", "CirCode"}},
        {QStringLiteral("Ang.omstendigheter"), {EUCircumstancesPres, "CP", "CPLang", "CPCode"}},
        {QStringLiteral("Kjønn"), {EUSexP, "sex", "sexlang", "SexCode"}},
        {QStringLiteral("Alder"), {EUAgeP, "age", "agelang", "AgeCode"}},
        {QStringLiteral("Status"), {EUStatus, "S", "sLang", "scode"}},
        {QStringLiteral("Tidspunkt-nøyaktighet"), {EUAccDate, "AOD", "aodlang", "AodCode"}},
        {QStringLiteral("Lokalitet_nøyaktighet"), {EUAccCoordinates, "AoCo", "aocoLang", "AoCoCode"}},
    };
    return k;
}

// The record table the lists group over; the toolbox names it, an archive search another.
QString tabell()
{
    // Anything but "Arkiv", in any letter case, gives Ringingdata. The name that reaches the SQL
    // is therefore one of two fixed texts and never the content of Søketabell itself.
    return Søketabell.compare(QLatin1String("Arkiv"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Arkiv")
                                                                                : QStringLiteral("Ringingdata");
}

// "Hann" and "M" give "Hann [M]". An empty text leaves the blank in front, as in " [M]"; the code
// in brackets is there in either case.
QString oppforing(const QString &tekst, const QString &kode)
{
    return tekst + QStringLiteral(" [") + kode + QLatin1Char(']');
}

// The distinct values of a column of the record table (a null group gives "").
QStringList gruppert(const QString &kolonne)
{
    // The column name is pasted into the statement, so it must come from the field table through
    // Navn. No order is asked for, as Verdiliste sorts its list at the end.
    QStringList v;
    db::Strom s(cnRingdata, QStringLiteral("Select %1 from %2 group by %1").arg(kolonne, tabell()));
    while (s.next())
        v << s.text(0);
    return v;
}

// Runs a query and keeps its first column, reading it to the end before returning. Callers can
// therefore make look-ups on the same connection while they go through the result.
QStringList kolonneverdier(const db::Connection &cn, const QString &sql, const QVariantList &verdier = {})
{
    QStringList v;
    db::Strom s(cn, sql, verdier);
    while (s.next())
        v << s.text(0);
    return v;
}

// Tells numeric place codes from lettered ones: "0301" is true, "NO12" false and an empty code
// false.
bool begynnerMedSiffer(const QString &kode) { return !kode.isEmpty() && kode[0].isDigit(); }

}  // namespace

// The centre gets the full code tables regardless; others get them on asking to see everything.
bool BrukKodetabeller(bool visAlle) { return erSentralen() || visAlle; }

// A name that matches no branch gives an empty list. begrenset is asked just for species taken
// from the code table, and may be left unset.
QStringList Verdiliste(const QString &norsk, bool kodetabeller, const std::function<bool()> &begrenset)
{
    using namespace felt;
    QStringList liste;
    // For branches where several codes end in the same entry. It compares the whole entry, text
    // and code, so equal texts with different codes both stay.
    const auto leggTilEn = [&liste](const QString &e) {
        if (!liste.contains(e))
            liste << e;
    };
    if (const auto it = kodelister().constFind(norsk); it != kodelister().constEnd()) {
        const QString f = Navn(it->kolonne);
        if (!kodetabeller) {
            for (const QString &v : gruppert(f)) {
                // For this parameter the blanks around the code are removed in the entry, while
                // the text is still looked up with the value as stored.
                const QString vist = norsk == QStringLiteral("Lokalitet_nøyaktighet") ? v.trimmed() : v;
                liste << oppforing(EURINGKodeTekst(v, f, Spraak), vist);
            }
        } else {
            // The table holds its codes per language; the language is bound, and the three names
            // come from the map.
            QString sql =
                QStringLiteral("Select %1 from %2 where %3 = ?")
                    .arg(QLatin1String(it->kodekolonne), QLatin1String(it->tabell), QLatin1String(it->sprakkolonne));
            if (norsk == QLatin1String("Alder"))
                sql += QStringLiteral(" order by Ageid");
            for (const QString &c : kolonneverdier(cnBasisdata, sql, {Spraak}))
                liste << oppforing(EURINGKodeTekst(c, f, Spraak), c);
        }
    } else if (norsk == QLatin1String("Institusjon")) {
        // No code table names the schemes: the text before the code stays empty.
        const QStringList koder = kodetabeller
                                      ? kolonneverdier(cnBasisdata, QStringLiteral("Select SchemeID from scheme"))
                                      : gruppert(Navn(EUScheme));
        for (const QString &c : koder)
            liste << oppforing(EURINGKodeTekst(c, Navn(EUScheme), Spraak), c);
        // An entry that no table row supplies: a pattern with the % wildcard of SQL's like in
        // place of a full scheme code.
        if (kodetabeller)
            liste << QStringLiteral("[ZA%]");
    } else if (norsk == QLatin1String("Art")) {
        if (!kodetabeller) {
            for (const QString &v : gruppert(Navn(EUSpeciesP)))
                liste << oppforing(ArtsnavnFraEUNr(v, Spraak), v);
        } else {
            // Species without a Norwegian name or without a number are left out, in English too.
            QString sql =
                QStringLiteral("Select EUNr, Spcnor, SpcEng from species where len(spcNor) > 0 and eunr IS NOT NULL");
            // The callback narrows the list by two further conditions; unset or false, the full
            // species list is shown.
            if (begrenset && begrenset())
                sql += QStringLiteral(" and NoLXL = 'L' and EuNotNew = 0");
            db::Strom s(cnBasisdata, sql);
            // The row's own name, as ArtsnavnFraEUNr would read it once per row.
            const bool engelsk = Spraak == QLatin1String("ENG");
            while (s.next()) {
                const QString navn = engelsk ? StoreForbokstaver(s.text(2)) : s.text(1);
                liste << oppforing(navn, s.text(0));
            }
        }
    } else if (norsk == QLatin1String("Lokalitet")) {
        // A locality has no code, so the name itself stands in the brackets with no text before
        // it.
        for (const QString &v : gruppert(Navn(NOPlace)))
            liste << QLatin1Char('[') + v.trimmed() + QLatin1Char(']');
    } else if (norsk == QLatin1String("Land")) {
        if (!kodetabeller) {
            // Codes that begin with two digits are left out here; the others start with the
            // letters of a country. left is in quotes because it is also an SQL keyword.
            const QStringList koder = kolonneverdier(
                cnRingdata,
                QStringLiteral("Select distinct EUPlaceCode from %1 where isnumeric(\"left\"(EUPlaceCode, 2)) = false")
                    .arg(tabell()));
            for (const QString &v : koder) {
                const QString tekst = LandFraStedkode(v);
                // Codes such as "SE01" and "SE02" share the country part, so with the same country
                // text they give one entry ending in "[SE]". A code without a country text is
                // passed over.
                if (!tekst.isEmpty())
                    leggTilEn(oppforing(tekst, v.left(2)));
            }
        } else {
            // Takes the rows that stand for a whole country, whose third and fourth characters are
            // "--" or "00", as in "SE--".
            for (const QString &c : kolonneverdier(
                     cnBasisdata, QStringLiteral("Select Distinct CodePlace from place where "
                                                 "mid(CodePlace, 3, 2) = '--' or mid(CodePlace, 3, 2) = '00'")))
                liste << oppforing(LandFraStedkode(c), c.left(2));
        }
    } else if (norsk == QStringLiteral("Fylke/område") || norsk == QLatin1String("Kommune")) {
        const bool fylke = norsk == QStringLiteral("Fylke/område");
        // Region and municipality start from the same codes. The table query keeps those beginning
        // with two digits, while the records give every code in use, lettered ones included.
        const QStringList koder =
            kodetabeller ? kolonneverdier(cnBasisdata, QStringLiteral("Select Distinct CodePlace from place where "
                                                                      "isnumeric(\"left\"(CodePlace, 2)) = true"))
                         : gruppert(Navn(EUPLaceCode));
        for (const QString &v : koder) {
            if (fylke) {
                // A lettered code ("NO12") is a region of its own: its entry carries the whole code.
                const QString kode = begynnerMedSiffer(v) ? v.left(2) : v;
                const QString tekst = FylkeFraStedkode(v);
                // A code without a region text is skipped when it comes from the records, but kept
                // with an empty text when it comes from the code table.
                if (!kodetabeller && tekst.isEmpty())
                    continue;
                leggTilEn(oppforing(tekst, kode));
            } else if (kodetabeller) {
                liste << oppforing(KommuneFraStedkode(v), v);
            } else if (begynnerMedSiffer(v)) {
                const QString tekst = KommuneFraStedkode(v);
                if (!tekst.isEmpty())
                    leggTilEn(oppforing(tekst, v));
            }
        }
    } else if (norsk == QLatin1String("Ringmerker") || norsk == QLatin1String("Merkingsgruppe")) {
        // The two parameters share a code table but read different record columns, NOLicense and
        // NOGroup.
        const bool ringmerker = norsk == QLatin1String("Ringmerker");
        if (!kodetabeller) {
            for (const QString &v : gruppert(Navn(ringmerker ? NOLicense : NOGroup)))
                liste << oppforing(LisensTekst(v), v);
        } else {
            // Read whole first: the name look-up below runs on the same connection.
            QList<std::pair<QString, QString>> rader;
            db::Strom s(cnBasisdata, QStringLiteral("Select LicenseCode, LicenseText from license"));
            while (s.next())
                rader.append({s.text(0), s.text(1)});
            // ErRingmerker splits the table in two: a licence appears either in the list of
            // ringers or in that of groups, never in both.
            for (const auto &[kode, tekst] : rader)
                if (ErRingmerker(tekst) == ringmerker)
                    liste << oppforing(LisensTekst(kode), kode);
        }
    } else if (norsk == QLatin1String("Rapporteringsstatus")) {
        // A fixed list with no query behind it. The letters in brackets are the same in both
        // branches and just the texts are translated; R is also the value the clean-up's task 7
        // writes.
        if (!kodetabeller)
            liste << QStringLiteral("Rapportert [R]") << QStringLiteral("Endret [E]")
                  << QStringLiteral("Ikke rapportert [X]");
        else
            liste << T(QStringLiteral("Rapportert")) + QStringLiteral(" [R]")
                  << T(QStringLiteral("Endret")) + QStringLiteral(" [E]")
                  << T(QStringLiteral("Ikke rapportert")) + QStringLiteral(" [X]");
    }
    // Sorting comes last and covers every branch, so the order in which the queries deliver their
    // rows does not decide what the user sees.
    NorskSorter(liste);
    return liste;
}

}  // namespace tj
