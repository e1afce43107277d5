/*
 * Checks the boxes of a locality form, saves an approved one to the register, fills the lists of
 * countries, regions and municipalities, and converts positions between degrees, UTM metres and
 * grid references. The checks are numbered steps: SjekkLokalitet returns the first objection from
 * a given step on, and LagreLokalitet passes it to the caller's callback and goes on after a
 * question answered yes. An empty message means no objection. Lists and checks meet in the place
 * codes, which KodeFraListetekst reads out of the chosen list entries. The conversions write their
 * results through reference parameters and return a message when they refuse the input.
 */
#include "places/Lokalitetsregler.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "common/Tegn.h"
#include "places/Geodesi.h"
#include "places/Stedkode.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace tj {

namespace {

using msg::vbExclamation;
using msg::vbInformation;
using msg::vbQuestion;
using msg::vbYesNo;

Lokalitetsmelding melding(int steg, const QString &tekst, int knapper) { return {tekst, knapper, steg}; }

// A piece of a position read from its leading digits; 0 without any.
int siffertall(const QString &s)
{
    // Stops at the first character that is no digit, so a slice that starts at the letter or past
    // the end of a short text counts as 0: "N" and "" both give 0.
    int n = 0;
    while (n < s.size() && siffer(s.at(n)))
        ++n;
    return n == 0 ? 0 : s.left(n).toInt();
}

QString formatFeil()
{
    return T(QStringLiteral("Ulovlig oppsett av lengde- og/eller breddegrader. Breddegrader settes opp med 4 eller 6 "
                            "siffer og angivelse av 'N' eller 'S' som det siste tegnet. Lengdegrader settes opp med "
                            "4, 6 eller 7 siffer og 'E' eller 'W' som det siste."));
}

// Steps 4 to 7, read at the positions of the full forms (a short form is filled out first, so
// 1923E is 19 degrees 23 minutes, not 192 degrees).
Lokalitetsmelding sjekkGrenser(const QString &bredde, const QString &lengde, int fraSteg)
{
    const QString b = FullBreddegrad(bredde);
    const QString l = FullLengdegrad(lengde);
    // Steps below fraSteg are passed over. In the full forms degrees, minutes and seconds start at
    // 0, 2 and 4 for latitude and at 0, 3 and 5 for longitude.
    if (fraSteg <= 4 && siffertall(b.mid(0, 2)) > 90)
        return melding(4, T(QStringLiteral("Breddegrader kan ikke være høyere enn 90.")), vbInformation);
    if (fraSteg <= 5 && siffertall(l.mid(0, 3)) > 180)
        return melding(5, T(QStringLiteral("Lengdegrader kan ikke være høyere enn 180.")), vbInformation);
    if (fraSteg <= 6 && (siffertall(b.mid(2, 2)) > 59 || siffertall(l.mid(3, 2)) > 59))
        return melding(6, T(QStringLiteral("Minutter kan ikke ha en høyere verdi enn 59.")), vbExclamation);
    if (fraSteg <= 7 && (siffertall(b.mid(4, 2)) > 59 || siffertall(l.mid(5, 2)) > 59))
        return melding(7, T(QStringLiteral("Sekunder kan ikke ha en høyere verdi enn 59.")), vbExclamation);
    return {};
}

Lokalitetsmelding sjekkKommune(const Lokalitetsfelt &f)
{
    db::Recordset rs(cnBasisdata, QStringLiteral("Select CodePlace, ExtendedPlace from place where CodePlace = ?"),
                     {ValgtStedkode(f)});
    // Without a place row, or with an empty ExtendedPlace, there is no box to compare with and the
    // position is accepted.
    if (rs.eof() || rs.text(QStringLiteral("ExtendedPlace")).isEmpty())
        return {};
    switch (IKommuneboksen(rs.text(QStringLiteral("ExtendedPlace")), f.bredde, f.lengde)) {
    case Boksavvik::Bredde:
        return melding(10,
                       T(QStringLiteral("Ulovlige koordinater (breddegrader) i forhold til kommune.")) +
                           QLatin1Char(' ') + MuligeKommuner(f.bredde, f.lengde),
                       vbInformation);
    case Boksavvik::Lengde:
        return melding(10,
                       T(QStringLiteral("Ulovlige koordinater (lengdegrader) i forhold til kommune.")) +
                           QLatin1Char(' ') + MuligeKommuner(f.bredde, f.lengde),
                       vbExclamation);
    case Boksavvik::Innenfor: break;
    }
    return {};
}

Lokalitetsmelding sjekkAvstand(const Lokalitetsfelt &f)
{
    db::Recordset rs(cnBasisdata, QStringLiteral("Select * from provins where trim(ProvKod) = ?"), {ValgtStedkode(f)});
    // A missing row or a null radius ends the check without a message, and a position exactly on
    // the radius passes. With a radius of 100 and a distance of 112.5 the question says 12.5 km.
    if (rs.eof() || rs.value(QStringLiteral("Radie")).isNull())
        return {};
    const double radie = rs.value(QStringLiteral("Radie")).toDouble();
    const double km = KmTilSenter(f.bredde, f.lengde, rs.text(QStringLiteral("Mittpunkt")));
    if (km <= radie)
        return {};
    return melding(10,
                   T(QStringLiteral("Posisjonen er")) + QLatin1Char(' ') + QString::number(km - radie) +
                       QLatin1Char(' ') +
                       T(QStringLiteral("km utenfor oppgitt land/region. Vil du likevel lagre denne posisjonen?")),
                   vbQuestion | vbYesNo);
}

// Digits of a box text written with at least `antallSiffer` digits, then its letter.
QString utfylt(const QString &tekst, int terskel, QChar bokstav, int antallSiffer)
{
    QString t = tekst.toUpper();
    // Texts below the threshold are only put in upper case, which also keeps back() from being
    // called on an empty text. With the longitude's 6 and 7, "102704" first gets its letter,
    // "102704E", and then its padding, "0102704E". Text with other characters before the letter is
    // not padded.
    if (t.size() < terskel)
        return t;
    if (siffer(t.back()))
        t += bokstav;
    const QString tall = t.left(t.size() - 1);
    if (baresiffer(tall))
        t = tall.rightJustified(antallSiffer, QLatin1Char('0')) + t.back();
    return t;
}

void sorter(QStringList &liste)
{
    std::sort(liste.begin(), liste.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// The place table names its places in English, and has no language column: a Norwegian
// interface shows the Norwegian of the language row whose English is the name, where there is one.
QHash<QString, QString> norskeStedsnavn()
{
    QHash<QString, QString> navn;
    if (Spraak != QLatin1String("NOR") || !cnLanguages.isOpen())
        return navn;
    try {
        for (db::Recordset rs(cnLanguages, QStringLiteral("Select Norwegian, English from Langu")); !rs.eof();
             rs.MoveNext())
            navn.insert(rs.text(QStringLiteral("English")), rs.text(QStringLiteral("Norwegian")).trimmed());
    } catch (const db::DbError &) {
        // A failure halfway would leave some names in Norwegian and others in English, so the rows
        // already read are dropped and the names of the place table are used.
        navn.clear();
    }
    return navn;
}

// The filter sees the bare code, and a name without a Norwegian row is listed as the place table
// has it.
QStringList plassoppforinger(const std::function<bool(const QString &kode)> &velg)
{
    const QHash<QString, QString> norsk = norskeStedsnavn();
    QStringList ut;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select CodePlace, Place from place")); !rs.eof();
         rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("CodePlace"));
        if (velg(kode)) {
            const QString navn = rs.text(QStringLiteral("Place"));
            ut << norsk.value(navn, navn) + QStringLiteral(" [") + kode + QLatin1Char(']');
        }
    }
    return ut;
}

// The metres of a box; 0 when it holds no number.
double metre(const QString &tekst) { return tekst.trimmed().toDouble(); }

QString heleMeter(const QString &talltekst)
{
    // Cuts the decimals instead of rounding: " 6651832.7352" becomes "6651832".
    const QString t = talltekst.trimmed();
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    return punkt < 0 ? t : t.left(punkt);
}

// Decimal degrees as a box text: degrees, minutes and seconds made positive, with at least
// `antall` digits.
QString gms(QString desimal, int antall)
{
    // A whole number comes without a point, which DesimalTilGMS needs to find the minutes.
    desimal = desimal.trimmed();
    if (!desimal.contains(QLatin1Char('.')) && !desimal.contains(QLatin1Char(',')))
        desimal += QStringLiteral(".0");
    QString tall = DesimalTilGMS(desimal);
    // The hemisphere letter, added by the caller, replaces the sign. For "9.5" the digits are
    // 93000, padded to "093000" as a latitude and "0093000" as a longitude.
    if (tall.startsWith(QLatin1Char('-')))
        tall.remove(0, 1);
    return tall.rightJustified(antall, QLatin1Char('0'));
}

}  // namespace

