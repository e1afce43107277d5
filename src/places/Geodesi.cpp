/*
 * Computes distances and bearings between positions on a sphere and converts between
 * latitude/longitude, UTM metres, grid references and coordinate texts. Degrees with minutes pass
 * through Desimal to become decimal degrees, and fellesStart then prepares the angles that the
 * great-circle and rhumb-line formulas share. The AvstaRet functions join distance and bearing
 * into one eight-character text; they depend on the distance step converting their arguments in
 * place before the bearing is taken. The UTM half uses an ellipsoid instead of the sphere, with
 * ProjiserUTM as the forward projection behind both grid-reference functions.
 */
#include "places/Geodesi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tj {

namespace {

// Stored distances and directions were made with this value; keep it.
constexpr double kPi = 3.1415926;
// Kilometres. An arc in radians times this is the distance, so the unit of the distance texts
// follows from it.
constexpr double kJordradius = 6368.0;

// Exact halves go to the even neighbour, other values to the nearest: 2.5 gives 2 * round(1.25) =
// 2, and 3.5 gives 2 * round(1.75) = 4.
double rundHalvTilPar(double x)
{
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// A number rounded to `siffer` significant digits in plain decimal form: a leading blank unless
// negative, a point, no zero before the point, no trailing zeros.
QString talltekst(double v, int siffer)
{
    // NaN and the infinities have no decimal exponent to work with; neither has 0, which is
    // answered next, before log10.
    if (!std::isfinite(v))
        return QString::number(v);
    if (v == 0)
        return QStringLiteral(" 0");
    const int eksponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    // Decimals needed to reach `siffer` digits. For 0.05 and 7 digits the exponent is -2, giving 8
    // decimals: "0.05000000" is trimmed to "0.05" and returned as " .05".
    int desimaler = siffer - 1 - eksponent;
    // More digits before the point than wanted: 123456789 with 7 digits gives f = 100 and becomes
    // 123456800.
    if (desimaler < 0) {
        const double f = std::pow(10.0, -desimaler);
        v = std::round(v / f) * f;
        desimaler = 0;
    }
    QString s = QString::number(v, 'f', std::min(desimaler, 340));
    // Zeros are trimmed after a point alone; without this test 100 would shrink to 1.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    const bool negativ = s.startsWith(QLatin1Char('-'));
    if (negativ)
        s.remove(0, 1);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    if (s == QLatin1String("0"))
        return QStringLiteral(" 0");
    return (negativ ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

// The number at the start of a text: blanks, a sign, digits, a point and more digits.
double tallFraStart(const QString &t)
{
    int i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    const int start = i;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    bool siffer = false;
    // isDigit() also accepts digits of other scripts, hence the limit to ASCII.
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
        ++i;
        siffer = true;
    }
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
            ++i;
            siffer = true;
        }
    }
    // A lone sign or point is no number and gives 0, as does a text that starts with something
    // else.
    if (!siffer)
        return 0;
    QString tall = t.mid(start, i - start);
    if (tall.startsWith(QLatin1Char('+')))
        tall.remove(0, 1);
    if (tall.startsWith(QLatin1Char('.')) || tall.startsWith(QLatin1String("-.")))
        tall.insert(tall.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    return tall.toDouble();
}

// ---- Degrees.minutes read as their text of 15 significant digits shows them, without the text ----

// 10^k and 5^k for k = 0..17.
constexpr auto potenser(std::uint64_t grunntall)
{
    // Eighteen entries reach 10^17, the largest power skalertAvrundet and Desimal ask for. The one
    // further multiplication at the end of the loop, 10^18, still fits in 64 bits.
    std::array<std::uint64_t, 18> t{};
    std::uint64_t p = 1;
    for (auto &v : t) {
        v = p;
        p *= grunntall;
    }
    return t;
}
constexpr auto kTi = potenser(10);
constexpr auto kFem = potenser(5);

// 10^k for k = -3..14 as doubles.
constexpr double kTierpotens[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1,  1e2,  1e3,  1e4,  1e5,
                                  1e6,  1e7,  1e8,  1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// floor(log10(x)) for 0.0099 <= x < 1e14, as the text writer computes it: near a power of ten
// log10 itself decides, since it rounds to the power for values just below it.
int tierEksponent(double x)
{
    // Index e + 3 holds 10^e, so the loop stops with 10^e <= x < 10^(e+1). The bound x < 1e14 is
    // what keeps the index inside the table.
    int e = -3;
    while (x >= kTierpotens[e + 4])
        ++e;
    if (x < kTierpotens[e + 3] * (1 + 1e-12) || x > kTierpotens[e + 4] * (1 - 1e-12))
        e = static_cast<int>(std::floor(std::log10(x)));
    return e;
}

// x * 10^d rounded to a whole number from the exact binary value, halves up as the number text
// rounds them; for normal positive x and 1 <= d <= 17 with x * 10^d below 2^52.
std::uint64_t skalertAvrundet(double x, int d)
{
    // x is normal and positive, so the sign bit is 0 and the top bits are the exponent alone. The
    // mantissa gets back its implicit leading one; 1075 is the exponent bias 1023 plus the 52
    // fraction bits.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t mantisse = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int toerEksponent = static_cast<int>(bits >> 52) - 1075;
    // x * 10^d = mantisse * 5^d * 2^(toerEksponent + d), and the last exponent is negative here.
    const unsigned __int128 produkt = static_cast<unsigned __int128>(mantisse) * kFem[d];
    // Multiplying by 5^d and shifting by d less is the same as multiplying by 10^d, without
    // rounding in between. The product stays below 2^93, well inside 128 bits.
    const int skift = -(toerEksponent + d);
    auto n = static_cast<std::uint64_t>(produkt >> skift);
    const unsigned __int128 rest = produkt & ((static_cast<unsigned __int128>(1) << skift) - 1);
    // The bits shifted out are compared with one half: a remainder of exactly a half rounds up.
    if (rest >= (static_cast<unsigned __int128>(1) << (skift - 1)))
        ++n;
    return n;
}

bool bareSiffer(const QString &t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// What the four distance and direction operations share.
struct Start {
    // When set, fellesStart returns early and the radians below stay 0, so callers must test this
    // first.
    bool like = false;          // identical positions
    double dLat = 0, dLon = 0;  // dLon folded into -180..180
    // Radians. dLonR is the size of the longitude difference without its sign; east or west must
    // be read from dLon.
    double lat1 = 0, lat2 = 0, dLatR = 0, dLonR = 0;
};

Start fellesStart(double ALA, double ALO, double BLA, double BLO)
{
    Start s;
    s.dLat = BLA - ALA;
    s.dLon = BLO - ALO;
    // Takes the short way round: from 170 to -170 the difference is -340, which becomes 20,
    // meaning 20 degrees east.
    if (std::fabs(s.dLon) > 180)
        s.dLon += s.dLon > 0 ? -360 : 360;
    // Also after the fold: 180 east and 180 west are one meridian.
    if (s.dLat == 0 && s.dLon == 0) {
        s.like = true;
        return s;
    }
    s.lat1 = ARCWI(ALA);
    s.lat2 = ARCWI(BLA);
    s.dLatR = ARCWI(s.dLat);
    s.dLonR = ARCWI(std::fabs(s.dLon));
    return s;
}

// Mercator ordinate.
double psi(double breddegrad) { return std::log(std::tan(ARCWI(breddegrad / 2 + 45))); }

// Decimal degrees on the globe; the formulas give NaN or nonsense beyond.
bool påKloden(double breddegrad, double lengdegrad)
{
    return std::fabs(breddegrad) <= 90 && std::fabs(lengdegrad) <= 180;  // false for NaN too
}

// 0 is kept for identical positions: a bearing that rounds to 0 is due north, 360.
int16_t retning(double grader)
{
    if (!std::isfinite(grader))
        return 0;
    // Rounded before the test, so 0.3 becomes 0 and then 360, the same as 359.7 does.
    const double r = rundHalvTilPar(grader);
    return static_cast<int16_t>(r == 0 ? 360 : r);
}

// The same layout as a computed result, five characters for the distance and three for the
// direction, so callers can cut it blindly.
const QString kIngenAvstand = QStringLiteral("    0  0");

QString avstandOgRetning(double avstand, int16_t vinkel)
{
    // Written as a negation so that NaN ends here too. From 99999.5 the rounding would give
    // 100000, one digit more than the field holds.
    if (!(avstand >= 0 && avstand < 99999.5))
        return kIngenAvstand;
    // Digits written in place: number texts and their padding took a third of a call.
    int km = static_cast<int>(rundHalvTilPar(avstand));
    int v = vinkel;
    // Three characters are set aside for the angle; retning and the fixed bearings keep it within
    // 0 to 360.
    Q_ASSERT(v >= 0 && v <= 360);
    QString t(8, QLatin1Char(' '));
    QChar *c = t.data();
    // Fills from the right and writes at least one digit, so 0 is shown as "0". With 523 km and 45
    // degrees the text becomes "  523 45".
    for (int i = 4; i == 4 || km > 0; --i, km /= 10)
        c[i] = QLatin1Char(static_cast<char>('0' + km % 10));
    for (int i = 7; i == 7 || v > 0; --i, v /= 10)
        c[i] = QLatin1Char(static_cast<char>('0' + v % 10));
    return t;
}

// ---- Ellipsoid and transverse Mercator ----

constexpr double kRho = 57.2957795130823;
// Scale of UTM on the central meridian. The forward and inverse projections must use the same
// value to undo each other.
constexpr double kK0 = 0.9996;
// Radians per second of arc; the series below count angles in seconds.
constexpr double kS1 = 4.84813681E-06;

// Semi-axes a and b in metres, with the squared eccentricities: e2 is relative to a, ep2 relative
// to b.
struct Ellipsoide {
    double a, b, e2, ep2;
};

// "E" in either letter case picks the first set of axes; another text, an empty one included, gets
// the second.
Ellipsoide ellipsoide(const QString &datum)
{
    Ellipsoide e{};
    if (datum.toUpper() == QLatin1String("E")) {
        e.a = 6378388;
        e.b = 6356911.946;
    } else {
        e.a = 6378137;
        e.b = 6356752.314;
    }
    e.e2 = (e.a * e.a - e.b * e.b) / (e.a * e.a);
    e.ep2 = (e.a * e.a - e.b * e.b) / (e.b * e.b);
    return e;
}

// Length of the meridian from the equator to latitude phi (radians).
double meridianbue(const Ellipsoide &el, double phi)
{
    const double e2 = el.e2, e4 = e2 * e2, e6 = e4 * e2, e8 = e6 * e2, e10 = e8 * e2;
    const double A =
        1 + 3.0 / 4 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6 + 11025.0 / 16384 * e8 + 43659.0 / 65536 * e10;
    const double B = 3.0 / 4 * e2 + 15.0 / 16 * e4 + 525.0 / 512 * e6 + 2205.0 / 2048 * e8 + 72765.0 / 65536 * e10;
    const double C = 15.0 / 64 * e4 + 105.0 / 256 * e6 + 2205.0 / 4096 * e8 + 10395.0 / 16384 * e10;
    const double D = 35.0 / 512 * e6 + 315.0 / 2048 * e8 + 31185.0 / 131072 * e10;
    const double E = 315.0 / 16384 * e8 + 3465.0 / 65536 * e10;
    const double F = 693.0 / 131072 * e10;
    return el.a * (1 - e2) *
           (A * phi - B / 2 * std::sin(2 * phi) + C / 4 * std::sin(4 * phi) - D / 6 * std::sin(6 * phi) +
            E / 8 * std::sin(8 * phi) - F / 10 * std::sin(10 * phi));
}

const QString kBreddebånd = QStringLiteral("CDEFGHJKLMNPQRSTUVWXX");
// Twenty row letters, then the first six again, so the shift of five in even zones can be indexed
// without wrapping: the highest index used is 24.
const QString kRadbokstaver = QStringLiteral("ABCDEFGHJKLMNPQRSTUVABCDEF");

// Eight column letters, west to east, in a set that repeats every third zone. Zone 32 leaves 2 and
// gets "JKLMNPQR".
QString kolonnebokstaver(int sone)
{
    switch (sone % 3) {
    case 0: return QStringLiteral("STUVWXYZ");
    case 1: return QStringLiteral("ABCDEFGH");
    default: return QStringLiteral("JKLMNPQR");
    }
}

}  // namespace

// ---- Distance and direction ----

double ARCWI(double VERDI) { return VERDI * kPi / 180; }

double Acos(double Midl)
{
    // Beyond +-1 only by rounding: the nearest valid angle (antipodes give half a turn).
    if (Midl >= 1)
        return 0;
    if (Midl <= -1)
        return 4 * std::atan(1.0);
    // Arc cosine by way of the arc tangent, with 2 * atan(1) as a quarter turn. The tests above
    // keep the root from becoming 0 or the root of a negative number.
    return std::atan(-Midl / std::sqrt(1 - Midl * Midl)) + 2 * std::atan(1.0);
}

// The ends are answered directly, which also catches values pushed past 1 by rounding; the root
// below would be 0 or NaN there.
double Asin(double x)
{
    if (x <= -1)
        return -kPi / 2;
    if (x >= 1)
        return kPi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

// Turns degrees.minutes into decimal degrees: 59.54, read as 59 degrees 54 minutes, gives 59.9.
// The value is not changed when it is whole. Applying this twice is wrong, since 59.9 would be
// read as 59 degrees 90 minutes and give 60.5.
double Desimal(double Koordinat)
{
    const double x = std::fabs(Koordinat);
    // Written without a point: 0, from 1e14 up, NaN and the infinities.
    if (!(x > 0 && x < 1e14))
        return Koordinat;
    double grader = 0;
    int minutter = 0;
    // Below that even the rounding in the 15th digit leaves 0 degrees 00 minutes.
    if (x >= 0.0099) {
        // Fifteen significant digits less those before the point. 59.54 has exponent 1 and so 13
        // decimals; the scaled number is 595400000000000.
        const int desimaler = 14 - tierEksponent(x);
        // Happens when log10 rounds a value just below 1e14 up to 14: no decimals are left, so
        // there are no minutes.
        if (desimaler <= 0)
            return Koordinat;
        const std::uint64_t n = skalertAvrundet(x, desimaler);
        // For 59.54 the remainder is 5400000000000. Dividing by 10^11 leaves its first two digits,
        // 54, as the minutes; later digits are dropped.
        const std::uint64_t etterPunkt = n % kTi[desimaler];
        if (etterPunkt == 0)
            return Koordinat;  // trailing zeros and the point are dropped
        grader = static_cast<double>(n / kTi[desimaler]);
        // 59.5 is 59.50
        minutter =
            desimaler == 1 ? static_cast<int>(etterPunkt) * 10 : static_cast<int>(etterPunkt / kTi[desimaler - 2]);
    }
    // Whole-number division cuts off: 20 minutes give 33 hundredths, not 33.3. Minutes above 59
    // run over into the degrees on the next line: 59.75 becomes 59 + 1.25 = 60.25.
    const int hundredeler = minutter * 100 / 60;
    const double v = (grader * 100 + hundredeler) / 100.0;
    // The sign is put back last because the work was done on the size; -0.30 gives -0.5 although
    // its degrees are 0.
    return Koordinat < 0 ? -v : v;
}

// Great-circle distance in kilometres. The arguments come in as degrees.minutes and go out as
// decimal degrees; AvstaRet_Ortho relies on that, and a second call with the same variables would
// convert them again.
double Avstand_Ortho(double &ALA, double &ALO, double &BLA, double &BLO)
{
    ALA = Desimal(ALA);
    ALO = Desimal(ALO);
    BLA = Desimal(BLA);
    BLO = Desimal(BLO);
    const Start s = fellesStart(ALA, ALO, BLA, BLO);
    if (s.like)
        return 0;
    // On one meridian the arc is the latitude difference itself, which avoids the arc cosine near
    // 1, where small distances lose digits.
    if (s.dLon == 0)
        return std::fabs(s.dLatR) * kJordradius;
    // Cosine of the angle between the two positions by the spherical law of cosines; rounding can
    // carry it just past 1, which Acos absorbs.
    const double x = std::cos(s.lat2) * std::cos(s.lat1) * std::cos(s.dLonR) + std::sin(s.lat2) * std::sin(s.lat1);
    return Acos(x) * kJordradius;
}

// Distance along a line of constant course, with the same in-place conversion of the arguments as
// Avstand_Ortho.
double Avstand_Loxo(double &ALA, double &ALO, double &BLA, double &BLO)
{
    ALA = Desimal(ALA);
    ALO = Desimal(ALO);
    BLA = Desimal(BLA);
    BLO = Desimal(BLO);
    const Start s = fellesStart(ALA, ALO, BLA, BLO);
    if (s.like)
        return 0;
    if (s.dLon == 0)
        return std::fabs(s.dLatR) * kJordradius;
    // Along a parallel the general formula would divide by a Mercator difference of 0, so the arc
    // is the longitude difference shrunk by the cosine of the latitude.
    if (s.dLat == 0)
        return std::fabs(std::cos(s.lat1) * s.dLonR) * kJordradius;
    // The angle between course and meridian, from the longitude difference and the difference in
    // Mercator ordinates. The latitude difference divided by its cosine is the length of the line;
    // signs do not matter because the size is taken.
    const double kurs = std::atan(s.dLonR / (psi(BLA) - psi(ALA)));
    return std::fabs(s.dLatR / std::cos(kurs)) * kJordradius;
}

// Takes decimal degrees, unlike the distance functions, and converts nothing. 0 means identical
// positions or a position off the globe; due north is 360.
int16_t Vinkel_Ortho(double ALA, double ALO, double BLA, double BLO)
{
    if (!påKloden(ALA, ALO) || !påKloden(BLA, BLO))
        return 0;
    const Start s = fellesStart(ALA, ALO, BLA, BLO);
    if (s.like)
        return 0;
    if (s.dLon == 0)
        return s.lat2 >= s.lat1 ? 360 : 180;
    // Initial bearing of the great circle, 0 to 180 degrees east of north.
    const double y = std::sin(s.dLonR) * std::cos(s.lat2);
    const double x = std::cos(s.lat1) * std::sin(s.lat2) - std::sin(s.lat1) * std::cos(s.lat2) * std::cos(s.dLonR);
    double a = std::atan2(y, x) * 180 / kPi;
    // The angle was found with the longitude difference taken as eastward, so a westward course is
    // its mirror image: 90 becomes 270.
    if (s.dLon < 0)
        a = 360 - a;
    return retning(a);
}

// Constant-course bearing in decimal degrees, with the same meaning of 0 and 360 as in
// Vinkel_Ortho.
int16_t Vinkel_Loxo(double ALA, double ALO, double BLA, double BLO)
{
    if (!påKloden(ALA, ALO) || !påKloden(BLA, BLO))
        return 0;
    const Start s = fellesStart(ALA, ALO, BLA, BLO);
    if (s.like)
        return 0;
    if (s.dLon == 0)
        return s.lat2 >= s.lat1 ? 360 : 180;
    // Due east or west is answered here because the Mercator difference in the next step would be
    // 0.
    if (s.dLat == 0)
        return s.dLon < 0 ? 270 : 90;
    double kurs = std::atan(s.dLonR / (psi(BLA) - psi(ALA)));
    // The arc tangent gives a negative angle for a southward course: -45 degrees plus half a turn
    // is 135, southeast. Westward it is then mirrored to 225.
    if (s.dLat < 0)
        kurs += kPi;
    double a = kurs * 180 / kPi;
    if (s.dLon < 0)
        a = 360 - a;
    return retning(a);
}

bool ErGyldigPosisjon(double breddegrad, double lengdegrad)
{
    // Takes the number form that the AvstaRet functions take, 5954 for 59 degrees 54 minutes, and
    // converts it the same way: 59.54, then 59.9, then the range test.
    return påKloden(Desimal(breddegrad / 100), Desimal(lengdegrad / 100));
}

// The arguments arrive as 5954 for 59 degrees 54 minutes and leave as decimal degrees, 59.9. Pass
// copies if the originals are needed afterwards.
QString AvstaRet_Ortho(double &latitude1, double &longitude1, double &latitude2, double &longitude2)
{
    latitude1 /= 100;
    longitude1 /= 100;
    latitude2 /= 100;
    longitude2 /= 100;
    // Must come first: this call converts the four values to the decimal degrees that the range
    // test and the bearing need.
    const double d = Avstand_Ortho(latitude1, longitude1, latitude2, longitude2);
    if (!påKloden(latitude1, longitude1) || !påKloden(latitude2, longitude2))
        return kIngenAvstand;
    return avstandOgRetning(d, Vinkel_Ortho(latitude1, longitude1, latitude2, longitude2));
}

QString AvstaRet_Loxo(double &latitude1, double &longitude1, double &latitude2, double &longitude2)
{
    latitude1 /= 100;
    longitude1 /= 100;
    latitude2 /= 100;
    longitude2 /= 100;
    // As in AvstaRet_Ortho, the distance has to be taken before the range test and the bearing,
    // because it converts the arguments.
    const double d = Avstand_Loxo(latitude1, longitude1, latitude2, longitude2);
    if (!påKloden(latitude1, longitude1) || !påKloden(latitude2, longitude2))
        return kIngenAvstand;
    return avstandOgRetning(d, Vinkel_Loxo(latitude1, longitude1, latitude2, longitude2));
}

// ---- Latitude/longitude and UTM ----

QString SentralMeridian(int16_t sone) { return QString::number(static_cast<int>(sone) * 6 - 183); }

QString UTMSone(int16_t sentralmeridian)
{
    // A central meridian is 6 * zone - 183, so this quotient lies a sixth below the zone number
    // and rounds up to it: 9 gives 31.83 and zone 32.
    return QString::number(static_cast<int>(rundHalvTilPar((sentralmeridian + 182) / 6.0)));
}

QString SentralMeridianForLengde(double lengde)
{
    int16_t sone = 0;
    // West of Greenwich the eastern edge belongs to the zone, east of it the western edge does:
    // -174 falls in zone 1 and 6 in zone 32.
    if (lengde < 0) {
        for (int i = 1; i <= 30; ++i)
            if (lengde <= -174 + 6 * (i - 1)) {
                sone = static_cast<int16_t>(i);
                break;
            }
    } else if (lengde >= 0) {
        for (int i = 31; i <= 60; ++i)
            if (lengde < 6 + 6 * (i - 31)) {
                sone = static_cast<int16_t>(i);
                break;
            }
    }
    return SentralMeridian(sone);
}

// Forward projection in metres, as a power series in the distance from the given central meridian.
// The caller chooses the meridian, so a position can be projected in a neighbouring zone, as the
// widened zones require.
void ProjiserUTM(double breddegrad, double lengdegrad, int sentralmeridian, const QString &datum, double &nordverdi,
                 double &østverdi)
{
    const Ellipsoide el = ellipsoide(datum);
    const double phi = breddegrad / kRho;
    const double S = meridianbue(el, phi);
    const double sn = std::sin(phi), cs = std::cos(phi), tn = std::tan(phi);
    // Longitude offset in units of 10000 seconds of arc: 3 degrees are 10800 seconds and give
    // 1.08. The powers of ten in the terms below undo this scaling, so they must change together.
    // The sign is dropped here and restored in the easting.
    const double p = std::fabs(lengdegrad - sentralmeridian) * 0.36;
    const double nu = el.a / std::sqrt(1 - el.e2 * sn * sn);
    const double ep2 = el.ep2, ep4 = ep2 * ep2;
    const double t2 = tn * tn, t4 = t2 * t2;
    const double c2 = cs * cs, c3 = c2 * cs, c4 = c2 * c2, c5 = c4 * cs;
    const double s1 = kS1;

    // The T terms carry even powers of p and add up to the northing, starting from the scaled
    // meridian arc; the U terms carry odd powers and give the offset from the central meridian.
    const double T1 = kK0 * S;
    const double T2 = nu * sn * cs * s1 * s1 * kK0 * 1e8 / 2;
    const double T4 = std::pow(s1, 4) * nu * sn * c3 * (5 - t2 + 9 * ep2 * c2 + 4 * ep4 * c4) * kK0 * 1e16 / 24;
    const double T6 = std::pow(p, 6) * std::pow(s1, 6) * nu * sn * c5 *
                      (61 - 58 * t2 + t4 + 270 * ep2 * c2 - 330 * ep2 * sn * sn) * kK0 * 1e24 / 720;
    const double U1 = nu * cs * s1 * kK0 * 1e4;
    const double U3 = std::pow(s1, 3) * nu * c3 * (1 - t2 + ep2 * c2) * kK0 * 1e12 / 6;
    const double U5 = std::pow(p, 5) * std::pow(s1, 5) * nu * c5 *
                      (5 - 18 * t2 + t4 + 14 * ep2 * c2 - 58 * ep2 * sn * sn) * kK0 * 1e20 / 120;

    nordverdi = T1 + T2 * p * p + T4 * std::pow(p, 4) + T6;
    // The false northing of the southern hemisphere, which keeps northings there positive.
    if (breddegrad < 0)
        nordverdi += 10000000;
    const double D = U1 * p + U3 * std::pow(p, 3) + U5;
    // The central meridian has easting 500000, and positions west of it get less. On the meridian
    // D is 0, so either branch gives the same.
    østverdi = lengdegrad > sentralmeridian ? 500000 + D : 500000 - D;
}

QStringList LatLongTilUTM(double breddegrad, double lengdegrad, const QString &datum)
{
    double n = 0, e = 0;
    // Uses the regular six-degree zones; the widened zones are handled in LatLongTilUTMRute. The
    // result is northing first, then easting.
    ProjiserUTM(breddegrad, lengdegrad, SentralMeridianForLengde(lengdegrad).toInt(), datum, n, e);
    return {talltekst(n, 15), talltekst(e, 15)};
}

QStringList UTMTilLatLong(int16_t sentralmeridian, double nordverdi, double østverdi, const QString &datum)
{
    const Ellipsoide el = ellipsoide(datum);
    // Offset from the central meridian in millions of metres, without its sign; the last choice
    // between plus and minus puts the sign back.
    const double q = std::fabs(østverdi - 500000) / 1000000;

    // Footpoint latitude; the fixed step of 111600 m per degree contracts for every finite northing.
    double phi1 = nordverdi / (kRho * 111600);
    // Moves the latitude until its scaled meridian arc matches the northing within a millimetre.
    // The correction is made before the test, so the last one counts, and the negated comparison
    // ends the loop at once on NaN.
    for (int pass = 0; pass < 1000; ++pass) {
        const double M = kK0 * meridianbue(el, phi1);
        phi1 -= (M - nordverdi) / (kRho * 111600);
        if (!(std::fabs(M - nordverdi) > 0.001))
            break;
    }

    const double s = std::sin(phi1), c = std::cos(phi1), t = std::tan(phi1), sec = 1 / c;
    const double nu = el.a / std::sqrt(1 - el.e2 * s * s);
    const double ep2 = el.ep2, ep4 = ep2 * ep2;
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c2 = c * c, c4 = c2 * c2, s2 = s * s;
    const double k0 = kK0, s1 = kS1;

    // The V terms, with even powers of q, give the latitude correction in seconds of arc, and the
    // W terms, with odd powers, the longitude offset. Their powers of ten undo the scaling of q.
    const double V2 = t * (1 + ep2 * c2) * 1e12 / (2 * std::pow(nu, 2) * s1 * std::pow(k0, 2));
    const double V4 = t * (5 + 3 * t2 + 6 * ep2 * c2 - 6 * ep2 * s2 - 3 * ep4 * c4 - 9 * ep4 * c2 * s2) * 1e24 /
                      (24 * std::pow(nu, 4) * s1 * std::pow(k0, 4));
    const double V6 = t * (61 + 90 * t2 + 45 * t4 + 107 * ep2 * c2 - 162 * ep2 * s2 - 45 * ep2 * t2 * s2) * 1e36 /
                      (720 * std::pow(nu, 6) * s1 * std::pow(k0, 6));
    const double W1 = sec * 1e6 / (nu * s1 * k0);
    const double W3 = sec * (1 + 2 * t2 + ep2 * c2) * 1e18 / (6 * std::pow(nu, 3) * s1 * std::pow(k0, 3));
    const double W5 = sec * (5 + 28 * t2 + 24 * t4 + 6 * ep2 * c2 + 8 * ep2 * s2) * 1e30 /
                      (120 * std::pow(nu, 5) * s1 * std::pow(k0, 5));
    const double W7 = t * (17 + 77 * t2 + 105 * t4 + 45 * t6) * 1e42 / (315 * std::pow(nu, 7) * s1 * std::pow(k0, 7));

    const double q2 = q * q;
    // Away from the central meridian the latitude is lower than the footpoint on it, hence the
    // leading minus. Dividing by 3600 turns seconds into degrees.
    const double bredde = phi1 * kRho + (-V2 * q2 + V4 * q2 * q2 - V6 * q2 * q2 * q2) / 3600;
    const double delta = W1 * q - W3 * q2 * q + W5 * q2 * q2 * q - W7 * q2 * q2 * q2 * q;
    const double lengde = østverdi > 500000 ? sentralmeridian + delta / 3600 : sentralmeridian - delta / 3600;
    return {talltekst(bredde, 15), talltekst(lengde, 15)};
}

// ---- Grid references ----

QString LatLongTilUTMRute(double breddegrad, double lengdegrad, const QString &)
{
    if (!std::isfinite(breddegrad) || !std::isfinite(lengdegrad))
        return {};
    // Whole degrees are compared, so 84.9 is accepted and 85 is not; the second X in kBreddebånd
    // covers that stretch.
    if (std::floor(breddegrad) < -80 || std::floor(breddegrad) > 84)
        return {};
    // Values up to one turn outside are folded back, so -190 becomes 170 and 190 becomes -170.
    // What is still outside after one turn is refused.
    if (std::floor(lengdegrad) < -180) {
        lengdegrad += 360;
        if (std::floor(lengdegrad) < -180)
            return {};
    } else if (lengdegrad >= 180) {
        // 180 east is 180 west: zone 1, never a zone 61.
        lengdegrad -= 360;
        if (lengdegrad >= 180)
            return {};
    }
    // Bands count from 1 at 80 south: 60 north gives 140 / 8 = 17.5 and band 18, letter V. The
    // tiny addition lifts a value that rounding left just under a border into the band it belongs
    // to.
    const int bånd = static_cast<int>(std::floor((breddegrad + 80 + 0.00000001) / 8)) + 1;
    int sone = static_cast<int>(std::floor((lengdegrad + 180 + 0.00000001) / 6)) + 1;
    int meridian = sone * 6 - 183;

    // The widened zones of Svalbard and western Norway.
    if (bånd >= 20 && (sone == 32 || sone == 34 || sone == 36)) {
        // From band 20 these three zones are not used, and their halves go to the neighbours: at
        // 78 north, 10 east lies in zone 32, past its meridian 9, and moves to zone 33 with
        // meridian 15.
        if (lengdegrad >= meridian) {
            ++sone;
            meridian += 6;
        } else {
            --sone;
            meridian -= 6;
        }
    } else if (bånd == 18 && sone == 31 && lengdegrad >= meridian) {
        // In band 18 zone 32 reaches west to 3 degrees: 60 north, 5 east is computed as zone 31
        // and moved here. The meridian must follow, or the metres would belong to another zone
        // than the one written.
        sone = 32;
        meridian = 9;
    }

    double nord = 0, øst = 0;
    ProjiserUTM(breddegrad, lengdegrad, meridian, QStringLiteral("W"), nord, øst);
    // Cut to whole metres, not rounded, so the reference names the square that holds the position
    // and no part can round up to 100000.
    nord = std::trunc(nord);
    øst = std::trunc(øst);

    const int kolonne = static_cast<int>(øst / 100000);
    // Eight column letters exist per zone, and the lookup below uses this number less one as its
    // index.
    if (kolonne < 1 || kolonne > 8)
        return {};
    const qint64 hundreKmNord = static_cast<qint64>(nord / 100000);
    // Row letters repeat every 2000 km. Northing 6643000 gives 66, remainder 6 and row 7; in even
    // zone 32 the shift of five makes it 12, letter M.
    int rad = static_cast<int>(hundreKmNord % 20) + 1;
    if (sone % 2 == 0)
        rad += 5;

    // What remains inside the 100 km square. Easting 597000 and northing 6643000 in zone 32, band
    // V, give "32VNM9700043000".
    const qint64 østIRute = static_cast<qint64>(øst) - 100000LL * kolonne;
    const qint64 nordIRute = static_cast<qint64>(nord) - 100000LL * hundreKmNord;
    return QStringLiteral("%1").arg(sone, 2, 10, QLatin1Char('0')) + kBreddebånd.at(bånd - 1) +
           kolonnebokstaver(sone).at(kolonne - 1) + kRadbokstaver.at(rad - 1) +
           QStringLiteral("%1").arg(østIRute, 5, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(nordIRute, 5, 10, QLatin1Char('0'));
}

// Gives whole metres as easting first, then northing, the opposite order of LatLongTilUTM. An
// unreadable reference gives an empty list.
QStringList UTMRuteTilMeter(const QString &rute, const QString &)
{
    QString g = rute;
    if (g.size() < 5)
        return {};
    QString sifre = g.mid(5);
    // Only whole metres to whole kilometres, in two halves of equal length, make sense.
    if (sifre.size() % 2 != 0 || sifre.size() > 10 || !bareSiffer(sifre))
        return {};
    // Shorter references are filled with zeros in each half: "9743" becomes "9700043000". The
    // result is thus the southwest corner of the square named, and without digits that of the 100
    // km square.
    if (sifre.size() < 10) {
        const int halv = sifre.size() / 2;
        sifre =
            sifre.left(halv).leftJustified(5, QLatin1Char('0')) + sifre.mid(halv).leftJustified(5, QLatin1Char('0'));
        g = g.left(5) + sifre;
    }
    // Done after the digits are split, and before the letters are looked up, since the letter
    // tables hold capitals.
    g = g.toUpper();
    g.remove(QLatin1Char('I'));
    g.remove(QLatin1Char('O'));
    if (g.size() >= 20 || g.size() < 5)
        return {};

    const QString soneTekst = g.left(2);
    if (!bareSiffer(soneTekst))
        return {};
    const int sone = soneTekst.toInt();
    if (sone < 1 || sone > 60)
        return {};
    const int meridian = SentralMeridian(static_cast<int16_t>(sone)).toInt();

    const QChar båndTegn = g.at(2);
    if (!kBreddebånd.contains(båndTegn))
        return {};
    int bånd = båndTegn.unicode() - 66;
    if (bånd > 13)
        bånd -= 2;
    else if (bånd > 7)
        bånd -= 1;

    const QChar kolonneTegn = g.at(3);
    // The arithmetic below relies on a letter from this zone's own set; with one it yields a
    // column from 1 to 8.
    if (!kolonnebokstaver(sone).contains(kolonneTegn))
        return {};
    int kolonne = kolonneTegn.unicode() - 64;
    // Zones that leave 1 start at A and need no shift. In zone 32, N is 14 - 9 = 5, while P is 16
    // - 9 = 7 and drops to 6 because O is skipped.
    if (sone % 3 == 0) {
        kolonne -= 18;
    } else if (sone % 3 == 2) {
        kolonne -= 9;
        if (kolonne > 6)
            kolonne -= 1;
    }

    int rad = g.at(4).unicode() - 64;
    if (rad < 1 || rad > 22)
        return {};
    if (rad > 9)
        rad -= 1;
    if (rad > 14)
        rad -= 1;
    // Takes back the shift of even zones: M is 12 and becomes 7, while A gives -4 and wraps to 16.
    if (sone % 2 == 0) {
        rad -= 5;
        if (rad <= 0)
            rad += 20;
    }

    const QString tall = g.mid(5);
    const int halv = tall.size() / 2;
    const qint64 østSifre = tall.left(halv).toLongLong();
    const qint64 nordSifre = tall.mid(halv).toLongLong();

    // Which 2000 km cycle of row letters: the one the latitude band starts in.
    double nb = 0, eb = 0;
    // The northing of the band's southern edge on the central meridian, by the same projection
    // that made the reference. Band 18 starts at 56 north, where h is 62 and the cycle starts at
    // 60.
    ProjiserUTM(-80 + 8.0 * (bånd - 1), meridian, meridian, QStringLiteral("W"), nb, eb);
    const qint64 h = static_cast<qint64>(nb / 100000);
    const qint64 syklus = 20 * (h / 20);
    qint64 r = rad;
    // A row below the band's start must lie in the next cycle of twenty. Row 7 in band 18 is not
    // below 62 - 60 = 2, so it gives 7 + 60 - 1 = 66, that is 6600 km.
    if (r < h - syklus)
        r += 20;
    r = r + syklus - 1;

    const qint64 øst = kolonne * 100000LL + østSifre;
    const qint64 nord = r * 100000LL + nordSifre;
    return {QString::number(øst), QString::number(nord)};
}

// ---- EURING coordinate texts ----

double EuringKoordinatTilDesimal(const QString &koordinat)
{
    const int n = koordinat.size();
    // Seven characters are a latitude and eight a longitude: a sign, two or three degree digits,
    // then minutes and seconds. Another length gives 0, which cannot be told from a real 0.
    if (n != 7 && n != 8)
        return 0;
    const int gl = n == 7 ? 2 : 3;  // degree digits
    // Reads the leading digits of a slice, so "5A" counts as 5 and a slice without a leading digit
    // as 0.
    auto felt = [&](int fra, int lengde) {
        const QString f = koordinat.mid(fra, lengde);
        int i = 0;
        while (i < f.size() && f.at(i) >= QLatin1Char('0') && f.at(i) <= QLatin1Char('9'))
            ++i;
        return i == 0 ? 0.0 : f.left(i).toDouble();
    };
    const double grader = felt(1, gl), minutter = felt(1 + gl, 2), sekunder = felt(3 + gl, 2);
    const double verdi = grader + minutter / 60 + sekunder / 3600;
    // Rounded to five decimals by way of the text: "+595400" gives 59 + 54/60 = 59.9.
    const double avrundet = QString::number(verdi, 'f', 5).toDouble();
    if (avrundet == 0)
        return 0;
    // The sign is taken from the text read as one number, so "-001500" stays negative although its
    // degrees are 0.
    return tallFraStart(koordinat) > 0 ? avrundet : -avrundet;
}

QString DesimalTilGMS(const QString &desimal)
{
    QString d = desimal;
    d.replace(QLatin1Char(','), QLatin1Char('.'));
    const int punkt = d.indexOf(QLatin1Char('.'));
    // A text without a decimal point or comma gives an empty result, whole degrees included.
    if (punkt < 0)
        return {};
    // The fraction in minutes: "10.755" gives 45.3, and the .3 of that gives 18 seconds, so the
    // result is "104518".
    float m = static_cast<float>(tallFraStart(d.mid(punkt)) * 60);
    // Seven digits are about what a float holds, so the text shows 45.3 and not the binary tail
    // that would disturb the seconds.
    QString mt = talltekst(static_cast<double>(m), 7);
    mt.replace(QLatin1Char(','), QLatin1Char('.'));
    const int mp = mt.indexOf(QLatin1Char('.'));
    float s = mp >= 0 ? static_cast<float>(tallFraStart(mt.mid(mp)) * 60) : 0.0f;
    // Seconds that round to 60 become a whole minute; otherwise the text could end in 60.
    if (rundHalvTilPar(s) == 60) {
        s = 0;
        m = m + 1;
    }
    QString grader = d.left(punkt);
    int minutter = static_cast<int>(std::floor(m));
    // For "59.99999" the minutes are 59.9994 and the seconds round to 60, so the minutes pass 60
    // and the result is "600000".
    if (minutter >= 60) {
        // 59.99999 is 60 degrees 00 minutes, not 59 degrees 60 minutes.
        minutter -= 60;
        const QString t = grader.trimmed();
        // The sign is read from the text because the number loses it at 0: "-0.99999" must become
        // minus 1 degree.
        const bool negativ = t.startsWith(QLatin1Char('-'));
        // In double: the degree text may be longer than an int holds.
        const double g = std::trunc(std::fabs(tallFraStart(t))) + 1;
        grader = (negativ ? QStringLiteral("-") : QString()) + QString::number(g, 'f', 0);
    }
    return grader + QStringLiteral("%1").arg(minutter, 2, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(static_cast<int>(rundHalvTilPar(s)), 2, 10, QLatin1Char('0'));
}

}  // namespace tj
