/*
 * Checks the rules around the locality window without the window: how its boxes are filled out,
 * how a locality line is built and read, which checks a save makes and in what order, and how
 * positions convert to and from UTM and grid references. The check functions hand back a message,
 * empty when all is well, and a save puts its messages through a callback that the tests answer
 * from a script. All cases share one program folder with a few places added to its reference data,
 * and each starts with an empty locality table.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "places/Lokalitet.h"
#include "places/Lokalitetsregler.h"
#include "platform/db/Recordset.h"

#include <memory>

using namespace tj;
using tj::test::Dialogs;

namespace {

// The save asks as the window asks: through the message interface the test scripts.
const Lokalitetssvar viaDialog = [](const Lokalitetsmelding &m) { return msg::MsgBox(m.tekst, m.knapper); };

const QString Norge = QStringLiteral("Norge [NO--]");  // the place table's English name, in Norwegian
// A choice in the lists is a name followed by its four-character code in brackets. The code is
// what a save stores: this choice ends up as NO35.
const QString Troms = QStringLiteral("Troms [NO35]");
const QString Tromso = QStringLiteral("Tromsø [3501]");
const QString Sverige = QStringLiteral("Sverige [SV--]");
const QString Sodermanland = QStringLiteral("Södermanland [SV56]");
// Only the leading digit is stored as the accuracy; the saved lines further down hold 0 for this
// choice and 1 for the next.
const QString Noyaktig = QStringLiteral("0 = Nøyaktig etter koordinatene (radius 1 km)");
const QString Fem = QStringLiteral("1 = Innenfor en radius på 5 km");

// Both the save's check 3 and the tip check give this text. The tests compare messages letter for
// letter, so a changed word in the program must be changed here too.
const QString kFormat = QStringLiteral(
    "Ulovlig oppsett av lengde- og/eller breddegrader. Breddegrader settes opp med 4 eller 6 siffer og angivelse av "
    "'N' eller 'S' som det siste tegnet. Lengdegrader settes opp med 4, 6 eller 7 siffer og 'E' eller 'W' som det "
    "siste.");
const QString kSekunder00 = QStringLiteral(
    "Du har angitt sekunder som '00' for lengde- og breddegrad. Samtidig har du angitt beste stedsnøyaktighet. Hvis du "
    "bare har registrert grader og minutter skal du velge '1' som nøyaktighet. Vil du likevel lagre det som det står?");

// The reference data lacks municipalities and centres: a municipality of Troms with a box around
// Tromsø (69°30'-69°50'N, 18°40'-19°30'E), and centres at 60°00'N 10°00'E for Södermanland
// (radius 30 km) and Sweden (40 km).
void leggInnSteder()
{
    // The box is packed as its south-west and north-east corners, each with four digits of
    // latitude and four of longitude: 6930 1840 and 6950 1930.
    cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place, ExtendedPlace) values (?, ?, ?)"),
                        {QStringLiteral("3501"), QStringLiteral("Tromsø"), QStringLiteral("69301840 69501930")});
    // Both rows share one centre and differ in radius only, so a single position can show whether
    // the region's or the country's radius was used.
    for (const auto &[kode, radie] : {std::pair{"SV56", 30.0}, std::pair{"SV--", 40.0}})
        cnBasisdata.Execute(QStringLiteral("Insert into provins (ProvKod, Mittpunkt, Radie) values (?, ?, ?)"),
                            {QString::fromUtf8(kode), QStringLiteral("6000N01000E"), radie});
}

// The default "--" is the first entry of the region and municipality lists and stands for nothing
// chosen.
Lokalitetsfelt felt(const QString &navn, const QString &bredde, const QString &lengde, const QString &noyaktighet,
                    const QString &land, const QString &region = QStringLiteral("--"),
                    const QString &kommune = QStringLiteral("--"))
{
    return {navn, bredde, lengde, noyaktighet, land, region, kommune};
}

// Counts the rows directly, to show that a refused save wrote nothing.
int antallLokaliteter() { return cnLocalities.Scalar(QStringLiteral("Select count(*) from localities")).toInt(); }

}  // namespace

// Makes the struct known to Qt's meta type system, through which the test data columns pass. The
// macro has to stand outside every namespace, hence the full name.
Q_DECLARE_METATYPE(tj::Lokalitetsfelt)

class TestLokalitetsregler : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

private slots:
    // One program folder for the class; each case starts from an empty register.
    void init()
    {
        TJ_REQUIRE_BACKEND();
        // init runs before every data row as well, so the folder is built only the first time. The
        // places go in with it, and repeating that would insert them again.
        if (!m_folder) {
            m_folder = std::make_unique<tj::test::ProgramFolder>();
            m_folder->openConnections();
            leggInnSteder();
        }
        // Only the localities are emptied. Cases must take keys from the rows they read and not
        // count on them starting from 1.
        cnLocalities.Execute(QStringLiteral("Delete from localities"));
    }
    void cleanupTestCase() { m_folder.reset(); }

    void boxesFilledOutWhenLeft_data()
    {
        QTest::addColumn<QString>("boks");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("utfylt");
        QTest::newRow("latitude digits") << "bredde"
                                         << "693000"
                                         << "693000N";
        // Five digits are taken as a latitude below 10 degrees that lacks its leading zero: 93000
        // is 9°30'00".
        QTest::newRow("latitude short") << "bredde"
                                        << "93000"
                                        << "093000N";
        QTest::newRow("latitude small letter") << "bredde"
                                               << "693000s"
                                               << "693000S";
        QTest::newRow("latitude of four stays") << "bredde"
                                                << "5930"
                                                << "5930";
        // Longitudes have three digits for the degrees, so six digits get a zero in front: 192345
        // becomes 019°23'45".
        QTest::newRow("longitude digits") << "lengde"
                                          << "192345"
                                          << "0192345E";
        QTest::newRow("longitude with letter") << "lengde"
                                               << "192345w"
                                               << "0192345W";
        // Already complete with seven digits and a letter, so nothing is added.
        QTest::newRow("longitude of eight stays") << "lengde"
                                                  << "1023000W"
                                                  << "1023000W";
        // Five digits do not tell where the degrees end, and the text is left as typed.
        QTest::newRow("longitude of five stays") << "lengde"
                                                 << "19230"
                                                 << "19230";
        // Grid digits are filled up from the right, since the first ones weigh most: 79 stands for
        // 79 km, that is 79000 m. Zeros in front would move the position.
        QTest::newRow("grid two digits") << "rute"
                                         << "79"
                                         << "79000";
        QTest::newRow("grid four digits") << "rute"
                                          << "7958"
                                          << "79580";
        // An empty box must stay empty and not turn into 00000.
        QTest::newRow("grid empty") << "rute"
                                    << ""
                                    << "";
    }
    void boxesFilledOutWhenLeft()
    {
        QFETCH(QString, boks);
        QFETCH(QString, tekst);
        QFETCH(QString, utfylt);
        const QString r = boks == QLatin1String("bredde")   ? UtfyltBreddegrad(tekst)
                          : boks == QLatin1String("lengde") ? UtfyltLengdegrad(tekst)
                                                            : UtfyltRutesiffer(tekst);
        QCOMPARE(r, utfylt);
    }

    void localityLineReadFromItsRightEnd_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("linje");
        QTest::newRow("plain") << "Tromsø"
                               << "Tromsø +693000+0192345 1 3501";
        // The name may hold blanks and commas, so the line cannot be split at its first blank.
        QTest::newRow("blanks inside") << "Tromsø havn, ytre del"
                                       << "Tromsø havn, ytre del +693000+0192345 1 3501";
        // Blanks around the name are dropped when the line is built, so the name read back is the
        // trimmed one.
        QTest::newRow("blanks around") << "  Hamna  "
                                       << "Hamna +693000+0192345 1 3501";
        QTest::newRow("apostrophe") << "O'Hara's bukt"
                                    << "O'Hara's bukt +693000+0192345 1 3501";
    }
    // Builds a line, compares it with the expected text and takes it apart again. The part after
    // the name has a fixed length, 15 characters of coordinates, one of accuracy and four of place
    // code, with blanks between them: 22 in all. The last check passes just those 22, which leave
    // no room for a name, and must get nothing back.
    void localityLineReadFromItsRightEnd()
    {
        QFETCH(QString, navn);
        QFETCH(QString, linje);
        const Lokalitet l{7, navn, QStringLiteral("+693000+0192345"), QStringLiteral("1"), QStringLiteral("3501")};
        QCOMPARE(Lokalitetslinje(l), linje);
        const std::optional<Lokalitet> lest = DelLokalitetslinje(linje);
        QVERIFY(lest);
        QCOMPARE(lest->navn, navn.trimmed());
        QCOMPARE(lest->koordinater, l.koordinater);
        QCOMPARE(lest->noyaktighet, l.noyaktighet);
        QCOMPARE(lest->stedkode, l.stedkode);
        // The key 7 is not part of the line, so a locality read from one has key 0 and cannot be
        // used to find its row.
        QCOMPARE(lest->id, 0);
        // A line too short to hold the fixed part is no locality line.
        QVERIFY(!DelLokalitetslinje(linje.right(22)));
    }

    // The signs turn into letters and the digits stay as they are: + gives N and E, - gives S and
    // W. The second position is negative both ways, so a swapped pair of letters would show.
    void coordinatesGiveTheBoxes()
    {
        QCOMPARE(BreddeFraKoordinater(QStringLiteral("+693000+0192345")), QStringLiteral("693000N"));
        QCOMPARE(LengdeFraKoordinater(QStringLiteral("+693000+0192345")), QStringLiteral("0192345E"));
        QCOMPARE(BreddeFraKoordinater(QStringLiteral("-335512-0702512")), QStringLiteral("335512S"));
        QCOMPARE(LengdeFraKoordinater(QStringLiteral("-335512-0702512")), QStringLiteral("0702512W"));
    }

    void placeLists()
    {
        const QStringList land = Landliste();
        QVERIFY(land.contains(Norge));
        QCOMPARE(Standardland(land), Norge);
        const QStringList norske = Regionliste(QStringLiteral("NO--"));
        QCOMPARE(norske.first(), QStringLiteral("--"));
        QVERIFY(norske.contains(Troms));
        // The country's own code must not turn up among its regions, though it begins with the
        // same two letters.
        QVERIFY(!norske.contains(Norge));
        // Texel's code ends in 00, which no other region's may.
        const QStringList nederland = Regionliste(QStringLiteral("NL--"));
        QCOMPARE(nederland.count(QStringLiteral("Texel [NL00]")), 1);
        // The one municipality comes from leggInnSteder. A region without any, as in the next
        // line, still gets the "--" entry.
        QCOMPARE(Kommuneliste(QStringLiteral("NO35")), (QStringList{QStringLiteral("--"), Tromso}));
        QCOMPARE(Kommuneliste(QStringLiteral("SV56")), QStringList{QStringLiteral("--")});
        QCOMPARE(Noyaktighetsliste(QStringLiteral("NOR")).value(1), Fem);
        // Standardland depends on the global Ordning: with a value it does not know, no country is
        // preselected.
        Ordning = QStringLiteral("XYZ");
        QCOMPARE(Standardland(land), QString());
        // Ordning is shared by the whole program, so the value is put back for the cases that
        // follow.
        Ordning = QStringLiteral("ZAN");
    }

    // The finest choice wins: the municipality's code if one is chosen, else the region's, else
    // the country's. With nothing chosen the code is empty.
    void placeCodeOfTheChoice()
    {
        QCOMPARE(ValgtStedkode(felt({}, {}, {}, {}, Norge, Troms, Tromso)), QStringLiteral("3501"));
        QCOMPARE(ValgtStedkode(felt({}, {}, {}, {}, Norge, Troms)), QStringLiteral("NO35"));
        QCOMPARE(ValgtStedkode(felt({}, {}, {}, {}, Norge)), QStringLiteral("NO--"));
        QCOMPARE(ValgtStedkode(felt({}, {}, {}, {}, {}, {}, {})), QString());
    }

    // The number in a row's name is the check expected to stop the save, and 0 means that all
    // pass. A failing row is in order for the checks before its own; what comes after may be wrong
    // too, as in the first row, where all but the name and country is empty and still only the
    // name is reported.
    void saveChecksInOrder_data()
    {
        QTest::addColumn<Lokalitetsfelt>("f");
        QTest::addColumn<int>("steg");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("knapper");
        const QString n = QStringLiteral("Tromsø");
        const QString b = QStringLiteral("693000N"), l = QStringLiteral("0192345E");
        // The buttons are part of the result: the first two only inform, while the third asks Yes
        // or No and lets the save go on after a Yes.
        const int info = msg::vbInformation, advarsel = msg::vbExclamation, sporsmal = msg::vbQuestion | msg::vbYesNo;
        QTest::newRow("1 blank name") << felt(QStringLiteral("   "), {}, {}, {}, Norge) << 1
                                      << "Du må angi et lokalitetsnavn" << info;
        QTest::newRow("2 no longitude") << felt(n, b, QStringLiteral(" "), Fem, Norge) << 2
                                        << "Du må angi lengde- og breddegrad" << advarsel;
        // The four digits lack their letter. With it, 6930N is accepted, as a row for check 9
        // shows.
        QTest::newRow("3 four-digit latitude")
            << felt(n, QStringLiteral("6930"), l, Fem, Norge) << 3 << kFormat << advarsel;
        // N is a valid letter, but not for a longitude.
        QTest::newRow("3 longitude letter")
            << felt(n, b, QStringLiteral("0192345N"), Fem, Norge) << 3 << kFormat << advarsel;
        QTest::newRow("4 latitude 91") << felt(n, QStringLiteral("910000N"), l, Fem, Norge) << 4
                                       << "Breddegrader kan ikke være høyere enn 90." << info;
        QTest::newRow("5 longitude 181") << felt(n, b, QStringLiteral("1810000E"), Fem, Norge) << 5
                                         << "Lengdegrader kan ikke være høyere enn 180." << info;
        QTest::newRow("6 latitude minutes 60") << felt(n, QStringLiteral("696000N"), l, Fem, Norge) << 6
                                               << "Minutter kan ikke ha en høyere verdi enn 59." << advarsel;
        QTest::newRow("6 longitude minutes 60") << felt(n, b, QStringLiteral("0196000E"), Fem, Norge) << 6
                                                << "Minutter kan ikke ha en høyere verdi enn 59." << advarsel;
        QTest::newRow("7 seconds 60") << felt(n, QStringLiteral("693060N"), l, Fem, Norge) << 7
                                      << "Sekunder kan ikke ha en høyere verdi enn 59." << advarsel;
        QTest::newRow("8 no accuracy") << felt(n, b, l, QStringLiteral(" "), Norge) << 8 << "Du må angi nøyaktighet."
                                       << advarsel;
        // Both the latitude and the longitude have seconds 00 here. The row with 0192301E further
        // down passes, so one value with real seconds is enough to avoid the question.
        QTest::newRow("9 seconds 00 with accuracy 0")
            << felt(n, b, QStringLiteral("0192300E"), Noyaktig, Norge) << 9 << kSekunder00 << sporsmal;
        // Leaving the seconds out counts the same as writing 00.
        QTest::newRow("9 degrees and minutes only")
            << felt(n, QStringLiteral("6930N"), QStringLiteral("1923E"), Noyaktig, Norge) << 9 << kSekunder00
            << sporsmal;
        // One minute north of the box, which ends at 69°50'. The only box put in is that of
        // Tromsø, so no municipality is suggested after the text.
        QTest::newRow("10 north of the municipality")
            << felt(n, QStringLiteral("695100N"), l, Fem, Norge, Troms, Tromso) << 10
            << "Ulovlige koordinater (breddegrader) i forhold til kommune. Mulig kommune(r) kan være: \n"
            << info;
        // One minute east of the box's edge at 19°30'. The longitude message carries another icon
        // than the latitude one, so the two expected values differ on purpose.
        QTest::newRow("10 east of the municipality")
            << felt(n, b, QStringLiteral("0193100E"), Fem, Norge, Troms, Tromso) << 10
            << "Ulovlige koordinater (lengdegrader) i forhold til kommune. Mulig kommune(r) kan være: \n"
            << advarsel;
        // 27 minutes of latitude north of the centre is about 50 km, and the region's radius of 30
        // km leaves 20 km outside.
        QTest::newRow("10 outside the region")
            << felt(n, QStringLiteral("602700N"), QStringLiteral("0100000E"), Fem, Sverige, Sodermanland) << 10
            << "Posisjonen er 20 km utenfor oppgitt land/region. Vil du likevel lagre denne posisjonen?" << sporsmal;
        // The same position without a region is measured against the country's 40 km, which leaves
        // 10 km.
        QTest::newRow("10 outside the country")
            << felt(n, QStringLiteral("602700N"), QStringLiteral("0100000E"), Fem, Sverige) << 10
            << "Posisjonen er 10 km utenfor oppgitt land/region. Vil du likevel lagre denne posisjonen?" << sporsmal;
        // Passing: the bounds themselves, a Norwegian place without a box, a centre within reach.
        QTest::newRow("bounds 90 and 180")
            << felt(n, QStringLiteral("900000N"), QStringLiteral("1800000E"), Fem, Norge) << 0 << "" << 0;
        // 69°30' is exactly the southern edge of the box, so the edge itself counts as inside.
        QTest::newRow("inside the municipality") << felt(n, b, l, Fem, Norge, Troms, Tromso) << 0 << "" << 0;
        QTest::newRow("one second not 00") << felt(n, b, QStringLiteral("0192301E"), Noyaktig, Norge) << 0 << "" << 0;
        // 16 minutes of latitude is about 29.6 km, just within the region's 30 km.
        QTest::newRow("within the radius")
            << felt(n, QStringLiteral("601600N"), QStringLiteral("0100000E"), Fem, Sverige, Sodermanland) << 0 << ""
            << 0;
        // A short longitude is read as 19 degrees 23 minutes, not as 192 degrees.
        QTest::newRow("short longitude") << felt(n, b, QStringLiteral("1923E"), Fem, Norge) << 0 << "" << 0;
    }
    void saveChecksInOrder()
    {
        QFETCH(Lokalitetsfelt, f);
        QFETCH(int, steg);
        QFETCH(QString, melding);
        QFETCH(int, knapper);
        const Lokalitetsmelding m = SjekkLokalitet(f);
        // The number is compared first, so that a failure names the check that stopped the save
        // before the texts are compared.
        QCOMPARE(m.steg, steg);
        QCOMPARE(m.tekst, melding);
        QCOMPARE(m.knapper, knapper);
    }

    // Answers the questions in three ways. A No to either must leave the table empty and return no
    // line; only Yes to both writes the row.
    void questionsLetTheSaveGoOn()
    {
        // Accuracy 0 with seconds 00, 20 km outside the region: two questions, then the row.
        const Lokalitetsfelt f = felt(QStringLiteral(" Nora's tjern "), QStringLiteral("602700N"),
                                      QStringLiteral("0100000E"), Noyaktig, Sverige, Sodermanland);
        {
            // Each script lives in a block of its own, so that its answers and the list of shown
            // messages do not reach the next.
            Dialogs d;
            d.expect(kSekunder00, msg::vbNo);
            QCOMPARE(LagreLokalitet(f, true, 0, viaDialog), QString());
            QCOMPARE(antallLokaliteter(), 0);
        }
        {
            Dialogs d;
            // Yes to the first question leads to the second, about the distance, and No there
            // stops the save.
            d.expect(kSekunder00, msg::vbYes).answer(msg::vbNo);
            QCOMPARE(LagreLokalitet(f, true, 0, viaDialog), QString());
            QCOMPARE(antallLokaliteter(), 0);
        }
        Dialogs d;
        // Four answers, as each of the two saves below asks two questions.
        d.answer(msg::vbYes).answer(msg::vbYes).answer(msg::vbYes).answer(msg::vbYes);
        // The name has lost the blanks around it and kept its apostrophe, the letters of the
        // position have become signs, and the region's code stands last.
        const QString linje = QStringLiteral("Nora's tjern +602700+0100000 0 SV56");
        QCOMPARE(LagreLokalitet(f, true, 0, viaDialog), linje);
        // No test for a twin: saving again gives a second row.
        QCOMPARE(LagreLokalitet(f, true, 0, viaDialog), linje);
        // Shows that the second save asked both questions again and did not remember the answers.
        QCOMPARE(d.shown.size(), 4);
        const QList<Lokalitet> rader = FinnLokaliteter(QStringLiteral("nora"));
        QCOMPARE(rader.size(), 2);
        QCOMPARE(rader.first().navn, QStringLiteral("Nora's tjern"));
        QCOMPARE(rader.first().koordinater, QStringLiteral("+602700+0100000"));
    }

    void updateGoesToTheRowOfItsKey()
    {
        for (const char *navn : {"Hamna", "Hamnb"})
            LeggTilLokalitet({0, QString::fromUtf8(navn), QStringLiteral("+693000+0192345"), QStringLiteral("1"),
                              QStringLiteral("3501")});
        // The key is looked up by searching, because the number a new row gets depends on what was
        // inserted before.
        const int andre = FinnLokaliteter(QStringLiteral("hamnb")).first().id;
        Dialogs d;
        // This position lies inside the box of Tromsø and the accuracy is 1, so no question comes
        // up and the script needs no answers.
        const Lokalitetsfelt f = felt(QStringLiteral("Hamna sør"), QStringLiteral("693500N"),
                                      QStringLiteral("0192000E"), Fem, Norge, Troms, Tromso);
        // With false as the second argument the row with the given key is overwritten; the saves
        // above pass true and add a row.
        QCOMPARE(LagreLokalitet(f, false, andre, viaDialog), QStringLiteral("Hamna sør +693500+0192000 1 3501"));
        QCOMPARE(LesLokalitet(andre)->navn, QStringLiteral("Hamna sør"));
        // The neighbour has kept its position, so the update touched only the row with that key.
        QCOMPARE(FinnLokaliteter(QStringLiteral("hamna")).first().koordinater, QStringLiteral("+693000+0192345"));
        // A row that is not there: said, nothing written, no line handed back.
        d.expect(QStringLiteral("Lokaliteten finnes ikke lenger i lokalitetstabellen. Ingenting er lagret."));
        // No row has key 0, so the update finds nothing to change and must not add a row instead.
        QCOMPARE(LagreLokalitet(f, false, 0, viaDialog), QString());
        QCOMPARE(antallLokaliteter(), 2);
        // No expected message is left waiting, which proves that the missing row was reported.
        QCOMPARE(d.pending(), 0);
    }

    void tipChecks_data()
    {
        QTest::addColumn<QString>("bredde");
        QTest::addColumn<QString>("lengde");
        QTest::addColumn<QString>("melding");
        // An empty box has its own text here, spelled as the program spells it, and not the save's
        // message for missing degrees.
        QTest::newRow("empty") << ""
                               << "0192345E"
                               << "Ulovlige koordianter.";
        // Five digits and a letter fit neither of the two allowed lengths.
        QTest::newRow("form") << "69300N"
                              << "0192345E" << kFormat;
        QTest::newRow("minutes 60") << "696000N"
                                    << "0192345E"
                                    << "Minutter kan ikke ha en høyere verdi enn 59.";
        QTest::newRow("passes") << "693000N"
                                << "0192345E"
                                << "";
    }
    void tipChecks()
    {
        QFETCH(QString, bredde);
        QFETCH(QString, lengde);
        QFETCH(QString, melding);
        // Only the text is compared, not the number of the check or the buttons.
        QCOMPARE(SjekkTipsposisjon(bredde, lengde).tekst, melding);
    }

    void latitudeLongitudeToUtm()
    {
        UTMFelt utm;
        // A conversion returns a message that counts as false when there is nothing to say, so the
        // negation here means success.
        QVERIFY(!KonverterTilUTM(QStringLiteral("693000N"), QStringLiteral("0192345E"), utm));
        // The letter means different things in the two zone boxes: N in the metre row is the
        // northern hemisphere, while W in the grid row is the latitude band from 64 to 72 degrees
        // north.
        QCOMPARE(utm.sone, QStringLiteral("34N"));
        QCOMPARE(utm.ruteSone, QStringLiteral("34W"));
        QCOMPARE(utm.ost.size(), 6);
        QCOMPARE(utm.nord.size(), 7);
        QCOMPARE(utm.ruteOst.size(), 5);
        // And back again to the same position.
        QString b, l;
        // Whole metres are fine enough to give the same second back: at this latitude a second is
        // about 31 m northwards and 11 m eastwards.
        QVERIFY(!KonverterFraUTM(utm.sone, utm.ost, utm.nord, b, l));
        QCOMPARE(b, QStringLiteral("693000N"));
        QCOMPARE(l, QStringLiteral("0192345E"));
        // The way back from the grid reference is checked more loosely: the hemisphere, the
        // degrees and the tens of minutes.
        QVERIFY(!KonverterFraRute(utm, b, l));
        QCOMPARE(b.right(1), QStringLiteral("N"));
        QCOMPARE(l.left(4), QStringLiteral("0192"));
        // Minutes of 60 pass here, though the save refuses them.
        QVERIFY(!KonverterTilUTM(QStringLiteral("696000N"), QStringLiteral("0192345E"), utm));
        // 61 minutes is the first value refused. The text for the latitude has no full stop and
        // the one for the longitude below has, so they are two separate messages.
        QCOMPARE(KonverterTilUTM(QStringLiteral("696100N"), QStringLiteral("0192345E"), utm).tekst,
                 QStringLiteral("Grader og minutter kan ikke ha en verdi over 60"));
        QCOMPARE(KonverterTilUTM(QStringLiteral("693000N"), QStringLiteral("0196100E"), utm).tekst,
                 QStringLiteral("Grader og minutter kan ikke ha en verdi over 60."));
        // The longitude lacks its letter, so the format is refused before any numbers are checked.
        QCOMPARE(KonverterTilUTM(QStringLiteral("6930N"), QStringLiteral("0192345"), utm).tekst,
                 QStringLiteral("Feil i formatet."));
    }

    void zoneOfTheExactLongitude_data()
    {
        QTest::addColumn<QString>("bredde");
        QTest::addColumn<QString>("lengde");
        QTest::addColumn<QString>("sone");
        // 0°30' west belongs to zone 30, which runs from 6 degrees west to Greenwich. Cutting the
        // longitude to whole degrees first would give 0 and so zone 31.
        QTest::newRow("half a degree west") << "513000N"
                                            << "0003000W"
                                            << "30N";
        QTest::newRow("half a degree east") << "513000N"
                                            << "0003000E"
                                            << "31N";
        // Here S is the southern hemisphere, not a latitude band. 18°25'12" east lies in zone 34,
        // from 18 to 24 degrees.
        QTest::newRow("south") << "335512S"
                               << "0182512E"
                               << "34S";
        // Both values are negative: 58°20' west lies between 60 and 54 degrees west, which is zone
        // 21.
        QTest::newRow("west of Greenwich, south") << "345000S"
                                                  << "0582000W"
                                                  << "21S";
    }
    // The zone box is the zone the metres are projected in, so they convert back to the position.
    void zoneOfTheExactLongitude()
    {
        QFETCH(QString, bredde);
        QFETCH(QString, lengde);
        QFETCH(QString, sone);
        UTMFelt utm;
        QVERIFY(!KonverterTilUTM(bredde, lengde, utm));
        QCOMPARE(utm.sone, sone);
        QString b, l;
        // Feeds the zone and metres straight back. Had the metres been projected from another
        // central meridian than the zone box says, the longitude would come out degrees away.
        QVERIFY(!KonverterFraUTM(utm.sone, utm.ost, utm.nord, b, l));
        QCOMPARE(b, bredde);
        QCOMPARE(l, lengde);
    }

    void utmMetresToLatitudeLongitude()
    {
        QString b, l;
        // On the central meridian the longitude is a whole number of degrees.
        QVERIFY(!KonverterFraUTM(QStringLiteral("32N"), QStringLiteral("500000"), QStringLiteral("6651832"), b, l));
        QCOMPARE(b.right(1), QStringLiteral("N"));
        // An easting of 500000 is the central meridian itself, for zone 32 at 32 * 6 - 183 = 9
        // degrees east.
        QCOMPARE(l, QStringLiteral("0090000E"));
        // 100 km west of the meridian at 3 degrees west, so the longitude stays west of Greenwich.
        QVERIFY(!KonverterFraUTM(QStringLiteral("30N"), QStringLiteral("400000"), QStringLiteral("6651832"), b, l));
        QCOMPARE(l.right(1), QStringLiteral("W"));
        // 100 km west of the meridian at 3 degrees east is less than 2 degrees at this latitude,
        // so the result is still east.
        QVERIFY(!KonverterFraUTM(QStringLiteral("31N"), QStringLiteral("400000"), QStringLiteral("6651832"), b, l));
        QCOMPARE(l.right(1), QStringLiteral("E"));
        const QString feil = QStringLiteral("Feil i UTM_meter formatet.");
        // Three faults share one text: no zone, an easting of five digits instead of six, and,
        // last, a zone that ends in a digit instead of a letter.
        QCOMPARE(KonverterFraUTM(QString(), QStringLiteral("500000"), QStringLiteral("6651832"), b, l).tekst, feil);
        QCOMPARE(KonverterFraUTM(QStringLiteral("32N"), QStringLiteral("50000"), QStringLiteral("6651832"), b, l).tekst,
                 feil);
        QCOMPARE(
            KonverterFraUTM(QStringLiteral("322"), QStringLiteral("500000"), QStringLiteral("6651832"), b, l).tekst,
            feil);
    }

    void gridReferenceChecks()
    {
        // The grid row starts with digits where the two square letters belong, the first of the
        // faults tried.
        QString b, l;
        UTMFelt utm{
            QStringLiteral("32N"),  {}, {}, QStringLiteral("32V"), QStringLiteral("12"), QStringLiteral("55776"),
            QStringLiteral("51832")};
        QCOMPARE(KonverterFraRute(utm, b, l).tekst, QStringLiteral("Feil i UTM_koordinat format."));
        utm.ruteBokstaver = QStringLiteral("NM");
        // The letters are right now, but a northing of three digits is refused as well; the
        // conversion does not fill it up.
        utm.ruteNord = QStringLiteral("518");
        QCOMPARE(KonverterFraRute(utm, b, l).tekst, QStringLiteral("Feil i UTM_koordinat format."));
        // Without a zone box the metres stand and the metre row's message follows.
        utm.ruteNord = QStringLiteral("51832");
        // The grid row is complete again, but the metre row lacks its zone. The grid reference is
        // turned into metres first and the metres into a position after that, so the second step
        // is the one that fails.
        utm.sone.clear();
        QCOMPARE(KonverterFraRute(utm, b, l).tekst, QStringLiteral("Feil i UTM_meter formatet."));
        // The metre boxes are filled even though a message came back. In zone 32 the square letter
        // N begins at 500 km east, so 55776 becomes 555776.
        QCOMPARE(utm.ost, QStringLiteral("555776"));
        QCOMPARE(utm.nord.size(), 7);
    }
};

TJ_TEST(TestLokalitetsregler)
#include "tst_lokalitetsregler.moc"