QString UtfyltBreddegrad(const QString &tekst) { return utfylt(tekst, 5, QLatin1Char('N'), 6); }

QString UtfyltLengdegrad(const QString &tekst) { return utfylt(tekst, 6, QLatin1Char('E'), 7); }

QString UtfyltRutesiffer(const QString &tekst)
{
    // Zeros go on the right, because the digits of a grid reference count from the tens of
    // kilometres down: "557" stands for 55700 metres, not 557. An empty box stays empty.
    return tekst.isEmpty() ? tekst : tekst.leftJustified(5, QLatin1Char('0'));
}

QString BreddeFraKoordinater(const QString &koordinater)
{
    // In "+603311+0102704" the signs stand at 0 and 7, so this gives "603311N" and
    // LengdeFraKoordinater gives "0102704E". An empty text gives the letter alone.
    return koordinater.mid(1, 6) + (koordinater.startsWith(QLatin1Char('-')) ? QLatin1Char('S') : QLatin1Char('N'));
}

QString LengdeFraKoordinater(const QString &koordinater)
{
    return koordinater.mid(8, 7) + (koordinater.mid(7, 1) == QLatin1String("-") ? QLatin1Char('W') : QLatin1Char('E'));
}

QStringList Noyaktighetsliste(const QString &sprak)
{
    QStringList ut;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select * from AoCo where AoCoLang = ?"), {sprak}); !rs.eof();
         rs.MoveNext())
        ut << rs.text(QStringLiteral("AoCoCode")) + QStringLiteral(" = ") + rs.text(QStringLiteral("AoCoText"));
    return ut;
}

