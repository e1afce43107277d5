/*
 * Turns searches in the base data and the profile table into lines ready for display. The finders
 * choose the columns and conditions from fixed texts and bind the search text as a value;
 * artslinjer and institusjonslinjer then run the query, build the lines and sort them in Norwegian
 * order. Species and licence lines end with their number or code in square brackets, while
 * institution lines begin with the SchemeID. The global Spraak decides which name column species
 * are searched and shown by.
 */
#include "common/Finn.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Sortering.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace tj {

namespace {

// Letter by letter, as the database's ucase does (so "ß" stays and æ, ø, å become capitals).
QString storeBokstaver(QString tekst)
{
    for (QChar &c : tekst)
        c = c.toUpper();
    return tekst;
}

QStringList institusjonslinjer(const QString &sql, const QVariantList &verdier)
{
    QStringList linjer;
    for (db::Recordset rs(cnBasisdata, sql, verdier); !rs.eof(); rs.MoveNext())
        linjer << rs.text(QStringLiteral("SchemeID")) + QStringLiteral(" - ") + rs.text(QStringLiteral("schemena")) +
                      QStringLiteral(" - ") + rs.text(QStringLiteral("schemeco"));
    // The lines begin with the SchemeID, so that is what they are ordered by first.
    NorskSorter(linjer);
    return linjer;
}

// The species lines of a query on species, in the Norwegian order of their names.
QStringList artslinjer(const QString &sql, const QVariantList &verdier)
{
    const bool norsk = Spraak == QLatin1String("NOR");
    QStringList linjer;
    for (db::Recordset rs(cnBasisdata, sql, verdier); !rs.eof(); rs.MoveNext()) {
        const QString navn = norsk ? rs.text(QStringLiteral("Spcnor")) : rs.text(QStringLiteral("SpcEng"));
        // With a language other than "NOR", a species without a name in SpcEng is left out, so a
        // query can match rows and still give an empty list. Norwegian lines are kept whatever the
        // name holds.
        if (!norsk && navn.isEmpty())
            continue;
        linjer << (norsk ? navn : StoreForbokstaver(navn)) + QStringLiteral(" (") + rs.text(QStringLiteral("spcLat")) +
                      QStringLiteral(") [") + rs.text(QStringLiteral("EUNr")) + QLatin1Char(']');
    }
    // Sorting is done on the finished lines, which replaces the order the query asked for; species
    // with the same name follow their Latin names.
    NorskSorter(linjer);
    return linjer;
}

QString navnekolonne() { return Spraak == QLatin1String("NOR") ? QStringLiteral("Spcnor") : QStringLiteral("SpcEng"); }

}  // namespace

QStringList FinnArterMedNavn(const QString &del, Artsutvalg utvalg)
{
    // Flaggermus filters on NoLXL alone. The other choices require EuNotNew = 0, and the last one
    // NoLXL = 'L' as well.
    const QString utvalgsvilkar = utvalg == Artsutvalg::Flaggermus ? QStringLiteral("NoLXL = 'F'")
                                  : utvalg == Artsutvalg::Alle     ? QStringLiteral("EuNotNew = 0")
                                                                   : QStringLiteral("NoLXL = 'L' and EuNotNew = 0");
    // instr without a compare argument ignores letter case on both backends, æ, ø and å included;
    // an empty text (bound as null) finds every name.
    return artslinjer(QStringLiteral("Select * from species where (instr(1, %1, coalesce(?, '')) > 0 or "
                                     "instr(1, spcLat, coalesce(?, '')) > 0) "
                                     "and %2 order by %1")
                          .arg(navnekolonne(), utvalgsvilkar),
                      {del, del});
}

QStringList FinnArterMedNummer(Artsnummer felt, const QString &begynnelse, bool bareL)
{
    // The column only decides what is searched: a species found by its EUONr is still shown with
    // its EUNr. The text must stand at the beginning, so "14" finds 14 itself and 1420 but not
    // 214.
    const QString kolonne = felt == Artsnummer::Gammelt ? QStringLiteral("EUONr") : QStringLiteral("EUNr");
    return artslinjer(QStringLiteral("Select * from species where %1 like ? %2 order by Spcnor")
                          .arg(kolonne, bareL ? QStringLiteral("and NoLXL = 'L'") : QString()),
                      {begynnelse + QLatin1Char('%')});
}

