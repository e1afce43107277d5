/*
 * Checks conversions between coordinate forms: degrees.minutes to decimal degrees, distance and
 * bearing, UTM metres, UTM grid references and the texts of DesimalTilGMS and
 * EuringKoordinatTilDesimal. Qt Test runs a slot once for each row of the _data slot that bears
 * its name, and QFETCH reads the row's columns by name. The slots share no state, so they can be
 * run in any order. Desimal is held to a second, text-based reading in this file, bit for bit,
 * while most other expectations are fixed texts or numbers with a stated tolerance.
 */
#include "TestMain.h"

#include "places/Geodesi.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace tj;

namespace {

// The degrees.minutes reading as it was done through text: the value written with 15 significant
// digits, the degrees before the point and the first two digits after it. Kept to hold the
// numeric reading to exactly the same results.
double tekstDesimal(double Koordinat)
{
    // The sign is taken off here and put back at the end, so that truncation works alike on both
    // sides of zero: -59.55 gives -59.91 because 59.55 gives 59.91.
    double v = std::fabs(Koordinat);
    QString s;
    if (!std::isfinite(v)) {
        s = QString::number(v);
    } else if (v == 0) {
        s = QStringLiteral("0");
    } else {
        // The position of the first digit decides how many decimals make 15 digits in all: 59.55
        // has exponent 1 and gets 13 decimals, 0.05 has exponent -2 and gets 16.
        const int eksponent = static_cast<int>(std::floor(std::log10(v)));
        int desimaler = 14 - eksponent;
        // From 1e15 up the 15th digit lies before the point, so the digits after it are rounded
        // away to zeros. Such a text has no point, and the argument itself is returned further
        // down.
        if (desimaler < 0) {
            const double f = std::pow(10.0, -desimaler);
            v = std::round(v / f) * f;
            desimaler = 0;
        }
        // The smallest subnormal has exponent -324 and asks for 338 decimals, so the cap of 340
        // leaves every finite double its 15 digits.
        s = QString::number(v, 'f', std::min(desimaler, 340));
        if (s.contains(QLatin1Char('.'))) {
            // Trailing zeros must go, and then a bare point: "59.0000000000000" has to become "59"
            // to count as whole degrees. The loop stays inside an if on the point, since otherwise
            // "100" would lose its zeros.
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
    }
    const int punkt = s.indexOf(QLatin1Char('.'));
    // Without a point there are no minutes to convert. The argument is returned rather than the
    // number in the text, so 9.999999999999998 stays as it is although its text is "10". Infinity,
    // NaN and both zeros leave here too.
    if (punkt < 0)
        return Koordinat;
    const double grader = s.left(punkt).toDouble();
    QString minutter = s.mid(punkt + 1, 2);
    // A single digit is tens of minutes because the zero after it was stripped above: 59.5 gives
    // "5", then "50", and 50 * 100 / 60 = 83 makes 59.83.
    if (minutter.size() == 1)
        minutter += QLatin1Char('0');
    // Integer division truncates to whole hundredths of a degree: 59 minutes give 5900 / 60 = 98,
    // not 98.33. Minutes above 59 are not refused: 99 give 165, which adds 1.65 degrees.
    const int hundredeler = minutter.toInt() * 100 / 60;
    // The hundredths are gathered in one whole number and divided once, so the result is the
    // double nearest to the two-decimal value: 5991 / 100.0 is the same double as the literal
    // 59.91. Adding 0.91 to 59 could differ in the last bit.
    const double r = (grader * 100 + hundredeler) / 100.0;
    // The test is on the argument and not on r, so a tiny southern value such as -1e-10, whose r
    // is 0, comes back as -0.0.
    return Koordinat < 0 ? -r : r;
}

// The same double to the last bit, the sign of zero included; any NaN equals any NaN.
bool sammeTall(double a, double b)
{
    // A plain == would take 0.0 and -0.0 for equal and would never match a NaN with itself.
    // QCOMPARE is no substitute, since it lets doubles differ slightly.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

// Seventeen significant digits tell any two different doubles apart, so a failure message shows a
// difference of one unit in the last place.
QString fullTekst(double v) { return QString::number(v, 'g', 17); }

}  // namespace

// Covers distance, bearing and the degrees.minutes reading. AvstaRet_Ortho, AvstaRet_Loxo and
// Avstand_Ortho write decimal degrees back into the variables they are given, so the tests call
// them with local copies and not with the fetched columns.
class TestAvstandRetning : public QObject {
    Q_OBJECT
private slots:
    // Positions are degrees * 100 + minutes, so 5955 is 59 degrees 55 minutes. The answer is eight
    // characters, five for kilometres and three for the direction, both right-aligned: "  304282"
    // is 304 km at 282 degrees.
    void avstaRet_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<QString>("orto");
        QTest::addColumn<QString>("loxo");
        QTest::newRow("identical") << 5955.0 << 1045.0 << 5955.0 << 1045.0 << "    0  0"
                                   << "    0  0";
        QTest::newRow("Oslo fjord to west coast") << 5955.0 << 1045.0 << 6023.0 << 520.0 << "  304282"
                                                  << "  304280";
        // Due north is written 360, because 0 as a direction marks identical positions.
        QTest::newRow("due north") << 5955.0 << 1045.0 << 6955.0 << 1045.0 << " 1111360"
                                   << " 1111360";
        QTest::newRow("due south") << 6955.0 << 1045.0 << 5955.0 << 1045.0 << " 1111180"
                                   << " 1111180";
        // The truncated hundredths show in short distances. 55 and 56 minutes become .91 and .93,
        // 45 and 46 become .75 and .76, so the step is 0.02 degrees north and 0.01 east. With cos
        // 59.9 about 0.5 the bearing is atan(0.005 / 0.02), about 14 degrees.
        QTest::newRow("one-digit distance") << 5955.0 << 1045.0 << 5956.0 << 1046.0 << "    2 14"
                                            << "    2 14";
        QTest::newRow("one-digit direction") << 5955.0 << 1045.0 << 6000.0 << 1046.0 << "   10  3"
                                             << "   10  3";
        QTest::newRow("along the equator") << 0.0 << 0.0 << 0.0 << 1000.0 << " 1111 90"
                                           << " 1111 90";
        // From 179 east to 179 west is 2 degrees of longitude, not 358. The great circle leaves at
        // 44 degrees and the rhumb line at 45, so the row also tells the two methods apart.
        QTest::newRow("across 180") << 6000.0 << 17900.0 << 6100.0 << -17900.0 << "  156 44"
                                    << "  156 45";
        // The initial great-circle bearing here is north-north-east, not south-south-east.
        QTest::newRow("southern hemisphere") << -3000.0 << 0.0 << -2000.0 << 500.0 << " 1220 25"
                                             << " 1220 24";
        // A distance of 10452 km fills its five characters, so distance and direction touch with
        // no blank between them. A reader has to split the text by position.
        QTest::newRow("five-digit distance") << 5955.0 << 1045.0 << -3355.0 << 1830.0 << "10452174"
                                             << "10453176";
    }
    void avstaRet()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(QString, orto);
        QFETCH(QString, loxo);
        double a = lat1, b = lon1, c = lat2, d = lon2;
        QCOMPARE(AvstaRet_Ortho(a, b, c, d), orto);
        // The first call has turned the copies into decimal degrees. Passing them on would have
        // 59.91 read as a degrees-minutes number, so they are set again.
        a = lat1, b = lon1, c = lat2, d = lon2;
        QCOMPARE(AvstaRet_Loxo(a, b, c, d), loxo);
    }

