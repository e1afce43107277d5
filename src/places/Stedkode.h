#pragma once
// Place codes (EURING country and region, or a Norwegian municipality number), latitude and
// longitude texts, the 15-character EURING position and compass points.
#include <QString>
#include <QStringList>
#include <functional>

namespace tj {

// Names from the table place of cnBasisdata; "" when there is none or the database fails. A code that begins with a
// digit is a Norwegian municipality number: its country is read as "NO--" and its region as
// "NO" and its first two digits. `omskrevet` receives the code as it was read, for the callers
// that go on with it.
QString LandFraStedkode(const QString &kode, QString *omskrevet = nullptr);
QString FylkeFraStedkode(const QString &kode, QString *omskrevet = nullptr);
// The region's code of a place code: a municipality number's is the edition's prefix
// (settings::Stedprefiks, "NO") and its first two digits; any other code is its own ("2701"
// gives "NO27", "SE--" stays).
QString Fylkeskode(const QString &kode);
// Only a municipality number has a municipality.
QString KommuneFraStedkode(const QString &kode);

// " [" + the code of the country, region or municipality row found + "]"; "" when none is found.
QString LandkodeFraStedkode(const QString &kode);
QString FylkeskodeFraStedkode(const QString &kode);
QString KommunekodeFraStedkode(const QString &kode);

// The same for the place code at the end (last four characters) of a locality line.
QString LandFraListetekst(const QString &linje);
QString LandkodeFraListetekst(const QString &linje);
QString FylkeFraListetekst(const QString &linje);
QString FylkeskodeFraListetekst(const QString &linje);
QString KommuneFraListetekst(const QString &linje);
QString KommunekodeFraListetekst(const QString &linje);

// DDMM or DDMMSS and "N"/"S"; DDMM, DDMMSS or DDDMMSS and "E"/"W"/"Ø"/"V" (any case). No range test.
bool ErGyldigBreddegrad(const QString &breddegrad);
bool ErGyldigLengdegrad(const QString &lengdegrad);
// The 15-character position from two texts of the forms above: 693000N, 0192345E give +693000+0192345.
QString LagEURINGKoordinater(const QString &breddegrad, const QString &lengdegrad);
// 69°30'00''N, 019°23'45''E; coarsened 69°3-'--'N, 019°2-'--'E.
QString FormaterKoordinater(const QString &koordinater, bool grov);

// "Mulig kommune(r) kan være: " and a line feed, then "name (code) " and a line feed for every
// municipality whose box holds the position.
QString MuligeKommuner(const QString &breddegrad, const QString &lengdegrad);

// The full forms DDMMSS + letter and DDDMMSS + letter, whose character positions the position
// readers use; a shorter form (no seconds, two-digit degrees) is filled out first.
QString FullBreddegrad(const QString &breddegrad);
QString FullLengdegrad(const QString &lengdegrad);

// Where a position lies against a municipality's box (place.ExtendedPlace), bounds included.
enum class Boksavvik { Innenfor, Bredde, Lengde };
Boksavvik IKommuneboksen(const QString &boks, const QString &breddegrad, const QString &lengdegrad);

// Great-circle distance in km between two positions given as degrees.minutes values
// (latitude 1, longitude 1, latitude 2, longitude 2).
using AvstandFunksjon = std::function<double(double, double, double, double)>;
double StorsirkelKm(double ala, double alo, double bla, double blo);
// The distance in whole km (halves to even) from a position to a centre of provins.Mittpunkt
// (DDMM, "N", DDDMM, "E").
double KmTilSenter(const QString &breddegrad, const QString &lengdegrad, const QString &mittpunkt,
                   const AvstandFunksjon &avstand = StorsirkelKm);
// The candidate places of a position, as "country, region, municipality [code]" lines in the
// order to offer them: the municipalities whose box holds it (north and east only), then the
// regions whose centre lies within their radius (great-circle distance, Avstand_Ortho).
QStringList ForeslåStedkodeLinjer(const QString &breddegrad, const QString &lengdegrad);
// The same with the distance given, for callers and tests that fix it.
QStringList ForeslåStedkodeLinjer(const QString &breddegrad, const QString &lengdegrad, const AvstandFunksjon &avstand);

// Whether the register (localities) has the locality of a TBL line: the same name without
// trailing blanks, the same coordinates, accuracy and place code (the last two without blanks
// around them: the import stores the place code so).
bool FinnesLokalitet(const QString &tblLinje);

// The compass point (NN, NØ, ØØ ... ; NE, EE ... for "ENG") of a direction 0-360; "" outside.
QString RetningSomTekst(int grader, const QString &sprak);

}  // namespace tj