QStringList Landliste()
{
    QStringList ut = plassoppforinger([](const QString &kode) {
        // The third and fourth characters mark a country, as in "NO--". Codes starting with a
        // digit belong to the municipalities that Kommuneliste picks, and must not slip in when
        // they end in 00.
        const QString del = kode.mid(2, 2);
        return !kode.isEmpty() && !siffer(kode.at(0)) && (del == QLatin1String("--") || del == QLatin1String("00"));
    });
    sorter(ut);
    return ut;
}

QStringList Regionliste(const QString &landkode)
{
    const QString land = landkode.left(2);
    QStringList ut{QStringLiteral("--")};
    ut << plassoppforinger([&](const QString &kode) {
        const QString slutt = kode.right(2);
        return kode.left(2) == land && slutt != QLatin1String("00") && slutt != QLatin1String("--");
    });
    // Texel has a code of its own that ends in 00.
    if (landkode.startsWith(QLatin1String("NL")))
        ut << QStringLiteral("Texel [NL00]");
    sorter(ut);
    return ut;
}

QStringList Kommuneliste(const QString &regionkode)
{
    QStringList ut{QStringLiteral("--")};
    if (regionkode.startsWith(QLatin1String("NO"))) {
        // The last two characters of the region code are the first two of its municipalities'
        // codes: "NO03" selects "0301". The argument must be the bare code, since a whole list
        // entry ends in a bracket.
        const QString fylke = regionkode.right(2);
        ut << plassoppforinger([&](const QString &kode) { return kode.left(2) == fylke; });
    }
    sorter(ut);
    return ut;
}

QString Standardland(const QStringList &landliste)
{
    QString prefiks;
    if (Ordning == QLatin1String("ZAN"))
        prefiks = QStringLiteral("NO");
    else if (Ordning == QLatin1String("ZUK") || Ordning == QLatin1String("ZEK"))
        prefiks = settings::text(QLatin1String(settings::Stedprefiks));
    if (prefiks.isEmpty())
        return {};
    for (const QString &land : landliste)
        if (KodeFraListetekst(land).left(2) == prefiks)
            return land;
    return {};
}

QString ValgtStedkode(const Lokalitetsfelt &f)
{
    // The narrowest area comes first: the region counts only when the municipality entry yields no
    // code, and the country only when neither does.
    for (const QString *oppforing : {&f.kommune, &f.region, &f.land}) {
        const QString kode = KodeFraListetekst(*oppforing);
        if (!kode.isEmpty())
            return kode;
    }
    return {};
}

Lokalitet LokalitetFraFelt(const Lokalitetsfelt &f)
{
    return {0, f.navn.trimmed(), LagEURINGKoordinater(f.bredde, f.lengde), KodeFraListetekst(f.noyaktighet),
            ValgtStedkode(f)};
}

