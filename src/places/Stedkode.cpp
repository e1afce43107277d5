/*
 * Finds the names behind place codes, checks and rewrites position texts, and suggests places for
 * a position. The name look-ups bring a code to the form its row is stored under, read one row
 * through forsteRad and return a Treff, from which the public functions take the name or the
 * bracketed code. The box and distance tests cut digits out by character position, so they first
 * fill the texts out to the full forms. Suggestions join two sources: the municipality boxes in
 * the table place and the centres with radii in provins.
 */
#include "places/Stedkode.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "common/Tegn.h"
#include "places/Geodesi.h"
#include "platform/db/Recordset.h"

#include <cmath>
#include <cstdlib>

namespace tj {

namespace {

bool erKommunenummer(const QString &kode) { return !kode.isEmpty() && siffer(kode.at(0)); }

// Blanks only, as the databases' trim does.
QString utenBlankeEtter(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The number a text begins with (sign, digits, one point); 0 when none.
double tallverdi(const QString &tekst)
{
    const QString s = tekst.trimmed();
    int n = 0;
    if (n < s.size() && (s.at(n) == QLatin1Char('+') || s.at(n) == QLatin1Char('-')))
        ++n;
    bool punktum = false, harSiffer = false;
    // Stops at the first character that does not fit, so "12.5.3" reads as 12.5 and "69N" as 69. A
    // sign or point without a digit, and an empty piece of a text cut too short, give 0.
    for (; n < s.size(); ++n) {
        if (siffer(s.at(n)))
            harSiffer = true;
        else if (s.at(n) == QLatin1Char('.') && !punktum)
            punktum = true;
        else
            break;
    }
    return harSiffer ? s.left(n).toDouble() : 0.0;
}

QString utenSisteTegn(const QString &s) { return s.isEmpty() ? QString() : s.left(s.size() - 1); }

struct Treff {
    bool funnet = false;
    QString navn;
    QString kode;
};

// A look-up answers with a name or nothing; a database that cannot answer is nothing too.
Treff forsteRad(const QString &sql, const QVariantList &verdier)
{
    // The catch makes a failed query look like a missing row, so callers cannot tell the two
    // apart. Only the first row is read when several match.
    try {
        db::Recordset rs(cnBasisdata, sql, verdier);
        if (rs.eof())
            return {};
        return {true, rs.text(QStringLiteral("Place")), rs.text(QStringLiteral("CodePlace"))};
    } catch (const db::DbError &) {
        return {};
    }
}

QString landskode(const QString &kode) { return erKommunenummer(kode) ? QStringLiteral("NO--") : kode; }

// Only the first two characters count: "SE12" is looked up as "SE--" or "SE00", and "2701" goes
// through landskode to "NO--" or "NO00". The old codes are tried only when the current ones give
// no row, so a current code wins over an old one spelt alike.
Treff land(const QString &kode)
{
    const QString k = landskode(kode);
    if (k.isEmpty())
        return {};
    const QVariantList par{k.left(2) + QStringLiteral("--"), k.left(2) + QStringLiteral("00")};
    Treff t = forsteRad(QStringLiteral("Select Place, CodePlace from place where CodePlace = ? or CodePlace = ?"), par);
    if (!t.funnet)
        t = forsteRad(QStringLiteral("Select Place, CodePlace from place where OldCodePlace = ? or OldCodePlace = ?"),
                      par);
    return t;
}

Treff fylke(const QString &kode)
{
    const QString k = Fylkeskode(kode);
    if (k.isEmpty())
        return {};
    return forsteRad(QStringLiteral("Select Place, CodePlace from place where CodePlace = ?"), {k});
}

Treff kommune(const QString &kode)
{
    if (!erKommunenummer(kode))
        return {};
    return forsteRad(QStringLiteral("Select Place, CodePlace from place where CodePlace = ?"), {kode});
}

QString iKlammer(const Treff &t) { return t.funnet ? QStringLiteral(" [") + t.kode + QLatin1Char(']') : QString(); }

// Expects the letter in upper case. What it turns down counts as west in the calculations, so the
// Norwegian "Ø" has to be taken here as well as "E".
bool ostlig(const QString &bokstav) { return bokstav == QLatin1String("E") || bokstav == QStringLiteral("Ø"); }

// The place rows with a box that holds the position, in table order: (code, municipality name).
QList<QPair<QString, QString>> kommunerMedPosisjon(const QString &breddegrad, const QString &lengdegrad)
{
    QList<QPair<QString, QString>> funnet;
    // A DbError is not caught here, unlike in forsteRad, so it reaches the caller of the
    // suggestions.
    db::Recordset rs(
        cnBasisdata,
        QStringLiteral(
            "Select CodePlace, ExtendedPlace from place where isnumeric(\"left\"(ExtendedPlace, 1)) = true"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("CodePlace"));
        // The box test comes before the name, since KommuneFraStedkode runs a query of its own for
        // each municipality kept.
        if (kode.endsWith(QLatin1String("00")) ||
            IKommuneboksen(rs.text(QStringLiteral("ExtendedPlace")), breddegrad, lengdegrad) != Boksavvik::Innenfor)
            continue;
        funnet.append({kode, KommuneFraStedkode(kode).trimmed()});
    }
    return funnet;
}

QString kandidatlinje(const QString &kode, const QString &kommunenavn)
{
    return LandFraStedkode(kode) + QStringLiteral(", ") + FylkeFraStedkode(kode) + QStringLiteral(", ") + kommunenavn +
           QStringLiteral(" [") + kode + QLatin1Char(']');
}

}  // namespace

QString FullBreddegrad(const QString &breddegrad)
{
    const QString b = breddegrad.trimmed();
    return b.size() == 5 ? b.left(4) + QStringLiteral("00") + b.right(1) : b;
}

QString FullLengdegrad(const QString &lengdegrad)
{
    QString l = lengdegrad.trimmed();
    // The order matters: 1923E first becomes 192300E, whose seven characters then make the next
    // test add the zero, giving 0192300E. An eight-character text passes unchanged.
    if (l.size() == 5)
        l = l.left(4) + QStringLiteral("00") + l.right(1);
    if (l.size() == 7)
        l.prepend(QLatin1Char('0'));
    return l;
}

// Compares DDMM as plain numbers: with the box 69001800-70002000 the position 693000N, 0192345E
// gives 6930 and 1923, inside 6900-7000 and 1800-2000. Seconds are cut off, so 700059N still
// counts as 7000 and lies inside. The letters are not read. Latitude is tested first, so Bredde is
// the answer when both are out.
Boksavvik IKommuneboksen(const QString &boks, const QString &breddegrad, const QString &lengdegrad)
{
    // The box: south DDMM (1-4), west DDMM (5-8), north (10-13), east (14-17).
    const double bredde = tallverdi(FullBreddegrad(breddegrad).left(4));
    const double lengde = tallverdi(FullLengdegrad(lengdegrad).left(5));
    if (bredde < tallverdi(boks.mid(0, 4)) || bredde > tallverdi(boks.mid(9, 4)))
        return Boksavvik::Bredde;
    if (lengde < tallverdi(boks.mid(4, 4)) || lengde > tallverdi(boks.mid(13, 4)))
        return Boksavvik::Lengde;
    return Boksavvik::Innenfor;
}

// For 693000N, 0192345E the values are 69.30 and 19.23, with minutes after the point and not
// decimal degrees, so `avstand` must take that form. Seconds are left out, and south and west turn
// negative. A centre 6930N01923E is cut at fixed places and gives the same pair.
double KmTilSenter(const QString &breddegrad, const QString &lengdegrad, const QString &mittpunkt,
                   const AvstandFunksjon &avstand)
{
    // Degrees.minutes values of the position and of the centre.
    const QString b = FullBreddegrad(breddegrad);
    const QString l = FullLengdegrad(lengdegrad);
    const double bredde =
        tallverdi(b.mid(0, 2) + QLatin1Char('.') + b.mid(2, 2)) * (b.right(1).toUpper() == QLatin1String("N") ? 1 : -1);
    const double lengde =
        tallverdi(l.mid(0, 3) + QLatin1Char('.') + l.mid(3, 2)) * (ostlig(l.right(1).toUpper()) ? 1 : -1);
    const QString &m = mittpunkt;
    const double senterBredde =
        tallverdi(m.mid(0, 2) + QLatin1Char('.') + m.mid(2, 2)) * (m.mid(4, 1) == QLatin1String("N") ? 1 : -1);
    const double senterLengde =
        tallverdi(m.mid(5, 3) + QLatin1Char('.') + m.mid(8, 2)) * (m.mid(10, 1) == QLatin1String("E") ? 1 : -1);
    // The rounding comes before the comparison with a radius: 50.4 km counts as 50 and lies within
    // a radius of 50.
    return std::nearbyint(avstand(bredde, lengde, senterBredde, senterLengde));  // halves to even
}

QString LandFraStedkode(const QString &kode, QString *omskrevet)
{
    // Written before the look-up, so the caller gets the rewritten code even when no name is
    // found.
    if (omskrevet)
        *omskrevet = landskode(kode);
    return land(kode).navn;
}

QString Fylkeskode(const QString &kode)
{
    return erKommunenummer(kode) ? settings::text(QLatin1String(settings::Stedprefiks)) + kode.left(2) : kode;
}

QString FylkeFraStedkode(const QString &kode, QString *omskrevet)
{
    if (omskrevet)
        *omskrevet = Fylkeskode(kode);
    return fylke(kode).navn;
}

QString KommuneFraStedkode(const QString &kode) { return kommune(kode).navn; }

QString LandkodeFraStedkode(const QString &kode) { return iKlammer(land(kode)); }
QString FylkeskodeFraStedkode(const QString &kode) { return iKlammer(fylke(kode)); }
QString KommunekodeFraStedkode(const QString &kode) { return iKlammer(kommune(kode)); }

QString LandFraListetekst(const QString &linje) { return LandFraStedkode(linje.right(4)); }
QString LandkodeFraListetekst(const QString &linje) { return LandkodeFraStedkode(linje.right(4)); }
QString FylkeFraListetekst(const QString &linje) { return FylkeFraStedkode(linje.right(4)); }
QString FylkeskodeFraListetekst(const QString &linje) { return FylkeskodeFraStedkode(linje.right(4)); }
QString KommuneFraListetekst(const QString &linje) { return KommuneFraStedkode(linje.right(4)); }
QString KommunekodeFraListetekst(const QString &linje) { return KommunekodeFraStedkode(linje.right(4)); }

bool ErGyldigBreddegrad(const QString &breddegrad)
{
    const QString b = breddegrad.trimmed();
    if (b.size() != 5 && b.size() != 7)
        return false;
    for (int i = 0; i + 1 < b.size(); ++i)
        if (!siffer(b.at(i)))
            return false;
    const QString bokstav = b.right(1).toUpper();
    return bokstav == QLatin1String("N") || bokstav == QLatin1String("S");
}

bool ErGyldigLengdegrad(const QString &lengdegrad)
{
    const QString l = lengdegrad.trimmed();
    // Five, seven and eight characters are DDMM, DDMMSS and DDDMMSS with the letter. Six, as in
    // 01923E, is refused: neither FullLengdegrad nor LagEURINGKoordinater fills that form out.
    if (l.size() != 5 && l.size() != 7 && l.size() != 8)
        return false;
    for (int i = 0; i + 1 < l.size(); ++i)
        if (!siffer(l.at(i)))
            return false;
    const QString bokstav = l.right(1).toUpper();
    return ostlig(bokstav) || bokstav == QLatin1String("W") || bokstav == QLatin1String("V");
}

QString LagEURINGKoordinater(const QString &breddegrad, const QString &lengdegrad)
{
    const QString b = breddegrad.trimmed();
    const QString l = lengdegrad.trimmed();
    QString r = b.right(1).toUpper() == QLatin1String("N") ? QStringLiteral("+") : QStringLiteral("-");
    QString siffer = utenSisteTegn(b);
    if (siffer.size() == 4)
        siffer += QStringLiteral("00");
    r += siffer;
    r += ostlig(l.right(1).toUpper()) ? QLatin1Char('+') : QLatin1Char('-');
    // For 6930N, 1923E the text so far is +693000+; the zero and 1923 bring it to 13 characters,
    // and the last step adds 00 for +693000+0192300. With seconds given it has 15 already. The
    // test on 13 works only because the latitude was filled out to six digits first.
    if (l.size() == 7 || l.size() == 5)
        r += QLatin1Char('0');
    r += utenSisteTegn(l);
    if (r.size() == 13)
        r += QStringLiteral("00");
    return r;
}

QString FormaterKoordinater(const QString &koordinater, bool grov)
{
    const QString &k = koordinater;
    const QString nord = k.left(1) == QLatin1String("+") ? QStringLiteral("N") : QStringLiteral("S");
    const QString ost = k.mid(7, 1) == QLatin1String("+") ? QStringLiteral("E") : QStringLiteral("W");
    auto halvdel = [grov](const QString &grader, const QString &minutter, const QString &sekunder,
                          const QString &bokstav) {
        // The coarse form keeps only the tens of the minutes, so the position is given to within
        // ten minutes of arc.
        if (grov)
            return grader + QStringLiteral("°") + minutter.left(1) + QStringLiteral("-'--'") + bokstav;
        return grader + QStringLiteral("°") + minutter + QLatin1Char('\'') + sekunder + QStringLiteral("''") + bokstav;
    };
    return halvdel(k.mid(1, 2), k.mid(3, 2), k.mid(5, 2), nord) + QStringLiteral(", ") +
           halvdel(k.mid(8, 3), k.mid(11, 2), k.mid(13, 2), ost);
}

QString MuligeKommuner(const QString &breddegrad, const QString &lengdegrad)
{
    // With no match this heading comes back alone, so the result is never empty.
    QString tekst = QStringLiteral("Mulig kommune(r) kan være: ") + QLatin1Char('\n');
    for (const auto &[kode, navn] : kommunerMedPosisjon(breddegrad, lengdegrad))
        tekst += navn + QStringLiteral(" (") + kode + QStringLiteral(") ") + QLatin1Char('\n');
    return tekst;
}

double StorsirkelKm(double ala, double alo, double bla, double blo)
{
    return Avstand_Ortho(ala, alo, bla, blo);  // converts its copies in place
}

QStringList ForeslåStedkodeLinjer(const QString &breddegrad, const QString &lengdegrad)
{
    return ForeslåStedkodeLinjer(breddegrad, lengdegrad, StorsirkelKm);
}

QStringList ForeslåStedkodeLinjer(const QString &breddegrad, const QString &lengdegrad, const AvstandFunksjon &avstand)
{
    QStringList linjer;
    const QString b = FullBreddegrad(breddegrad);
    const QString l = FullLengdegrad(lengdegrad);
    // The box test does not read the letters, so a position in the south or west would match a
    // municipality with the same figures north and east; hence this test first.
    if (b.right(1).toUpper() == QLatin1String("N") && ostlig(l.right(1).toUpper()))
        for (const auto &[kode, navn] : kommunerMedPosisjon(b, l))
            linjer << kandidatlinje(kode, navn);

    db::Recordset rs(cnBasisdata, QStringLiteral("Select * from provins"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QVariant radie = rs.value(QStringLiteral("Radie"));
        if (radie.isNull())
            continue;
        // Blanks are cut first, or a padded "SE-- " would not end in "--" and a whole country
        // would be offered as a region.
        const QString kode = utenBlankeEtter(rs.text(QStringLiteral("ProvKod")));
        if (kode.endsWith(QLatin1String("--")) || kode.startsWith(QLatin1Char('+')) ||
            kode.startsWith(QLatin1Char('-')))
            continue;
        const double km = KmTilSenter(b, l, rs.text(QStringLiteral("Mittpunkt")), avstand);
        if (km <= radie.toDouble())
            linjer << kandidatlinje(kode, KommuneFraStedkode(kode));
    }
    return linjer;
}

bool FinnesLokalitet(const QString &tblLinje)
{
    // Below, value() gives an empty text for a field the line lacks, so a short line does not read
    // outside the list.
    const QStringList felt = tblLinje.split(QLatin1Char(';'));
    const QVariant id = cnLocalities.Scalar(
        QStringLiteral("Select ID from localities where rtrim(NOPlace) = ? and EUCoordinates = ? and "
                       "rtrim(EUAccCordinates) = ? and rtrim(EUPlaceCode) = ?"),
        {utenBlankeEtter(felt.value(0)), felt.value(1), UtenBlanke(felt.value(2)), UtenBlanke(felt.value(3))});
    return !id.isNull();
}

QString RetningSomTekst(int grader, const QString &sprak)
{
    // Due north is stored as 360.
    if (grader < 0 || grader > 360)
        return {};
    static const QStringList norsk{QStringLiteral("NN"), QStringLiteral("NØ"), QStringLiteral("ØØ"),
                                   QStringLiteral("SØ"), QStringLiteral("SS"), QStringLiteral("SV"),
                                   QStringLiteral("VV"), QStringLiteral("NV"), QStringLiteral("NN")};
    static const QStringList engelsk{QStringLiteral("NN"), QStringLiteral("NE"), QStringLiteral("EE"),
                                     QStringLiteral("SE"), QStringLiteral("SS"), QStringLiteral("SW"),
                                     QStringLiteral("WW"), QStringLiteral("NW"), QStringLiteral("NN")};
    const QStringList &navn = sprak == QLatin1String("ENG") ? engelsk : norsk;
    // The points lie 45 degrees apart and each takes 22 to either side, so whole degrees neither
    // overlap nor fall between: 22 is NN, 23 is NØ (|23 - 45| = 22), 337 is NV and 338 is NN
    // again. That is why the lists hold NN at both ends.
    for (int i = 0; i < navn.size(); ++i)
        if (std::abs(grader - 45 * i) < 23)
            return navn.at(i);
    return {};
}

}  // namespace tj