    void leavesDecimalDegreesInTheArguments()
    {
        double a = 5955, b = 1045, c = 5955, d = 1045;
        AvstaRet_Ortho(a, b, c, d);
        QCOMPARE(a, 59.91);
        QCOMPARE(b, 10.75);
        QCOMPARE(c, 59.91);
        QCOMPARE(d, 10.75);
        // The distance alone takes degrees.minutes and converts them the same way.
        a = 59.55, b = 10.45, c = 60.23, d = 5.20;
        // Avstand_Ortho takes 59.55 where AvstaRet_Ortho takes 5955. This is the Oslo fjord row
        // again, whose 304 is this distance in whole kilometres.
        QVERIFY(std::fabs(Avstand_Ortho(a, b, c, d) - 304.30) < 0.005);
        QCOMPARE(c, 60.38);
        QCOMPARE(d, 5.33);
    }

    // Vinkel_Ortho takes decimal degrees and converts nothing: the first row, -30 to -20 and 0 to
    // 5, is the southern hemisphere row above with its 25 degrees.
    void vinkelOrtho_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<int>("retning");
        QTest::newRow("north-east from the southern hemisphere") << -30.0 << 0.0 << -20.0 << 5.0 << 25;
        QTest::newRow("east-north-east to a point further south") << 60.0 << 0.0 << 59.0 << 40.0 << 75;
        QTest::newRow("south-west") << 60.0 << 10.0 << 50.0 << 0.0 << 214;
        // Between two points on one northern parallel the great circle bends towards the pole.
        // Half of the 2 degrees of longitude times sin 60 is 0.87, so the bearing is 270.87 and
        // rounds to 271 instead of 270.
        QTest::newRow("west across 180") << 60.0 << -179.0 << 60.0 << 179.0 << 271;
        QTest::newRow("same meridian north") << -10.0 << 20.0 << 10.0 << 20.0 << 360;
        QTest::newRow("same meridian south") << 10.0 << 20.0 << -10.0 << 20.0 << 180;
        // A bearing that rounds to 0 is due north: 0 stays the mark of identical positions.
        QTest::newRow("just east of north") << 10.0 << 20.0 << 30.0 << 20.01 << 360;
        // The two longitudes are one meridian, so the positions are identical and the answer is 0,
        // not 360.
        QTest::newRow("180 east is 180 west") << 10.0 << 180.0 << 10.0 << -180.0 << 0;
    }
    void vinkelOrtho()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(int, retning);
        QCOMPARE(int(Vinkel_Ortho(lat1, lon1, lat2, lon2)), retning);
    }

    // Expected values are compared to the last bit, so a row's literal must be the exact double
    // wanted, the sign of a zero included.
    void desimal_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::addColumn<double>("desimal");
        QTest::newRow("59.55") << 59.55 << 59.91;
        QTest::newRow("-59.55") << -59.55 << -59.91;
        QTest::newRow("one digit is tens") << 59.5 << 59.83;
        QTest::newRow("59.05") << 59.05 << 59.08;
        QTest::newRow("0.05") << 0.05 << 0.08;
        QTest::newRow("-0.3") << -0.3 << -0.5;
        QTest::newRow("whole degrees") << 59.0 << 59.0;
        // 60 minutes are accepted and give 100 hundredths, a whole degree: 59 + 1.00 = 60.0.
        QTest::newRow("60 minutes carry") << 59.6 << 60.0;
        QTest::newRow("truncated, not rounded") << 10.59 << 10.98;
        QTest::newRow("minutes above 59 are read as they are") << 59.99 << 60.65;
        // 5955 / 100 lies just below 59.55; the 15-digit text shows 55 minutes.
        QTest::newRow("a few units below 59.55") << std::nextafter(59.55, 0.0) << 59.91;
        QTest::newRow("59.99.. minutes in 14 digits") << 10.599999999999 << 10.98;
        // The value has 16 digits. Cut to 15 it reads 10.6, so the minutes are 60 and the result
        // 11.0, while the row above fits within 15 digits and keeps its 59 minutes.
        QTest::newRow("59.99.. minutes round to 60 in 15 digits") << 10.59999999999999 << 11.0;
        QTest::newRow("negative, rounding to 60 minutes") << -10.59999999999999 << -11.0;
        QTest::newRow("rounding carries into the minutes") << 59.00999999999999 << 59.01;
        QTest::newRow("a fraction of a minute is dropped") << 59.005 << 59.0;
        QTest::newRow("15 digits are all read") << 9.99999999999999 << 10.65;
        // The 15-digit text is "10": no point, so the value comes back unchanged.
        QTest::newRow("rounding to a whole number keeps the value") << 9.999999999999998 << 9.999999999999998;
        QTest::newRow("just under a minute") << 0.00999999999999999 << 0.0;
        QTest::newRow("rounds up to one minute") << 0.009999999999999999 << 0.01;
        QTest::newRow("rounds up to one minute, south") << -0.009999999999999999 << -0.01;
        QTest::newRow("tiny") << 1e-10 << 0.0;
        QTest::newRow("tiny, south") << -1e-10 << -0.0;
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 0.0;
        QTest::newRow("zero keeps its sign") << -0.0 << -0.0;
        // Exactly halfway at the 15th digit: .125 is written .13.
        QTest::newRow("a tie rounds up") << 1234567890123.125 << 1234567890123.21;
        // Exponent 13 leaves one decimal, and .25 is a tie that becomes .3: 30 minutes, or .5.
        // Rounded down to .2 it would have been 20 minutes, or .33.
        QTest::newRow("14 whole digits leave one decimal") << 12345678901234.25 << 12345678901234.5;
        // log10 of this rounds to 14: written with no decimal at all.
        QTest::newRow("just below 1e14 has no decimals") << 99999999999999.9 << 99999999999999.9;
        QTest::newRow("1e14") << 1e14 << 1e14;
        QTest::newRow("huge") << 1e300 << 1e300;
        QTest::newRow("huge, south") << -1e300 << -1e300;
        QTest::newRow("infinite") << HUGE_VAL << HUGE_VAL;
        QTest::newRow("infinite, south") << -HUGE_VAL << -HUGE_VAL;
        QTest::newRow("not a number") << std::nan("") << std::nan("");
    }
    void desimal()
    {
        QFETCH(double, verdi);
        QFETCH(double, desimal);
        const double d = Desimal(verdi);
        QVERIFY2(sammeTall(d, desimal), qPrintable(fullTekst(d)));
        // The table is held against the text reading as well, so a wrong expectation is told apart
        // from a wrong Desimal.
        QVERIFY2(sammeTall(tekstDesimal(verdi), desimal), "the table disagrees with the text reading");
    }

    // The numeric reading against the text one, where the two could part: every degrees-minutes
    // number on the globe and its nearest neighbours, the neighbourhood of every power of ten,
    // values halfway at the 15th digit, and values of every size.
    void desimalAsTheTextReadsIt()
    {
        std::vector<double> verdier;
        // Dividing a whole number by 100.0 gives the double nearest to each two-decimal value. The
        // range runs to 181 degrees both ways and takes in minutes 60 to 99, which Desimal also
        // has to read.
        for (int dm = -18100; dm <= 18100; ++dm) {
            const double x = dm / 100.0;
            double ned = x, opp = x;
            verdier.push_back(x);
            for (int i = 0; i < 3; ++i) {
                // Three neighbours on each side are still close enough to print as the same
                // 15-digit text, so they must give the same result as the value itself, though
                // they may lie below it.
                ned = std::nextafter(ned, -HUGE_VAL);
                opp = std::nextafter(opp, HUGE_VAL);
                verdier.push_back(ned);
                verdier.push_back(opp);
            }
            // A hair under the next minute, with 11 to 14 nines: the 15th digit decides the carry.
            for (double hår : {1e-11, 1e-12, 1e-13, 1e-14})
                verdier.push_back(x + 0.0099 + (0.0001 - hår));
        }
        // The number of decimals changes at a power of ten, and log10 may round across it. Steps
        // of epsilon try the nearest doubles, and steps of 1e-15 reach further, to where the 15th
        // digit itself changes.
        for (int k = -3; k <= 15; ++k) {
            const double p = std::pow(10.0, k);
            for (int i = -64; i <= 64; ++i) {
                verdier.push_back(p * (1 + i * std::numeric_limits<double>::epsilon()));
                verdier.push_back(p * (1 + i * 1e-15));
            }
        }
        // The seed is fixed, so a failing value comes back in the next run with the same standard
        // library.
        std::mt19937_64 gen(20261227);
        for (int e = 8; e <= 13; ++e) {
            // Multiples of 2^-(15 - e) between 10^e and 10^(e+1): some lie halfway at the 15th digit.
            const double steg = std::ldexp(1.0, e - 15);
            // For e = 12 the step is 0.125, as in 1234567890123.125. Doubles of this size hold
            // such multiples exactly, so dividing, flooring and multiplying back add no rounding
            // that would move a value off the tie.
            std::uniform_real_distribution<double> hvor(std::pow(10.0, e), std::pow(10.0, e + 1));
            for (int i = 0; i < 2000; ++i)
                verdier.push_back(std::floor(hvor(gen) / steg) * steg);
        }
        // Drawing the exponent and not the value spreads the numbers evenly over the sizes from
        // 1e-12 to 1e17. A draw over the values would land almost wholly in the top decades.
        std::uniform_real_distribution<double> eksponent(-12, 17);
        for (int i = 0; i < 40000; ++i)
            verdier.push_back((i % 2 ? -1 : 1) * std::pow(10.0, eksponent(gen)));
        // Random bit patterns reach sizes the draws above do not, and may also be infinities or
        // NaN, which is why sammeTall lets NaN match NaN.
        std::uniform_int_distribution<std::uint64_t> bits;
        for (int i = 0; i < 5000; ++i)
            verdier.push_back(std::bit_cast<double>(bits(gen)));

        for (const double v : verdier) {
            const double tekst = tekstDesimal(v), tall = Desimal(v);
            QVERIFY2(
                sammeTall(tall, tekst),
                qPrintable(QStringLiteral("%1: %2, text %3").arg(fullTekst(v), fullTekst(tall), fullTekst(tekst))));
        }
    }

    void antipodesAndPoles()
    {
        // Half a turn of the sphere, whatever the direction; never a text made of "nan".
        double a = 0, b = 0, c = 0, d = 18000;
        const QString t = AvstaRet_Ortho(a, b, c, d);
        QCOMPARE(t.left(5), QStringLiteral("20006"));
        // toInt answers 0 for a text that is no number, so "nan" fails the lower limit. All great
        // circles from a point meet at its antipode, so any direction from 1 to 360 is accepted,
        // but not 0, which would mean identical positions.
        const int v = t.mid(5).trimmed().toInt();
        QVERIFY2(v >= 1 && v <= 360, qPrintable(t));
        QCOMPARE(Acos(1), 0.0);
        // The expected value uses pi with seven decimals. The true half pi is about 2.7e-8 away,
        // more than QCOMPARE allows between doubles, so the constant must be the same here as in
        // Asin.
        QCOMPARE(Asin(-1), -3.1415926 / 2);
        // A rhumb line from the south pole is the meridian.
        a = -9000, b = 0, c = 0, d = 1000;
        // The 10 degrees of longitude do not turn the course, since all meridians meet at the
        // pole. 10003 km is half of the 20006 above, a quarter turn.
        QCOMPARE(AvstaRet_Loxo(a, b, c, d), QStringLiteral("10003360"));
    }

    // Degrees-minutes numbers as the distance window passes them; the limits count after the
    // conversion to decimal degrees.
    void gyldigPosisjon_data()
    {
        QTest::addColumn<double>("bredde");
        QTest::addColumn<double>("lengde");
        QTest::addColumn<bool>("gyldig");
        QTest::newRow("ordinary") << 5955.0 << 1045.0 << true;
        QTest::newRow("north pole, 180 east") << 9000.0 << 18000.0 << true;
        QTest::newRow("south pole, 180 west") << -9000.0 << -18000.0 << true;
        // 60 minutes are a whole degree: 179 + 1.00 is exactly 180, which is still inside.
        QTest::newRow("179 degrees 60 minutes") << 0.0 << 17960.0 << true;
        QTest::newRow("179 degrees 59.99.. minutes round to 180") << 0.0 << 17959.99999999999 << true;
        QTest::newRow("a fraction of a minute past the pole is dropped") << 9000.6 << 0.0 << true;
        QTest::newRow("91 north") << 9100.0 << 1045.0 << false;
        // The same carry puts this one outside: 90 + 1.00 is 91. One minute past the pole, in the
        // next row, gives -90.01 and is outside too.
        QTest::newRow("90 degrees 60 minutes") << 9060.0 << 1045.0 << false;
        QTest::newRow("one minute past the south pole") << -9001.0 << 0.0 << false;
        QTest::newRow("181 east") << 5955.0 << 18100.0 << false;
        QTest::newRow("181 west") << 5955.0 << -18100.0 << false;
        QTest::newRow("huge") << 1e300 << 0.0 << false;
        QTest::newRow("latitude not a number") << std::nan("") << 0.0 << false;
        QTest::newRow("longitude infinite") << 0.0 << HUGE_VAL << false;
    }
    void gyldigPosisjon()
    {
        QFETCH(double, bredde);
        QFETCH(double, lengde);
        QFETCH(bool, gyldig);
        QCOMPARE(ErGyldigPosisjon(bredde, lengde), gyldig);
    }

    // Whatever reaches them, both answer eight characters with a direction of 0 to 360; a
    // refused position answers as identical positions do.
    void refusedPositions_data()
    {
        // The rows are out of range both as written and after conversion, 9100 as well as 91. That
        // matters because the bearing functions are called with the variables as the text
        // functions leave them.
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::newRow("91 north") << 9100.0 << 1045.0 << 6023.0 << 520.0;
        QTest::newRow("second point beyond the pole") << 5955.0 << 1045.0 << 9960.0 << 520.0;
        QTest::newRow("181 east") << 5955.0 << 18100.0 << 6023.0 << 520.0;
        QTest::newRow("far off the globe") << -1e300 << 1e300 << 0.0 << 0.0;
        QTest::newRow("not a number") << std::nan("") << 0.0 << 0.0 << 1000.0;
        QTest::newRow("infinite") << 0.0 << 0.0 << HUGE_VAL << 0.0;
    }
    void refusedPositions()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        double a = lat1, b = lon1, c = lat2, d = lon2;
        QCOMPARE(AvstaRet_Ortho(a, b, c, d), QStringLiteral("    0  0"));
        QCOMPARE(int(Vinkel_Ortho(a, b, c, d)), 0);
        // Both Loxo calls start from fresh copies, so that nothing AvstaRet_Ortho wrote into them
        // reaches this half of the test.
        a = lat1, b = lon1, c = lat2, d = lon2;
        QCOMPARE(AvstaRet_Loxo(a, b, c, d), QStringLiteral("    0  0"));
        QCOMPARE(int(Vinkel_Loxo(a, b, c, d)), 0);
    }
};