Lokalitetsmelding SjekkLokalitet(const Lokalitetsfelt &f, int fraSteg)
{
    if (fraSteg <= 1 && f.navn.trimmed().isEmpty())
        return melding(1, T(QStringLiteral("Du må angi et lokalitetsnavn")), vbInformation);
    if (fraSteg <= 2 && (f.bredde.trimmed().isEmpty() || f.lengde.trimmed().isEmpty()))
        return melding(2, T(QStringLiteral("Du må angi lengde- og breddegrad")), vbExclamation);
    if (fraSteg <= 3 && (!ErGyldigLengdegrad(f.lengde) || !ErGyldigBreddegrad(f.bredde)))
        return melding(3, formatFeil(), vbExclamation);
    if (const Lokalitetsmelding m = sjekkGrenser(f.bredde, f.lengde, fraSteg))
        return m;
    if (fraSteg <= 8 && f.noyaktighet.trimmed().isEmpty())
        return melding(8, T(QStringLiteral("Du må angi nøyaktighet.")), vbExclamation);
    if (fraSteg <= 9 && KodeFraListetekst(f.noyaktighet) == QLatin1String("0") &&
        FullBreddegrad(f.bredde).mid(4, 2) == QLatin1String("00") &&
        FullLengdegrad(f.lengde).mid(5, 2) == QLatin1String("00"))
        return melding(9,
                       T(QStringLiteral("Du har angitt sekunder som '00' for lengde- og breddegrad. Samtidig har du "
                                        "angitt beste stedsnøyaktighet. Hvis du bare har registrert grader og "
                                        "minutter skal du velge '1' som nøyaktighet. Vil du likevel lagre det som det "
                                        "står?")),
                       vbQuestion | vbYesNo);
    // The chosen country decides the test: Norway is held against the municipality's box, other
    // places against a radius round a centre. A fraSteg of 11 gets past both.
    if (fraSteg <= 10)
        return KodeFraListetekst(f.land) == QLatin1String("NO--") ? sjekkKommune(f) : sjekkAvstand(f);
    return {};
}

QString LagreLokalitet(const Lokalitetsfelt &f, bool ny, int id, const Lokalitetssvar &svar)
{
    // Each yes moves the start one step past the question, so the loop ends: a yes at step 9
    // resumes at 10, and a yes at step 10 resumes at 11, where no check is left and the saving
    // begins.
    for (int steg = 1;;) {
        const Lokalitetsmelding m = SjekkLokalitet(f, steg);
        if (!m)
            break;
        // The callback stands first in the condition so that it also receives a message that is no
        // question; a yes to such a message still stops the saving.
        if (svar(m) != msg::vbYes || !m.sporsmal())
            return {};
        steg = m.steg + 1;
    }
    Lokalitet l = LokalitetFraFelt(f);
    // Used by the update only; the insert does not write the key.
    l.id = id;
    if (ny) {
        LeggTilLokalitet(l);
    } else if (!OppdaterLokalitet(l)) {
        // Saying nothing here would hand back a line the register does not hold.
        svar({T(QStringLiteral("Lokaliteten finnes ikke lenger i lokalitetstabellen. Ingenting er lagret.")),
              vbExclamation});
        return {};
    }
    return Lokalitetslinje(l);
}

Lokalitetsmelding SjekkTipsposisjon(const QString &bredde, const QString &lengde)
{
    if (bredde.trimmed().isEmpty() || lengde.trimmed().isEmpty())
        return melding(1, T(QStringLiteral("Ulovlige koordianter.")), vbInformation);
    if (!ErGyldigLengdegrad(lengde) || !ErGyldigBreddegrad(bredde))
        return melding(2, formatFeil(), vbExclamation);
    return sjekkGrenser(bredde, lengde, 1);
}