QStringList ArtMedEuringnummer(const QString &nummer)
{
    return artslinjer(QStringLiteral("Select * from species where EUNr = ? order by Spcnor"), {nummer});
}

QStringList UbestemteArter()
{
    // Uses the Norwegian names whatever Spraak says, and the lines have no Latin part in
    // parentheses, unlike those of artslinjer.
    QStringList linjer;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select Spcnor, EUNr from species where instr(1, Spcnor, ' sp.') "
                                                      "> 0 order by Spcnor"));
         !rs.eof(); rs.MoveNext())
        linjer << rs.text(QStringLiteral("Spcnor")) + QStringLiteral(" [") + rs.text(QStringLiteral("EUNr")) +
                      QLatin1Char(']');
    NorskSorter(linjer);
    return linjer;
}

// The same form, text and then code in brackets, as FinnLisenser builds from its own rows.
QString Lisenslinje(const QString &kode) { return LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'); }

QStringList FinnLisenser(Lisensfelt felt, const QString &begynnelse)
{
    const QString kolonne = felt == Lisensfelt::Navn ? QStringLiteral("LicenseText") : QStringLiteral("LicenseCode");
    // Both sides are in capitals, the column by ucase and the search text by storeBokstaver, so
    // "ola" searches for "OLA%". The "%" is added after LikeTekst so that it stays a wildcard.
    db::Recordset rs(
        cnBasisdata,
        QStringLiteral(
            "Select * from license where ucase(%1) like ? escape '\\' order by ucase(LicenseText), LicenseCode")
            .arg(kolonne),
        {db::LikeTekst(storeBokstaver(begynnelse)) + QLatin1Char('%')});
    // Name and code are kept apart until the sort is done, so that the code can serve as a second
    // key of its own.
    QList<std::pair<QString, QString>> lisenser;
    for (; !rs.eof(); rs.MoveNext())
        lisenser.append({rs.text(QStringLiteral("LicenseText")), rs.text(QStringLiteral("LicenseCode"))});
    // By name in the Norwegian order, then by code.
    std::stable_sort(lisenser.begin(), lisenser.end(), [](const auto &a, const auto &b) {
        const int n = NorskSammenlign(a.first, b.first);
        // Codes are compared as text: under one name, "102" comes before "97".
        return n != 0 ? n < 0 : a.second < b.second;
    });
    QStringList linjer;
    for (const auto &[navn, kode] : lisenser)
        linjer << navn + QStringLiteral(" [") + kode + QLatin1Char(']');
    return linjer;
}

QStringList Ordningsland()
{
    QStringList land;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select distinct schemeco from scheme order by schemeco"));
         !rs.eof(); rs.MoveNext())
        land << rs.text(QStringLiteral("schemeco"));
    // The query's order only serves the database; the list gets its final order here.
    NorskSorter(land);
    return land;
}

QStringList InstitusjonerILand(const QString &land)
{
    // An exact match, meant for a country text as Ordningsland returns it.
    return institusjonslinjer(QStringLiteral("Select * from scheme where schemeco = ?"), {land});
}

QStringList FinnInstitusjoner(const QString &del)
{
    // Without regard to case on both backends, as the embedded files compared.
    const QString m = QLatin1Char('%') + db::LikeTekst(del) + QLatin1Char('%');
    return institusjonslinjer(QStringLiteral("Select * from scheme where ucase(SchemeID) like ucase(?) escape '\\' or "
                                             "ucase(schemena) like ucase(?) escape '\\' or "
                                             "ucase(schemeco) like ucase(?) escape '\\'"),
                              {m, m, m});
}

QStringList Avsenderlinjer()
{
    QStringList linjer;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
         !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        // Rows whose code is empty or only blanks give no line. The others keep the order of
        // ID_Nummer, unsorted by name, and a code found in two rows gives two lines.
        if (!kode.trimmed().isEmpty())
            linjer << Lisenslinje(kode);
    }
    return linjer;
}

QStringList ProfilensRingmerkere()
{
    QStringList linjer;
    // The length of a null is null, so the condition drops rows without a code as well as those
    // with an empty one. The order is again that of ID_Nummer.
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell where len(lisenskode) > 0 "
                                                   "order by ID_Nummer"));
         !rs.eof(); rs.MoveNext())
        linjer << Lisenslinje(rs.text(QStringLiteral("lisenskode")));
    return linjer;
}

}  // namespace tj