// Covers zones and the way between latitude, longitude and UTM metres. The functions answer in
// texts, so the tests compare the text where its form matters and otherwise turn it into a number
// and allow a small difference.
class TestUTM : public QObject {
    Q_OBJECT
private slots:
    // A zone is 6 degrees wide and zone n has the central meridian 6n - 183, so zone 32 has 9. On
    // a boundary other than 0 and the two ends, the zone further from 0 is chosen: 6 gives 9 and
    // -6 gives -9.
    void soner_data()
    {
        QTest::addColumn<double>("lengde");
        QTest::addColumn<QString>("meridian");
        QTest::addColumn<QString>("sone");
        QTest::newRow("-180") << -180.0 << "-177"
                              << "1";
        QTest::newRow("-174 belongs west") << -174.0 << "-177"
                                           << "1";
        QTest::newRow("-6 belongs west") << -6.0 << "-9"
                                         << "29";
        QTest::newRow("-0.5") << -0.5 << "-3"
                              << "30";
        QTest::newRow("0 belongs east") << 0.0 << "3"
                                        << "31";
        QTest::newRow("6 belongs east") << 6.0 << "9"
                                        << "32";
        QTest::newRow("10") << 10.0 << "9"
                            << "32";
        QTest::newRow("179.99") << 179.99 << "177"
                                << "60";
        QTest::newRow("180 is in no zone") << 180.0 << "-183"
                                           << "0";
    }
    void soner()
    {
        QFETCH(double, lengde);
        QFETCH(QString, meridian);
        QFETCH(QString, sone);
        QCOMPARE(SentralMeridianForLengde(lengde), meridian);
        QCOMPARE(UTMSone(static_cast<int16_t>(meridian.toInt())), sone);
        // Zone 0 stands for no zone, so it is not turned back into a meridian. The other rows must
        // come back to the meridian they started from.
        if (sone != QLatin1String("0"))
            QCOMPARE(SentralMeridian(static_cast<int16_t>(sone.toInt())), meridian);
    }

