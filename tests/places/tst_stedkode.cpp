/*
 * Checks the functions that validate and convert typed coordinates, name compass directions, and
 * look up or propose place codes. The text-only tests need no database, while the look-up tests
 * share one program folder that is made by the first test to ask for it and filled with a few
 * extra Norwegian places. Rows written by one test therefore remain for the next, so tests that
 * depend on the contents of provins empty it first. Most slots are fed from a data slot of the
 * same name, one call per row.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "places/Stedkode.h"

#include <QScopeGuard>

#include <memory>

using namespace tj;

namespace {

// Norwegian rows that the reference data lacks: one region, municipalities with boxes
// (south, west, north, east as DDMM), and rows whose box must never be read.
void leggInnKommuner()
{
    // A null of type QString, so the column gets no value at all, which is different from an empty
    // text.
    const QVariant null(QMetaType::fromType<QString>());
    // A box such as "63201000 63301040" runs from 63°20' N, 10°00' E to 63°30' N, 10°40' E. The
    // box of 5000 covers every northern and eastern position, so reading it would add "Hele
    // fylket" to the answers. QW00 carries the former code QV00 for the look-up by old code, and
    // the blanks after Røros are there to test trimming.
    const QList<QVariantList> rows{
        {QStringLiteral("NO50"), null, QStringLiteral("Trøndelag"), null},
        {QStringLiteral("QW00"), QStringLiteral("QV00"), QStringLiteral("Nytt navn"), null},
        {QStringLiteral("5001"), null, QStringLiteral("Trondheim"), QStringLiteral("63201000 63301040")},
        {QStringLiteral("5028"), null, QStringLiteral("Melhus"), QStringLiteral("63101000 63251030")},
        {QStringLiteral("5025"), null, QStringLiteral("Røros  "), QStringLiteral("62301120 62451145")},
        {QStringLiteral("5000"), null, QStringLiteral("Hele fylket"), QStringLiteral("00000000 99999999")},
        {QStringLiteral("5098"), null, QStringLiteral("Bokstavboks"), QStringLiteral("x0000000 99999999")},
        {QStringLiteral("5099"), null, QStringLiteral("Uten boks"), null},
    };
    // The four values are bound by position, so each row must follow the column order of the
    // statement.
    for (const QVariantList &r : rows)
        cnBasisdata.Execute(
            QStringLiteral("Insert into place (CodePlace, OldCodePlace, Place, ExtendedPlace) values (?, ?, ?, ?)"), r);
}

}  // namespace

class TestStedkode : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

    // One program folder for the database tests of this class, made on first use.
    void folder()
    {
        // Without this return a later call would insert the extra places again, and the
        // municipalities would be listed twice.
        if (m_folder)
            return;
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
        // Comes last because it writes through cnBasisdata, which has to be open by then.
        leggInnKommuner();
    }

private slots:
    // Does nothing if no database test ever made the folder.
    void cleanupTestCase() { m_folder.reset(); }

    // After trimming, a valid latitude is four or six digits followed by N or S in either case,
    // thus five or seven characters.
    void latitude_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("DDMMSS N") << "693000N" << true;
        QTest::newRow("DDMM N") << "6930N" << true;
        QTest::newRow("south, small letter") << "335512s" << true;
        QTest::newRow("blanks around") << " 693000N " << true;
        // Only the form is tested: 99 degrees 99 minutes passes, so a caller needing a real
        // position must test the range itself.
        QTest::newRow("no range test") << "999999N" << true;
        QTest::newRow("six characters") << "69300N" << false;
        QTest::newRow("eight characters") << "6930000N" << false;
        QTest::newRow("letter among the digits") << "69300AN" << false;
        // Length and digits are right here, so the letter alone decides.
        QTest::newRow("east is no latitude") << "693000E" << false;
        QTest::newRow("no letter") << "6930000" << false;
        QTest::newRow("Ø") << "6930Ø" << false;
        QTest::newRow("empty") << "" << false;
    }
    void latitude()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(ErGyldigBreddegrad(text), valid);
    }

    // Longitudes may have four, six or seven digits. The degrees take three places only in the
    // seven-digit form; the rest have two.
    void longitude_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("DDDMMSS E") << "0192345E" << true;
        QTest::newRow("DDMMSS E") << "192345E" << true;
        QTest::newRow("DDMM E") << "1923E" << true;
        QTest::newRow("W") << "0192345W" << true;
        QTest::newRow("Ø") << "0192345Ø" << true;
        QTest::newRow("small ø") << "0192345ø" << true;
        QTest::newRow("V") << "0192345V" << true;
        QTest::newRow("small v") << "1923v" << true;
        QTest::newRow("north is no longitude") << "0192345N" << false;
        // Three-digit degrees without seconds are not a known form, although 01923E looks
        // plausible.
        QTest::newRow("six characters") << "01923E" << false;
        QTest::newRow("nine characters") << "01923456E" << false;
        QTest::newRow("letter among the digits") << "0192a45E" << false;
        QTest::newRow("empty") << "" << false;
    }
    void longitude()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(ErGyldigLengdegrad(text), valid);
    }

    // The result is 15 characters long: sign and DDMMSS, then sign and DDDMMSS. Missing seconds
    // become 00 and two-digit degrees get a leading zero, so 1923E becomes +0192300.
    void euringPosition_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full forms") << "693000N"
                                    << "0192345E"
                                    << "+693000+0192345";
        QTest::newRow("no seconds") << "6930N"
                                    << "1923E"
                                    << "+693000+0192300";
        // Six digits are read as 19 degrees 23 minutes 45 seconds, not as three-digit degrees with
        // something cut off.
        QTest::newRow("two-digit degrees with seconds") << "693000N"
                                                        << "192345E"
                                                        << "+693000+0192345";
        QTest::newRow("south and west") << "6930S"
                                        << "1923W"
                                        << "-693000-0192300";
        QTest::newRow("Ø and V") << "335512S"
                                 << "0181530Ø"
                                 << "-335512+0181530";
        // V is the Norwegian letter for west and must give a minus, as W does.
        QTest::newRow("V is west") << "335512N"
                                   << "0181530V"
                                   << "+335512-0181530";
        QTest::newRow("small letters") << "693000n"
                                       << "192345ø"
                                       << "+693000+0192345";
    }
    void euringPosition()
    {
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, expected);
        QCOMPARE(LagEURINGKoordinater(lat, lon), expected);
    }

    // The coarse form hides the last digit of the minutes and both digits of the seconds, so
    // 30'00'' is shown as 3-'--'.
    void formatPosition_data()
    {
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<bool>("coarse");
        QTest::addColumn<QString>("expected");
        QTest::newRow("north east") << "+693000+0192345" << false << "69°30'00''N, 019°23'45''E";
        QTest::newRow("north east coarse") << "+693000+0192345" << true << "69°3-'--'N, 019°2-'--'E";
        QTest::newRow("south west") << "-335512-0181530" << false << "33°55'12''S, 018°15'30''W";
        QTest::newRow("south west coarse") << "-335512-0181530" << true << "33°5-'--'S, 018°1-'--'W";
        // Missing digits leave their places empty. A plus gives N or E and anything else S or W,
        // which is why the absent longitude ends in W.
        QTest::newRow("too short") << "+6930" << false << "69°30'''N, °'''W";
        QTest::newRow("empty") << "" << true << "°-'--'S, °-'--'W";
    }
    void formatPosition()
    {
        QFETCH(QString, coordinates);
        QFETCH(bool, coarse);
        QFETCH(QString, expected);
        QCOMPARE(FormaterKoordinater(coordinates, coarse), expected);
    }

    // Each direction covers 45 degrees centred on its own bearing, so the limits lie at 22.5, 67.5
    // and so on. The rows take the whole degrees on either side of a limit: 22 is north, 23
    // north-east. The four main directions are written with a doubled letter.
    void compassPoint_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "NOR"
                           << "NN";
        QTest::newRow("22") << 22 << "NOR"
                            << "NN";
        QTest::newRow("23") << 23 << "NOR"
                            << "NØ";
        QTest::newRow("67") << 67 << "NOR"
                            << "NØ";
        QTest::newRow("68") << 68 << "NOR"
                            << "ØØ";
        QTest::newRow("135") << 135 << "NOR"
                             << "SØ";
        QTest::newRow("180") << 180 << "NOR"
                             << "SS";
        QTest::newRow("225") << 225 << "NOR"
                             << "SV";
        QTest::newRow("270") << 270 << "NOR"
                             << "VV";
        QTest::newRow("337") << 337 << "NOR"
                             << "NV";
        QTest::newRow("338") << 338 << "NOR"
                             << "NN";
        QTest::newRow("359") << 359 << "NOR"
                             << "NN";
        // North is reached from both ends of the scale, and 360 is accepted because the bearing
        // calculation gives it for due north.
        QTest::newRow("360 is due north") << 360 << "NOR"
                                          << "NN";
        QTest::newRow("361") << 361 << "NOR"
                             << "";
        // -1 is the bearing that BeregnRetningMellomPoster gives for coinciding points, and it has
        // no direction text.
        QTest::newRow("negative") << -1 << "NOR"
                                  << "";
        QTest::newRow("ENG 45") << 45 << "ENG"
                                << "NE";
        QTest::newRow("ENG 90") << 90 << "ENG"
                                << "EE";
        QTest::newRow("ENG 157") << 157 << "ENG"
                                 << "SE";
        QTest::newRow("ENG 225") << 225 << "ENG"
                                 << "SW";
        QTest::newRow("ENG 270") << 270 << "ENG"
                                 << "WW";
        QTest::newRow("ENG 315") << 315 << "ENG"
                                 << "NW";
        QTest::newRow("ENG 0") << 0 << "ENG"
                               << "NN";
        QTest::newRow("ENG 360") << 360 << "ENG"
                                 << "NN";
        // Any language other than ENG falls back to the Norwegian letters in this row, not to an
        // empty text.
        QTest::newRow("other language") << 90 << "GER"
                                        << "ØØ";
    }
    void compassPoint()
    {
        QFETCH(int, degrees);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(RetningSomTekst(degrees, language), expected);
    }

    // The code texts begin with a blank and are empty when nothing is found, so they can be put
    // straight after a name.
    void placeNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("names");      // country, region, municipality
        QTest::addColumn<QStringList>("rewritten");  // the code as the country and region look-ups read it
        QTest::addColumn<QStringList>("codeTexts");  // " [code]" twins
        QTest::newRow("region") << "NO30" << QStringList{"Norway", "Østfold", ""} << QStringList{"NO30", "NO30"}
                                << QStringList{" [NO--]", " [NO30]", ""};
        // A four-digit code is a Norwegian municipality. The country look-up reads it as NO-- and
        // the region look-up puts NO before its first two digits, giving NO50 for 5001.
        QTest::newRow("municipality number")
            << "5001" << QStringList{"Norway", "Trøndelag", "Trondheim"} << QStringList{"NO--", "NO50"}
            << QStringList{" [NO--]", " [NO50]", " [5001]"};
        // The name keeps its trailing blanks here, whereas MuligeKommuner trims them.
        QTest::newRow("municipality name as stored")
            << "5025" << QStringList{"Norway", "Trøndelag", "Røros  "} << QStringList{"NO--", "NO50"}
            << QStringList{" [NO--]", " [NO50]", " [5025]"};
        // The country follows from the code being a number, so Norway is found even though neither
        // the region NO99 nor the municipality exists.
        QTest::newRow("unknown municipality")
            << "9999" << QStringList{"Norway", "", ""} << QStringList{"NO--", "NO99"} << QStringList{" [NO--]", "", ""};
        // The country is found through its former code QV00, and the code text then shows the
        // current code QW00. The rewritten code is still the one that was passed in.
        QTest::newRow("country by its former code") << "QV20" << QStringList{"Nytt navn", "", ""}
                                                    << QStringList{"QV20", "QV20"} << QStringList{" [QW00]", "", ""};
        QTest::newRow("country of a region") << "DEAB" << QStringList{"Germany", "Oberbayern", ""}
                                             << QStringList{"DEAB", "DEAB"} << QStringList{" [DE--]", " [DEAB]", ""};
        QTest::newRow("code listed twice: first row")
            << "FE00" << QStringList{"Myanmar", "Myanmar", ""} << QStringList{"FE00", "FE00"}
            << QStringList{" [FE00]", " [FE00]", ""};
        QTest::newRow("unknown code") << "ZZ99" << QStringList{"", "", ""} << QStringList{"ZZ99", "ZZ99"}
                                      << QStringList{"", "", ""};
        // Two letters are enough to find the country but not a region, and the code is handed back
        // without being padded.
        QTest::newRow("too short") << "NO" << QStringList{"Norway", "", ""} << QStringList{"NO", "NO"}
                                   << QStringList{" [NO--]", "", ""};
        QTest::newRow("empty") << "" << QStringList{"", "", ""} << QStringList{"", ""} << QStringList{"", "", ""};
        QTest::newRow("letters with æøå")
            << "ÆØ12" << QStringList{"", "", ""} << QStringList{"ÆØ12", "ÆØ12"} << QStringList{"", "", ""};
    }
    void placeNames()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, code);
        QFETCH(QStringList, names);
        QFETCH(QStringList, rewritten);
        QFETCH(QStringList, codeTexts);
        folder();
        // Started with a value that no row expects, so the row with the empty code proves that the
        // functions do write to these arguments.
        QString asCountry = QStringLiteral("x"), asRegion = QStringLiteral("x");
        QCOMPARE(LandFraStedkode(code, &asCountry), names.at(0));
        QCOMPARE(FylkeFraStedkode(code, &asRegion), names.at(1));
        QCOMPARE(KommuneFraStedkode(code), names.at(2));
        QCOMPARE(asCountry, rewritten.at(0));
        QCOMPARE(asRegion, rewritten.at(1));
        QCOMPARE(LandkodeFraStedkode(code), codeTexts.at(0));
        QCOMPARE(FylkeskodeFraStedkode(code), codeTexts.at(1));
        QCOMPARE(KommunekodeFraStedkode(code), codeTexts.at(2));

        // The same from the end of a locality line.
        if (code.size() != 4)
            return;
        // Shorter codes have left by now: with NO, the last four characters of the line would be
        // "1 NO" and include the accuracy.
        const QString line = QStringLiteral("Brattøra  +632530+0102400 1 ") + code;
        // Name and code text are compared joined, which covers both functions in one check.
        QCOMPARE(LandFraListetekst(line) + LandkodeFraListetekst(line), names.at(0) + codeTexts.at(0));
        QCOMPARE(FylkeFraListetekst(line) + FylkeskodeFraListetekst(line), names.at(1) + codeTexts.at(1));
        QCOMPARE(KommuneFraListetekst(line) + KommunekodeFraListetekst(line), names.at(2) + codeTexts.at(2));
    }

    // A look-up answers "" when the database cannot answer, here because it is not open.
    void lookUpsSurviveADatabaseError()
    {
        // Keeps the current connection so that it can be put back. The test works without a
        // backend too, since it wants a connection that is not open.
        const db::Connection basisdata = cnBasisdata;
        cnBasisdata = db::Connection();
        // Runs on each way out, including the early return of a failing QCOMPARE. Otherwise the
        // following tests would be left with the closed connection.
        const auto tilbake = qScopeGuard([&] { cnBasisdata = basisdata; });
        const QString line = QStringLiteral("Brattøra  +632530+0102400 1 5001");
        QString asCountry, asRegion;
        // Every look-up in this list is called once, first those that take a code and then those
        // that take a locality line.
        const QStringList svar{LandFraStedkode(QStringLiteral("5001"), &asCountry),
                               FylkeFraStedkode(QStringLiteral("5001"), &asRegion),
                               KommuneFraStedkode(QStringLiteral("5001")),
                               LandkodeFraStedkode(QStringLiteral("DEAB")),
                               FylkeskodeFraStedkode(QStringLiteral("DEAB")),
                               KommunekodeFraStedkode(QStringLiteral("5001")),
                               LandFraListetekst(line),
                               LandkodeFraListetekst(line),
                               FylkeFraListetekst(line),
                               FylkeskodeFraListetekst(line),
                               KommuneFraListetekst(line),
                               KommunekodeFraListetekst(line)};
        QCOMPARE(svar, QStringList(12, QString()));
        // The rewriting is pure text work, so the arguments are filled in even though the query
        // gives no answer.
        QCOMPARE(asCountry, QStringLiteral("NO--"));
        QCOMPARE(asRegion, QStringLiteral("NO50"));
    }

    // Box bounds are inclusive on all sides. None of the expected lists names 5000, 5098 or 5099,
    // so the rows with an unwanted, unreadable or absent box must be passed over without stopping
    // the search.
    void possibleMunicipalities_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lines");  // after the heading
        // 63°28' is inside Trondheim's box, which ends at 63°30', but north of Melhus, which ends
        // at 63°25'.
        QTest::newRow("inside one box") << "632830N"
                                        << "0102400E"
                                        << "Trondheim (5001) \n";
        // This is the south-west corner of Trondheim's box and a point on the western edge of
        // Melhus's, so both are listed.
        QTest::newRow("on two boxes' bounds") << "632000N"
                                              << "0100000E"
                                              << "Trondheim (5001) \nMelhus (5028) \n";
        QTest::newRow("north-east corner") << "633000N"
                                           << "0104000E"
                                           << "Trondheim (5001) \n";
        // One minute beyond the upper bound is enough to fall outside.
        QTest::newRow("just north of it") << "633100N"
                                          << "0104000E"
                                          << "";
        QTest::newRow("name trimmed") << "623500N"
                                      << "0113000E"
                                      << "Røros (5025) \n";
        QTest::newRow("no seconds") << "6328N"
                                    << "1024E"
                                    << "Trondheim (5001) \n";
        QTest::newRow("two-digit degrees with seconds") << "632830N"
                                                        << "102400E"
                                                        << "Trondheim (5001) \n";
        QTest::newRow("nowhere") << ""
                                 << ""
                                 << "";
    }
    void possibleMunicipalities()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, lines);
        folder();
        // The heading is returned even when no municipality fits, so a caller cannot test for an
        // empty text to see that nothing was found.
        QCOMPARE(MuligeKommuner(lat, lon), QStringLiteral("Mulig kommune(r) kan være: \n") + lines);
    }

    void placeProposals_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QStringList>("expected");
        // Degrees and minutes are written as a decimal number, not converted: 63°28'30'' becomes
        // 63.28 and the seconds are dropped. South and west are negative.
        QTest::addColumn<QList<double>>("position");  // as handed to the distance
        const QString trondheim = QStringLiteral("Norway, Trøndelag, Trondheim [5001]");
        // The two blanks before the bracket stay because the municipality between them is empty.
        const QString region50 = QStringLiteral("Norway, Trøndelag,  [NO50]");
        const QString region20 = QStringLiteral("Norway, Akershus (Oslo included),  [NO20]");
        QTest::newRow("north east") << "632830N"
                                    << "0102400E" << QStringList{trondheim, region50, region20}
                                    << QList<double>{63.28, 10.24};
        QTest::newRow("short forms") << "6328N"
                                     << "1024E" << QStringList{trondheim, region50, region20}
                                     << QList<double>{63.28, 10.24};
        QTest::newRow("small letters") << "632830n"
                                       << "0102400ø" << QStringList{trondheim, region50, region20}
                                       << QList<double>{63.28, 10.24};
        // The boxes hold northern and eastern positions, so Trondheim drops out. The regions
        // remain because the distance function used in the test looks only at the centre.
        QTest::newRow("south west: regions only")
            << "632830S"
            << "0102400W" << QStringList{region50, region20} << QList<double>{-63.28, -10.24};
        QTest::newRow("west: regions only")
            << "632830N"
            << "0102400V" << QStringList{region50, region20} << QList<double>{63.28, -10.24};
    }
    void placeProposals()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QStringList, expected);
        QFETCH(QList<double>, position);
        folder();
        // The folder is shared by all rows of this test, so the centres of the row before have to
        // go, along with any others that would add calls.
        cnBasisdata.Execute(QStringLiteral("Delete from provins"));
        // A null number, so that NO26 has no radius at all rather than a radius of 0.
        const QVariant none(QMetaType::fromType<double>());
        // Halves are rounded to the even number before the comparison with the radius: 100.5
        // becomes 100 and is within 100. Rounding up would give 101 and lose NO50. The last three
        // rows have a radius that would accept any of these distances, so they would show in the
        // result if they were not skipped.
        const QList<QVariantList> centres{
            {QStringLiteral("NO50"), QStringLiteral("6325N01024E"), 100.0},  // 100.5 km: rounds to 100
            {QStringLiteral("NO20"), QStringLiteral("5955N01045E"), 60.0},   // 59.5 km: rounds to 60
            {QStringLiteral("NO33"), QStringLiteral("6325S01024W"), 100.0},  // 100.51 km: too far
            {QStringLiteral("NO26"), QStringLiteral("6245N00700E"), none},   // no radius
            {QStringLiteral("SE--"), QStringLiteral("6000N01500E"), 9999.0},
            {QStringLiteral("+A00"), QStringLiteral("6000N01500E"), 9999.0},
            {QStringLiteral("-B00"), QStringLiteral("6000N01500E"), 9999.0},
        };
        for (const QVariantList &r : centres)
            cnBasisdata.Execute(QStringLiteral("Insert into provins (ProvKod, Mittpunkt, Radie) values (?, ?, ?)"), r);

        QList<QList<double>> calls;
        // Records its arguments and answers by the latitude of the centre, which has to match
        // exactly. The southern centre, -63.25, falls through to 100.51.
        const AvstandFunksjon distance = [&calls](double ala, double alo, double bla, double blo) {
            calls.append({ala, alo, bla, blo});
            return bla == 63.25 ? 100.5 : bla == 59.55 ? 59.5 : 100.51;
        };
        QCOMPARE(ForeslåStedkodeLinjer(lat, lon, distance), expected);
        // Three centres in the order they were inserted. The row without a radius and the last
        // three must be left out before the distance is asked for.
        const QList<QList<double>> centresRead{{63.25, 10.24}, {59.55, 10.45}, {-63.25, -10.24}};
        // Compared before the loop, because a longer list of calls would make the loop read past
        // the end of centresRead.
        QCOMPARE(calls.size(), centresRead.size());
        for (int i = 0; i < calls.size(); ++i)
            QCOMPARE(calls.at(i),
                     (QList<double>{position.at(0), position.at(1), centresRead.at(i).at(0), centresRead.at(i).at(1)}));
    }

    // Leaves out the distance argument, so the built-in calculation is tested together with the
    // radius comparison.
    void placeProposalsGreatCircle()
    {
        TJ_REQUIRE_BACKEND();
        folder();
        cnBasisdata.Execute(QStringLiteral("Delete from provins"));
        // Trøndelag's centre is the position itself; Oslo lies some 390 km south.
        cnBasisdata.Execute(QStringLiteral("Insert into provins (ProvKod, Mittpunkt, Radie) values (?, ?, ?)"),
                            {QStringLiteral("NO50"), QStringLiteral("6328N01024E"), 10.0});
        // 390 km is outside a radius of 300, so the first call gives no line for Oslo's region;
        // raising the radius to 400 below brings it in as the third.
        cnBasisdata.Execute(QStringLiteral("Insert into provins (ProvKod, Mittpunkt, Radie) values (?, ?, ?)"),
                            {QStringLiteral("NO20"), QStringLiteral("5955N01045E"), 300.0});
        // The municipality comes before the regions, as its box is a closer match than a radius.
        QCOMPARE(ForeslåStedkodeLinjer(QStringLiteral("632830N"), QStringLiteral("0102400E")),
                 (QStringList{QStringLiteral("Norway, Trøndelag, Trondheim [5001]"),
                              QStringLiteral("Norway, Trøndelag,  [NO50]")}));
        cnBasisdata.Execute(QStringLiteral("Update provins set Radie = ? where ProvKod = ?"),
                            {400.0, QStringLiteral("NO20")});
        QCOMPARE(ForeslåStedkodeLinjer(QStringLiteral("632830N"), QStringLiteral("0102400E")).size(), 3);
    }

    void placeProposalsNone()
    {
        TJ_REQUIRE_BACKEND();
        folder();
        // 20000 km is about half the Earth's circumference, as far apart as two places can be.
        const AvstandFunksjon far = [](double, double, double, double) { return 20000.0; };
        // 10° N, 0° E lies within the box of 5000 but in no other box added here, so an empty list
        // also shows that 5000 is passed over.
        QVERIFY(ForeslåStedkodeLinjer(QStringLiteral("100000N"), QStringLiteral("0000000E"), far).isEmpty());
    }

    // A line holds name, coordinates, accuracy and place code, separated by semicolons. Blanks
    // around the accuracy and place code and after the name are ignored; a leading blank or
    // another letter case in the name makes it a different locality.
    void localityExists_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("exists");
        QTest::newRow("the same line") << "Brattøra;+632530+0102400;1;5001;" << true;
        QTest::newRow("same length, other letters") << "Brattørb;+632530+0102400;1;5001;" << false;
        QTest::newRow("æøå of the same length") << "Æøåæøåøæ;+632530+0102400;1;5001;" << false;
        QTest::newRow("other letter case") << "BRATTØRA;+632530+0102400;1;5001;" << false;
        QTest::newRow("leading blank of the name") << " Brattøra;+632530+0102400;1;5001;" << false;
        QTest::newRow("trailing blanks of the name") << "Brattøra   ;+632530+0102400;1;5001;" << true;
        QTest::newRow("longer name") << "Brattøra sør;+632530+0102400;1;5001;" << false;
        QTest::newRow("accuracy with blanks") << "Brattøra;+632530+0102400; 1 ;5001;" << true;
        QTest::newRow("other accuracy") << "Brattøra;+632530+0102400;0;5001;" << false;
        QTest::newRow("place code with blanks") << "Brattøra;+632530+0102400;1; 5001  ;" << true;
        QTest::newRow("other place code") << "Brattøra;+632530+0102400;1;5028;" << false;
        QTest::newRow("other coordinates") << "Brattøra;+632530+0102401;1;5001;" << false;
        // A line with fields missing is answered with false and must not lead to reading beyond
        // the last field.
        QTest::newRow("too few fields") << "Brattøra;+632530+0102400" << false;
        QTest::newRow("empty") << "" << false;
    }
    void localityExists()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, line);
        QFETCH(bool, exists);
        folder();
        // The function runs once per data row on the same folder, so the locality is added only
        // while the table is empty. Its name is stored with two trailing blanks, which means that
        // even the plain first row depends on the stored name being trimmed.
        if (!cnLocalities.Scalar(QStringLiteral("Select count(*) from localities")).toInt())
            cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, EUAccCordinates, "
                                                "EUPlaceCode) values (?, ?, ?, ?)"),
                                 {QStringLiteral("Brattøra  "), QStringLiteral("+632530+0102400"), QStringLiteral("1"),
                                  QStringLiteral("5001")});
        QCOMPARE(FinnesLokalitet(line), exists);
    }
};

TJ_TEST(TestStedkode)
#include "tst_stedkode.moc"