Lokalitetsmelding KonverterTilUTM(const QString &bredde, const QString &lengde, UTMFelt &utm)
{
    if (!ErGyldigLengdegrad(lengde) || !ErGyldigBreddegrad(bredde))
        return melding(1, T(QStringLiteral("Feil i formatet.")), vbInformation);
    const QString b = bredde.trimmed(), l = lengde.trimmed();
    if (siffertall(b.mid(2, 2)) > 60 || siffertall(b.mid(4, 2)) > 60)
        return melding(2, T(QStringLiteral("Grader og minutter kan ikke ha en verdi over 60")), vbExclamation);
    // An odd number of digits means three for the degrees: "0102704E" has its minutes at 3,
    // "102704E" at 2. Where there are no seconds the last slice begins at the letter and reads as
    // 0.
    const int gradsiffer = l.size() == 8 || l.size() == 6 ? 3 : 2;
    if (siffertall(l.mid(gradsiffer, 2)) > 60 || siffertall(l.mid(gradsiffer + 2, 2)) > 60)
        return melding(3, T(QStringLiteral("Grader og minutter kan ikke ha en verdi over 60.")), vbExclamation);

    const QString k = LagEURINGKoordinater(b, l);
    const double breddegrad = EuringKoordinatTilDesimal(k.mid(0, 7));
    const double lengdegrad = EuringKoordinatTilDesimal(k.mid(7, 8));
    // The zone of the exact longitude, the one LatLongTilUTM projects on.
    const int sone = UTMSone(static_cast<int16_t>(SentralMeridianForLengde(lengdegrad).toInt())).toInt();
    // For a longitude of 10.45 the central meridian is 9 and the zone 32, giving "32N" in the
    // north. The letter here is the hemisphere; the one in ruteSone is the latitude band of the
    // grid.
    utm.sone = QStringLiteral("%1").arg(sone, 2, 10, QLatin1Char('0')) +
               (k.startsWith(QLatin1Char('+')) ? QLatin1Char('N') : QLatin1Char('S'));
    const QStringList meter = LatLongTilUTM(breddegrad, lengdegrad, QStringLiteral("W"));
    utm.ost = heleMeter(meter.value(1));
    utm.nord = heleMeter(meter.value(0));
    const QString rute = LatLongTilUTMRute(breddegrad, lengdegrad, QStringLiteral("W"));
    // Cut as 3 + 2 + 5 + 5 characters: "32V", "NM", "55776" and "51832". Outside the grid the
    // reference is empty, which empties these four boxes.
    utm.ruteSone = rute.mid(0, 3);
    utm.ruteBokstaver = rute.mid(3, 2);
    utm.ruteOst = rute.mid(5, 5);
    utm.ruteNord = rute.mid(10, 5);
    return {};
}

Lokalitetsmelding KonverterFraUTM(const QString &sone, const QString &ost, const QString &nord, QString &bredde,
                                  QString &lengde)
{
    if (nord.size() < 7 || ost.size() != 6 || sone.size() != 3 || siffer(sone.at(2)))
        return melding(1, QStringLiteral("Feil i UTM_meter formatet."), vbInformation);  // shown untranslated
    const int sonenummer = siffertall(sone.left(2));
    const QChar halvkule = sone.at(2);
    // A southern northing counts down from 10000000 at the equator, while UTMTilLatLong wants the
    // distance from it: 6250000 becomes 3750000.
    const double nordverdi = halvkule == QLatin1Char('S') ? 10000000 - metre(nord) : metre(nord);
    // Zone 30 gives -3 and zone 31 gives 3, never 0, so the sign can pick E or W below, where gms
    // has dropped the sign of the longitude.
    const int meridian = SentralMeridian(static_cast<int16_t>(sonenummer)).toInt();
    const QStringList grader =
        UTMTilLatLong(static_cast<int16_t>(meridian), nordverdi, metre(ost), QStringLiteral("W"));
    // Zones 1 to 30 lie west of Greenwich; a hemisphere letter other than N counts as south here.
    lengde = gms(grader.value(1), 7) + (meridian <= 0 ? QLatin1Char('W') : QLatin1Char('E'));
    bredde = gms(grader.value(0), 6) + (halvkule == QLatin1Char('N') ? QLatin1Char('N') : QLatin1Char('S'));
    return {};
}

Lokalitetsmelding KonverterFraRute(UTMFelt &utm, QString &bredde, QString &lengde)
{
    const QString bokstaver = utm.ruteBokstaver.trimmed();
    bool tall = false;
    bokstaver.toDouble(&tall);
    const Lokalitetsmelding feil = melding(1, T(QStringLiteral("Feil i UTM_koordinat format.")), vbInformation);
    if (utm.ruteSone.trimmed().size() != 3 || bokstaver.size() != 2 || tall || utm.ruteOst.size() <= 3 ||
        utm.ruteNord.size() <= 3)
        return feil;
    const QStringList meter =
        UTMRuteTilMeter(utm.ruteSone + utm.ruteBokstaver + utm.ruteOst + utm.ruteNord, QStringLiteral("W"));
    // A reference outside the grid's tables leaves the boxes as they were.
    if (meter.size() < 2)
        return feil;
    utm.ost = meter.at(0).trimmed();
    utm.nord = meter.at(1).trimmed();
    // Zone and hemisphere come from utm.sone, not from the reference, so that box must already be
    // filled and name the same zone, as "32N" does beside "32V". The two metre boxes hold the new
    // values even when this call refuses.
    return KonverterFraUTM(utm.sone, utm.ost, utm.nord, bredde, lengde);
}

}  // namespace tj