    void tilUTM_data()
    {
        QTest::addColumn<double>("bredde");
        QTest::addColumn<double>("lengde");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<double>("nord");
        QTest::addColumn<double>("øst");
        // 10 east lies one degree east of meridian 9, about 55.8 km at 60 north, which added to
        // the 500000 of the central meridian gives 555776. The answer holds the northing first,
        // then the easting.
        QTest::newRow("WGS84") << 60.0 << 10.0 << "W" << 6651832.735 << 555776.267;
        // The other datum moves this point about 156 m north and 3 m east, far beyond the
        // tolerance of half a millimetre, so a mixed-up ellipsoid cannot pass.
        QTest::newRow("International 1924") << 60.0 << 10.0 << "E" << 6651988.271 << 555779.056;
        QTest::newRow("small e") << 60.0 << 10.0 << "e" << 6651988.271 << 555779.056;
        QTest::newRow("empty datum is WGS84") << 60.0 << 10.0 << "" << 6651832.735 << 555776.267;
        QTest::newRow("small w") << 60.0 << 10.0 << "w" << 6651832.735 << 555776.267;
        // 18.4 east belongs to meridian 21, so the easting falls below 500000. South of the
        // equator the northing counts down from 10000000.
        QTest::newRow("south, west of the meridian") << -33.9 << 18.4 << "W" << 6245888.046 << 259583.222;
        QTest::newRow("on the equator") << 0.0 << 10.0 << "W" << 0.0 << 611280.651;
    }
    void tilUTM()
    {
        QFETCH(double, bredde);
        QFETCH(double, lengde);
        QFETCH(QString, datum);
        QFETCH(double, nord);
        QFETCH(double, øst);
        const QStringList r = LatLongTilUTM(bredde, lengde, datum);
        QCOMPARE(r.size(), 2);
        // Number texts: a leading blank for numbers that are not negative, a point as separator.
        QVERIFY2(r[0].startsWith(QLatin1Char(' ')) && r[1].startsWith(QLatin1Char(' ')), qPrintable(r.join(';')));
        QVERIFY2(std::fabs(r[0].trimmed().toDouble() - nord) <= 0.0005, qPrintable(r[0]));
        QVERIFY2(std::fabs(r[1].trimmed().toDouble() - øst) <= 0.0005, qPrintable(r[1]));
    }

