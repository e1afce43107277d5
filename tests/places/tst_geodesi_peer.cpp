// The geodesy against GeographicLib: the sphere of 6368 km for distances and directions, the
// transverse Mercator of WGS84 and International 1924 for UTM, and its MGRS for grid references.
#include "TestMain.h"

#include "places/Geodesi.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/Rhumb.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <cmath>
#include <random>

using namespace tj;

namespace {

// Metres in one degree of arc on a sphere of 6371 km, about 111195. It turns degree differences
// into metres for the inverse projection, where 0.00000001 degree is about 1 mm.
constexpr double kMeterPerGrad = 6371000.0 * M_PI / 180;

// A random position as degrees-minutes numbers, inside the given latitude and longitude ranges
// (whole degrees).
struct Tilfeldig {
    // The seed is fixed, so a failing position comes back on the next run with the same standard
    // library. Adding or reordering draws shifts the positions drawn after them.
    std::mt19937 gen{20240601};
    // Both ends are drawn, and the minutes are added to the magnitude before the sign is set: -12
    // degrees and 34 minutes give -1234, not -1166. The minutes reach past the end of the range,
    // so a limit of 89 allows 89 degrees 59 minutes.
    double gradMinutter(int fra, int til)
    {
        const int grader = std::uniform_int_distribution<int>(fra, til)(gen);
        const int minutter = std::uniform_int_distribution<int>(0, 59)(gen);
        // Zero degrees carries no sign of its own, so a further draw picks one. Without it the
        // positions from 0 to 1 degree south or west would never be tried. The draw is made only
        // when the degrees are 0.
        const int tegn = grader < 0 || (grader == 0 && std::uniform_int_distribution<int>(0, 1)(gen)) ? -1 : 1;
        return tegn * (std::abs(grader) * 100.0 + minutter);
    }
    // The upper end is not included, as usual for a uniform real distribution.
    double mellom(double fra, double til) { return std::uniform_real_distribution<double>(fra, til)(gen); }
};

// Difference of two directions in degrees, -180 to 180.
double vinkelforskjell(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace

class TestGeodesiMotGeographicLib : public QObject {
    Q_OBJECT
private slots:
    // Draws 1000 pairs of positions from each of five areas and holds the program's great circle
    // and rhumb line, distance and direction, against the peer's. The four functions under test do
    // not read their arguments alike, so the order of the calls in the loop matters.
    void kuleMedRadius6368()
    {
        // Flattening 0 makes the peer's ellipsoid a plain sphere.
        const GeographicLib::Geodesic kule(6368000, 0);
        const GeographicLib::Rhumb kuleLoxo(6368000, 0);
        Tilfeldig t;
        struct Område {
            int lat1Fra, lat1Til, lon1Fra, lon1Til, lat2Fra, lat2Til, lon2Fra, lon2Til;
        };
        // The ranges are whole degrees in the order of the struct: latitude and longitude of the
        // first position, then of the second. The areas aim at where formulas break: the jump from
        // 180 to -180, the poles where the meridians meet, and negative latitudes.
        const Område områder[] = {
            {-89, 89, -179, 179, -89, 89, -179, 179},    // anywhere
            {-60, 60, 170, 179, -60, 60, -179, -170},    // across the 180 degree meridian
            {84, 89, -179, 179, 80, 89, -179, 179},      // near the north pole
            {-89, -84, -179, 179, -89, -80, -179, 179},  // near the south pole
            {-50, -1, -40, 40, -50, -1, -40, 40},        // southern hemisphere
        };
        int sammenlignet = 0;
        double størsteAvvikKm = 0, størsteLoxoKm = 0;
        for (const Område &o : områder) {
            for (int i = 0; i < 1000; ++i) {
                // Dividing by 100 gives degrees with the minutes as decimals: 6930 becomes 69.30,
                // which means 69 degrees 30 minutes and not 69.3 degrees.
                double a = t.gradMinutter(o.lat1Fra, o.lat1Til) / 100, b = t.gradMinutter(o.lon1Fra, o.lon1Til) / 100;
                double c = t.gradMinutter(o.lat2Fra, o.lat2Til) / 100, d = t.gradMinutter(o.lon2Fra, o.lon2Til) / 100;
                // Copies in degrees and minutes for Avstand_Loxo, taken before the next call
                // overwrites a to d. Passing a to d to it afterwards would feed it decimal
                // degrees.
                double la = a, lb = b, lc = c, ld = d;
                const double km = Avstand_Ortho(a, b, c, d);  // leaves decimal degrees
                const double kmLoxo = Avstand_Loxo(la, lb, lc, ld);
                double s12 = 0, azi1 = 0, azi2 = 0;
                // The peer wants decimal degrees, which a to d hold only after Avstand_Ortho has
                // run.
                kule.Inverse(a, b, c, d, s12, azi1, azi2);
                // Two equal positions have no direction to compare, so the pair is passed over and
                // not counted.
                if (s12 == 0)
                    continue;
                ++sammenlignet;
                størsteAvvikKm = std::max(størsteAvvikKm, std::fabs(km - s12 / 1000));
                // Half a kilometre is the most that rounding to a whole kilometre can move a
                // distance.
                QVERIFY2(std::fabs(km - s12 / 1000) <= 0.5, qPrintable(QStringLiteral("%1,%2 to %3,%4: %5 km, peer %6")
                                                                           .arg(a)
                                                                           .arg(b)
                                                                           .arg(c)
                                                                           .arg(d)
                                                                           .arg(km)
                                                                           .arg(s12 / 1000)));
                // Near the antipodes the direction turns with every metre; elsewhere it must agree
                // to the rounding.
                if (s12 < 19900000) {
                    // Half the circumference of this sphere is about 20006 km, so the limit above
                    // leaves out roughly the last 106 km before the antipode. The arguments are
                    // decimal degrees by now.
                    const int v = Vinkel_Ortho(a, b, c, d);
                    QVERIFY2(v >= 1 && v <= 360, qPrintable(QString::number(v)));
                    // The program's direction runs from 1 to 360 and the peer's from -180 to 180,
                    // so they are compared round the circle: 360 against 0.2 gives -0.2, not
                    // 359.8. The extra millionth absorbs floating-point noise at an exact half
                    // degree.
                    QVERIFY2(std::fabs(vinkelforskjell(v, azi1)) <= 0.5 + 1e-6,
                             qPrintable(QStringLiteral("%1,%2 to %3,%4: %5, peer %6")
                                            .arg(a)
                                            .arg(b)
                                            .arg(c)
                                            .arg(d)
                                            .arg(v)
                                            .arg(azi1)));
                }
                double r12 = 0, razi = 0;
                kuleLoxo.Inverse(a, b, c, d, r12, razi);
                størsteLoxoKm = std::max(størsteLoxoKm, std::fabs(kmLoxo - r12 / 1000));
                QVERIFY2(std::fabs(kmLoxo - r12 / 1000) <= 0.5,
                         qPrintable(QStringLiteral("rhumb %1,%2 to %3,%4: %5 km, peer %6")
                                        .arg(a)
                                        .arg(b)
                                        .arg(c)
                                        .arg(d)
                                        .arg(kmLoxo)
                                        .arg(r12 / 1000)));
                // No antipode limit is needed here, as a rhumb line keeps one bearing all the way.
                const int vl = Vinkel_Loxo(a, b, c, d);
                QVERIFY2(std::fabs(vinkelforskjell(vl, razi)) <= 0.5 + 1e-6,
                         qPrintable(QStringLiteral("rhumb %1,%2 to %3,%4: %5, peer %6")
                                        .arg(a)
                                        .arg(b)
                                        .arg(c)
                                        .arg(d)
                                        .arg(vl)
                                        .arg(razi)));
            }
        }
        // Of the 5000 pairs drawn, at most 99 may fall out as equal positions. This keeps the test
        // from passing with hardly anything compared.
        QVERIFY(sammenlignet > 4900);
        qInfo("largest distance differences: %.4f km great circle, %.4f km rhumb line", størsteAvvikKm, størsteLoxoKm);
    }

    void transversalMercator_data()
    {
        QTest::addColumn<QString>("datum");
        // The semi-axes a and b of the ellipsoid in metres, for the peer. The program is given
        // only the letter in the datum column.
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("WGS84") << "W" << 6378137.0 << 6356752.314;
        QTest::newRow("International 1924") << "E" << 6378388.0 << 6356911.946;
    }
    // Projects random positions both ways on each ellipsoid and keeps the largest error in metres.
    // The inverse is fed the peer's metres, not the program's own, so an error in the forward
    // direction cannot cancel one in the inverse.
    void transversalMercator()
    {
        QFETCH(QString, datum);
        QFETCH(double, a);
        QFETCH(double, b);
        // The peer takes the flattening, derived here from the two axes, and the scale 0.9996 that
        // UTM uses on its central meridian.
        const GeographicLib::TransverseMercator tm(a, (a - b) / a, 0.9996);
        Tilfeldig t;
        double størsteFram = 0, størsteTilbake = 0;
        for (int i = 0; i < 3000; ++i) {
            const int sone = std::uniform_int_distribution<int>(1, 60)(t.gen);
            // Zones are 6 degrees wide: zone 1 gives -177, zone 31 gives 3 and zone 60 gives 177.
            const int meridian = sone * 6 - 183;
            const double bredde = t.mellom(-80, 84);
            // Staying a thousandth of a degree inside the zone's edges leaves no doubt about which
            // central meridian belongs to the longitude.
            const double lengde = meridian + t.mellom(-2.999, 2.999);
            QCOMPARE(SentralMeridianForLengde(lengde).toInt(), meridian);

            double x = 0, y = 0;
            tm.Forward(meridian, bredde, lengde, x, y);
            const QStringList r = LatLongTilUTM(bredde, lengde, datum);
            const double nord = r[0].toDouble(), øst = r[1].toDouble();
            // The peer's raw metres count from the equator and the central meridian. UTM adds
            // 500000 to the easting and, south of the equator, 10000000 to the northing: y =
            // -3754000 becomes 6246000.
            const double fram = std::hypot(nord - (bredde < 0 ? y + 10000000 : y), øst - (x + 500000));
            størsteFram = std::max(størsteFram, fram);

            // The inverse takes the distance from the equator and gives the latitude's magnitude.
            const QStringList ll = UTMTilLatLong(static_cast<int16_t>(meridian), std::fabs(y), x + 500000, datum);
            // The sign lost through fabs is put back from y, which is negative south of the
            // equator.
            const double b2 = std::copysign(ll[0].toDouble(), y), l2 = ll[1].toDouble();
            // A degree of longitude shrinks with the cosine of the latitude, so its difference is
            // scaled before the two are joined into one distance.
            const double tilbake = std::hypot((b2 - bredde) * kMeterPerGrad,
                                              (l2 - lengde) * kMeterPerGrad * std::cos(bredde * M_PI / 180));
            størsteTilbake = std::max(størsteTilbake, tilbake);
        }
        qInfo("%s: largest difference %.4f m forward, %.4f m inverse", qPrintable(datum), størsteFram, størsteTilbake);
        // What the series reach inside a zone between 80 south and 84 north (measured: 0.2 mm).
        QVERIFY2(størsteFram < 0.001, qPrintable(QString::number(størsteFram)));
        QVERIFY2(størsteTilbake < 0.001, qPrintable(QString::number(størsteTilbake)));
    }

    void rutereferanser()
    {
        Tilfeldig t;
        int sammenlignet = 0;
        for (int i = 0; i < 3000; ++i) {
            // The latitudes stay within 80 south to 84 north, where the peer gives UTM zones;
            // beyond them it turns to the polar grid.
            const double bredde = t.mellom(-80, 83.999), lengde = t.mellom(-180, 179.999);
            int sone = 0;
            bool nord = true;
            double x = 0, y = 0;
            GeographicLib::UTMUPS::Forward(bredde, lengde, sone, nord, x, y);
            std::string mgrs;
            // Precision 5 means five digits each way, a square of one metre. With two zone digits,
            // a band letter and two square letters that makes 15 characters.
            GeographicLib::MGRS::Forward(sone, nord, x, y, bredde, 5, mgrs);
            const QString peer = QString::fromStdString(mgrs);

            // Reading the peer's reference gives its square's corner exactly.
            int s2 = 0, presisjon = 0;
            bool n2 = true;
            double x2 = 0, y2 = 0;
            // The last argument, false, asks for the south-west corner of the square and not its
            // centre.
            GeographicLib::MGRS::Reverse(mgrs, s2, n2, x2, y2, presisjon, false);
            QCOMPARE(UTMRuteTilMeter(peer, QStringLiteral("W")),
                     QStringList({QString::number(qint64(x2)), QString::number(qint64(y2))}));

            // Building one agrees with the peer's but where the two projections fall on
            // different sides of a whole metre.
            const QString egen = LatLongTilUTMRute(bredde, lengde, QStringLiteral("W"));
            QCOMPARE(egen.size(), 15);
            const double fx = x - std::floor(x), fy = y - std::floor(y);
            // References cut the metres off, so 123456.999 and 123457.001 give different digits
            // though they lie 2 mm apart. Positions within a centimetre of a whole metre are
            // therefore not compared.
            if (fx < 0.01 || fx > 0.99 || fy < 0.01 || fy > 0.99)
                continue;
            ++sammenlignet;
            QCOMPARE(egen, peer);
        }
        // The centimetre margins leave out about 4 in 100, so some 2880 of the 3000 are expected
        // to be compared.
        QVERIFY(sammenlignet > 2500);
    }
};

TJ_TEST(TestGeodesiMotGeographicLib)
#include "tst_geodesi_peer.moc"
