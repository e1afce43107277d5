/*
 * Checks the look-ups that turn a ring scheme, a place code or a whole ringing and encounter pair
 * into the country or town of a foreign centre. One set-up object is built before the first test
 * and kept until the last, so the tests share its tables, and rows added to or deleted from them
 * are seen by whatever runs afterwards. Most tests come as a pair, where the _data slot lists
 * inputs and expected results and the slot of the same name is run once for each row. The last
 * pair joins the single look-ups and shows which of them wins when several give an answer.
 */
#include "Fixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/Sentraloppslag.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"

#include <QTest>
#include <memory>

using namespace tj;

// The look-ups that pick a foreign centre, on the reference tables of a fresh program folder.
class TestSentraloppslag : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Sentraloppsett> m_oppsett;

private slots:
    // Qt runs this once before the first test. The changes to the place table made here therefore
    // hold for all rows below, and the QX and QW rows of the later tables depend on them.
    void initTestCase()
    {
        TJ_REQUIRE_BACKEND();
        m_oppsett = std::make_unique<test::Sentraloppsett>(false);
        // A prefix with a "00" row only, and one with no country row at all.
        cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place) values ('QX00', 'Kvekkland')"));
        cnBasisdata.Execute(QStringLiteral("Delete from place where CodePlace like 'QW%'"));
    }
    // Takes the set-up down at a known point, after the last test. Resetting a pointer that was
    // never filled does nothing.
    void cleanupTestCase() { m_oppsett.reset(); }

    void schemeCountry_data()
    {
        QTest::addColumn<QString>("skjema");
        QTest::addColumn<QString>("land");
        QTest::newRow("known") << "DEW"
                               << "Germany";
        QTest::newRow("own") << "ZAN"
                             << "Norway";
        // A scheme without a row gives an empty text, not an error. The comparison treats null and
        // empty QStrings as equal, so these rows do not tell the two apart.
        QTest::newRow("no row") << "XXX" << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void schemeCountry()
    {
        QFETCH(QString, skjema);
        QFETCH(QString, land);
        QCOMPARE(HentLandForSkjema(skjema), land);
    }

    // The expected values are pieces of a name, such as "Greifsw", and are compared in full. ESA
    // and ESM share their first two letters but give different towns, so all three letters take
    // part in the choice.
    void townFragment_data()
    {
        QTest::addColumn<QString>("skjema");
        QTest::addColumn<QString>("sted");
        QTest::newRow("DEW") << "DEW"
                             << "Wilhelm";
        QTest::newRow("DFS") << "DFS"
                             << "Radol";
        QTest::newRow("DDH") << "DDH"
                             << "Greifsw";
        QTest::newRow("ESA") << "ESA"
                             << "Sebastian";
        QTest::newRow("ESM") << "ESM"
                             << "Madrid";
        QTest::newRow("FRS") << "FRS"
                             << "Paris";
        QTest::newRow("outside") << "SVS" << QString();
        // The match is on exact case: DEW gives a town, dew gives nothing.
        QTest::newRow("lower case") << "dew" << QString();
        QTest::newRow("short") << "DE" << QString();
    }
    void townFragment()
    {
        QFETCH(QString, skjema);
        QFETCH(QString, sted);
        QCOMPARE(HentSentralstedForSkjema(skjema), sted);
    }

    void placeCountry_data()
    {
        QTest::addColumn<QString>("prefiks");
        QTest::addColumn<QString>("land");
        QTest::newRow("GB by table, not by place") << "GB"
                                                   << "UK";
        QTest::newRow("ER") << "ER"
                            << "UK";
        QTest::newRow("KN Belgium, not Luxembourg") << "KN"
                                                    << "Belgium";
        QTest::newRow("FA") << "FA"
                            << "Denmark";
        QTest::newRow("GD") << "GD"
                            << "Denmark";
        QTest::newRow("RU") << "RU"
                            << "Russia";
        QTest::newRow("-- row") << "SV"
                                << "Sweden";
        // QX has only the QX00 row inserted in initTestCase, so this passes only if the look-up
        // accepts a "00" row as the country row.
        QTest::newRow("00 row") << "QX"
                                << "Kvekkland";
        QTest::newRow("no country row") << "QW" << QString();
        QTest::newRow("lower case is no table entry") << "gb" << QString();
    }
    void placeCountry()
    {
        QFETCH(QString, prefiks);
        QFETCH(QString, land);
        QCOMPARE(SentralLandForStedkode(prefiks), land);
    }

    // A ring with ringings and encounters: only encounters of its own scheme count.
    void severalEncounters()
    {
        // Adds a row for one and the same ring number. Only the scheme and the metal ring code
        // vary, so a change in the answer can only come from those two.
        auto rad = [](const QString &skjema, const QString &metall) {
            test::leggInnRingingData({{"EUScheme", skjema}, {"EUIdentnum", "...JA12345"}, {"EUMetalRi", metall}});
        };
        rad(QStringLiteral("ZAN"), QStringLiteral("0"));
        rad(QStringLiteral("ZAN"), QStringLiteral("2"));
        rad(QStringLiteral("ZAN"), QStringLiteral("4"));
        rad(QStringLiteral("SVS"), QStringLiteral("4"));
        // The argument is scheme and ring number joined, with the number dotted out to ten
        // characters. The three ZAN rows with codes 0, 2 and 4 are not yet several encounters, and
        // the SVS row does not tip the balance although it has the same number.
        QVERIFY(!HarFlereGjenfunn(QStringLiteral("ZAN...JA12345")));
        // One more ZAN row, with code 7, is what turns the answer to true.
        rad(QStringLiteral("ZAN"), QStringLiteral("7"));
        QVERIFY(HarFlereGjenfunn(QStringLiteral("ZAN...JA12345")));
        QVERIFY(!HarFlereGjenfunn(QStringLiteral("ZAN...JA99999")));
        // The tables outlive this test, so the ringing rows are removed before the next one
        // starts.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData"));
    }

    void nationalPlace_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("nasjonal");
        QTest::newRow("prefix") << "NO35" << true;
        // A code of digits alone is as national as one that begins with NO. The next row shows
        // that one leading digit is not enough: 1A02 is refused.
        QTest::newRow("municipality") << "1902" << true;
        QTest::newRow("one digit") << "1A02" << false;
        QTest::newRow("foreign") << "SV12" << false;
        QTest::newRow("scheme letters are no place") << "ZA01" << false;
        QTest::newRow("empty") << QString() << false;
    }
    void nationalPlace()
    {
        QFETCH(QString, kode);
        QFETCH(bool, nasjonal);
        QCOMPARE(ErNasjonalStedkode(kode), nasjonal);
    }

    // The country of the foreign centre of a pair: each test that holds replaces the earlier.
    void foreignCentreCountry_data()
    {
        QTest::addColumn<QStringList>("par");  // ringing scheme, encounter scheme, ringing place, find place
        QTest::addColumn<QString>("land");
        QTest::newRow("all at home") << QStringList{"ZAN", "ZAN", "NO35", "NO02"} << QString();
        QTest::newRow("own ring found abroad") << QStringList{"ZAN", "ZAN", "NO35", "SV12"} << "Sweden";
        QTest::newRow("foreign ring found at home") << QStringList{"DEW", "DEW", "DE12", "NO35"} << "Germany";
        // The municipality 1902 counts as national, so the find place does not replace the Germany
        // already found from the scheme and from DE12.
        QTest::newRow("foreign ring found at a municipality") << QStringList{"DEW", "DEW", "DE12", "1902"} << "Germany";
        QTest::newRow("foreign ring, scheme only") << QStringList{"SVS", "SVS", "NO35", "NO02"} << "Sweden";
        // Traced: scheme DEW gives Germany, ringing place SV12 replaces it with Sweden, and find
        // place GB05 replaces that with UK.
        QTest::newRow("find place replaces ringing place") << QStringList{"DEW", "DEW", "SV12", "GB05"} << "UK";
        // A later test replaces the answer even when it finds nothing. DEW and DE12 both give
        // Germany, then QW01 is foreign but has no country row, so the result ends up empty.
        QTest::newRow("unknown foreign place empties") << QStringList{"DEW", "DEW", "DE12", "QW01"} << QString();
    }
    void foreignCentreCountry()
    {
        QFETCH(QStringList, par);
        QFETCH(QString, land);
        // Each row must hold four texts in the order given beside the column, as they are taken by
        // index.
        QCOMPARE(UtenlandskSentralLand(par[0], par[1], par[2], par[3]), land);
    }
};

TJ_TEST(TestSentraloppslag)
#include "tst_sentraloppslag.moc"