    void falseNorthingOnlySouthOfTheEquator()
    {
        // 0.0001 degrees is about 11 m, so the northing is about 9999989. The equator itself must
        // give 0 and not 10000000.
        QVERIFY(LatLongTilUTM(-0.0001, 10, QStringLiteral("W"))[0].toDouble() > 9999980);
        QCOMPARE(LatLongTilUTM(0, 10, QStringLiteral("W"))[0], QStringLiteral(" 0"));
    }

    void tilLatLong_data()
    {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<double>("nord");
        QTest::addColumn<double>("øst");
        QTest::addColumn<double>("bredde");
        QTest::addColumn<double>("lengde");
        QTest::newRow("60, 10") << 9 << 6651832.735 << 555776.267 << 60.0 << 10.0;
        // UTMTilLatLong takes the distance from the equator and answers 33.9 without a sign. For a
        // southern point the caller has to subtract the northing from 10000000 first and add the
        // minus afterwards.
        QTest::newRow("south: distance from the equator") << 21 << 10000000 - 6245888.046 << 259583.222 << 33.9 << 18.4;
    }
    void tilLatLong()
    {
        QFETCH(int, meridian);
        QFETCH(double, nord);
        QFETCH(double, øst);
        QFETCH(double, bredde);
        QFETCH(double, lengde);
        const QStringList r = UTMTilLatLong(static_cast<int16_t>(meridian), nord, øst, QStringLiteral("W"));
        QCOMPARE(r.size(), 2);
        // 1e-8 degrees is about a millimetre on the ground, in keeping with the three decimals of
        // the metres put in.
        QVERIFY2(std::fabs(r[0].trimmed().toDouble() - bredde) < 1e-8, qPrintable(r[0]));
        QVERIFY2(std::fabs(r[1].trimmed().toDouble() - lengde) < 1e-8, qPrintable(r[1]));
    }

    void centralMeridianAndNumberTexts()
    {
        QCOMPARE(LatLongTilUTM(60, 9, QStringLiteral("W"))[1], QStringLiteral(" 500000"));
        const double n = LatLongTilUTM(0.5, 3, QStringLiteral("W"))[0].toDouble();
        const QStringList r = UTMTilLatLong(3, n, 500000, QStringLiteral("W"));
        QCOMPARE(r[1], QStringLiteral(" 3"));
        // Below one: no zero before the point.
        QVERIFY2(r[0].startsWith(QLatin1String(" .")), qPrintable(r[0]));
        QVERIFY(std::fabs(r[0].toDouble() - 0.5) < 1e-8);
        // West of 0: a minus sign in place of the blank.
        const QStringList w = UTMTilLatLong(-3, 6651832.735, 400000, QStringLiteral("W"));
        // 100 km west of the meridian at 60 north is about 1.8 degrees, so the longitude is near
        // -4.8.
        QVERIFY2(w[1].startsWith(QLatin1String("-4.")), qPrintable(w[1]));
    }
};

// Covers grid references: a two-digit zone, a band letter, two letters for the 100 km square, then
// easting and northing inside it with equally many digits. In 32VNM5577651832 they are 55776 and
// 51832, the last five digits of 555776 and 6651832.
class TestUTMRute : public QObject {
    Q_OBJECT
private slots:
    void bygg_data()
    {
        QTest::addColumn<double>("bredde");
        QTest::addColumn<double>("lengde");
        QTest::addColumn<QString>("rute");
        QTest::newRow("60, 10") << 60.0 << 10.0 << "32VNM5577651832";
        // By 6-degree zones 5.32 east would be zone 31, but zone 32 is widened westwards in band
        // V. Band X over Svalbard has its own limits too, so these rows fail if the zone comes
        // from the longitude alone.
        QTest::newRow("western Norway in zone 32") << 60.39 << 5.32 << "32VKN9723000510";
        QTest::newRow("Svalbard west of 9: zone 31") << 78.0 << 8.0 << "31XFG1591463320";
        QTest::newRow("Svalbard, zone 33") << 78.2 << 15.6 << "33XWG1369680760";
        QTest::newRow("south") << -33.9 << 18.4 << "34HBH5958345888";
        QTest::newRow("south-west of 0, 0") << -0.5 << -0.5 << "30MYE7826544681";
        QTest::newRow("north-east of 0, 0") << 0.5 << 0.5 << "31NBA2173455318";
        // The easting is 505577 and its part inside the square 05577. Without the leading zero
        // there would be nine digits, and a reader could not halve them.
        QTest::newRow("easting below 10000 keeps its zeros") << 60.0 << 9.1 << "32VNM0557751415";
        QTest::newRow("84.9 is band X") << 84.9 << 10.0 << "33XVQ5043830724";
        // Outside the bands the answer is an empty text. The rows put the northern limit above
        // 84.9 and at most at 85, and the southern one at -80 or just below.
        QTest::newRow("85 is outside") << 85.0 << 10.0 << "";
        QTest::newRow("-80.5 is outside") << -80.5 << 10.0 << "";
        QTest::newRow("-80 is band C") << -80.0 << 0.0 << "31CDM4186716915";
        QTest::newRow("-190 is 170") << 60.0 << -190.0 << "59VMG4422351832";
        QTest::newRow("190 is -170") << 60.0 << 190.0 << "02VNM5577651832";
        // 180 east is 180 west: zone 1, there is no zone 61.
        QTest::newRow("180") << 60.0 << 180.0 << "01VCG3270555205";
    }
    void bygg()
    {
        QFETCH(double, bredde);
        QFETCH(double, lengde);
        QFETCH(QString, rute);
        QCOMPARE(LatLongTilUTMRute(bredde, lengde, QStringLiteral("W")), rute);
    }

    // UTMRuteTilMeter gives the easting first, the opposite of LatLongTilUTM, and the numbers
    // carry no leading blank. A reference it cannot read gives an empty list.
    void les_data()
    {
        QTest::addColumn<QString>("rute");
        QTest::addColumn<QStringList>("meter");
        QTest::newRow("metres") << "32VNM5577651832" << QStringList{"555776", "6651832"};
        // Eight digits are four and four, 5577 and 5183. The missing last digits are filled with
        // zeros, which gives the south-west corner of the 10 m square.
        QTest::newRow("ten metres") << "32VNM55775183" << QStringList{"555770", "6651830"};
        QTest::newRow("kilometres") << "32VNM55765183" << QStringList{"555760", "6651830"};
        QTest::newRow("small letters") << "32vnm5577651832" << QStringList{"555776", "6651832"};
        QTest::newRow("south: false northing") << "34HBH5958345888" << QStringList{"259583", "6245888"};
        QTest::newRow("Svalbard") << "33XWG1369680760" << QStringList{"513696", "8680760"};
        QTest::newRow("western Norway") << "32VKN9723000510" << QStringList{"297230", "6700510"};
        QTest::newRow("just south of the equator") << "30MYE7826544681" << QStringList{"778265", "9944681"};
        // Row letters run from A to V, so W names no row.
        QTest::newRow("row letter W") << "32VNW5577651832" << QStringList{};
        QTest::newRow("four characters") << "32VN" << QStringList{};
        QTest::newRow("too long") << "32VNM557765183212345" << QStringList{};
        QTest::newRow("odd digit count") << "32VNM557765183" << QStringList{};
        QTest::newRow("letter among the digits") << "32VNM55776A1832" << QStringList{};
        QTest::newRow("no zone number") << "XXVNM5577651832" << QStringList{};
        // Column letters come in sets that change from zone to zone. Zone 32 uses J to R, and A
        // belongs to zones such as 31.
        QTest::newRow("column letter of another zone") << "32VAM5577651832" << QStringList{};
    }
    void les()
    {
        QFETCH(QString, rute);
        QFETCH(QStringList, meter);
        QCOMPARE(UTMRuteTilMeter(rute, QStringLiteral("W")), meter);
    }
};

class TestEuringKoordinat : public QObject {
    Q_OBJECT
private slots:
    // Length tells the two forms apart: seven characters have two digits of degrees, eight have
    // three. 60 + 33 / 60 + 11 / 3600 is rounded to five decimals, 60.55306, and a text of another
    // length gives 0.
    void tilDesimal_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("grader");
        QTest::newRow("latitude") << "+603311" << 60.55306;
        QTest::newRow("latitude 10") << "+102704" << 10.45111;
        QTest::newRow("longitude") << "+0102704" << 10.45111;
        QTest::newRow("south") << "-603311" << -60.55306;
        QTest::newRow("west") << "-0102704" << -10.45111;
        QTest::newRow("zeros") << "+000000" << 0.0;
        QTest::newRow("six characters") << "+60331" << 0.0;
        QTest::newRow("nine characters") << "+01027040" << 0.0;
    }
    void tilDesimal()
    {
        QFETCH(QString, tekst);
        QFETCH(double, grader);
        QCOMPARE(EuringKoordinatTilDesimal(tekst), grader);
    }

    // The answer is degrees, then two digits each for minutes and seconds. Degrees are not padded
    // and no plus is written, so unlike the texts above its length varies.
    void tilGMS_data()
    {
        QTest::addColumn<QString>("desimal");
        QTest::addColumn<QString>("gms");
        QTest::newRow("59.5") << "59.5"
                              << "593000";
        QTest::newRow("comma") << "59,5"
                               << "593000";
        QTest::newRow("59.9") << "59.9"
                              << "595400";
        QTest::newRow("sign and degrees unchanged") << "-5.5"
                                                    << "-53000";
        QTest::newRow("seconds") << "60.5530556"
                                 << "603311";
        QTest::newRow("no separator") << "10"
                                      << "";
        QTest::newRow("10.0") << "10.0"
                              << "100000";
        // 0.0166666 degrees is 59.99976 seconds, which rounds to 60. It must show as one minute
        // and 00 seconds, never as 60 seconds.
        QTest::newRow("seconds carry into minutes") << "10.0166666"
                                                    << "100100";
        // 59 degrees 60 minutes is 60 degrees.
        QTest::newRow("minutes carry into degrees") << "59.99999"
                                                    << "600000";
        // The degrees part is "-0", which loses its sign as a whole number. The minus must survive
        // and the carry must go away from zero: -1 degree, 00 and 00.
        QTest::newRow("minutes carry, south") << "-0.99999"
                                              << "-10000";
        // The carry makes 10000000000 degrees, above the 2147483647 of a 32-bit int, followed by
        // four zeros for minutes and seconds.
        QTest::newRow("minutes carry into more degrees than an int holds") << "9999999999.99999"
                                                                           << "100000000000000";
    }
    void tilGMS()
    {
        QFETCH(QString, desimal);
        QFETCH(QString, gms);
        QCOMPARE(DesimalTilGMS(desimal), gms);
    }
};

// The Q_OBJECT classes are defined in a .cpp file, so the moc output is included at the end, where
// it can see their full definitions.
TJ_TEST(TestAvstandRetning)
TJ_TEST(TestUTM)
TJ_TEST(TestUTMRute)
TJ_TEST(TestEuringKoordinat)
#include "tst_geodesi.moc"
