/*
 * Drives the distance and bearing window as a user would, by typing into its four boxes and
 * clicking its buttons, then checks box texts, result labels and messages. The data slots pair
 * typed text with the expected outcome, skriv enters it, resultater reads the answer, and a
 * Dialogs object records the messages. A second class does the same sums from coordinates stored
 * in RingingData, over connections opened once for the class. Spraak and the windows held by
 * ui::Forms are shared, so a test that changes them puts them back.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "places/AvstandMellomPoster.h"
#include "places/frm_Retning_Avstand.h"
#include "platform/ui/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace tj;

namespace {

// These texts are compared in full with what the window shows, so the blank at the end of some of
// them counts.
const QString kAntallTegn =
    QStringLiteral("Ulovlig antall tegn brukt. Bredde- og lengdegrader må bestå av minst fire tall + bokstav. ");
const QString kBreddeBokstav = QStringLiteral("Breddegrader må angis med N eller S som siste tegn i tallet. ");
const QString kLengdeBokstav = QStringLiteral("Lengdegrader må angis med Ø eller V som siste tegn i tallet. ");
// The limit itself is accepted: 5960N is calculated, 5961N gives this message.
const QString kMinutter = QStringLiteral("Ulovlig minuttverdi (> 60)");
const QString kUtenforKloden = QStringLiteral(
    "Ulovlig posisjon. Breddegrader kan ikke være over 90 grader og lengdegrader ikke over 180 grader. ");

// Types key by key, so the boxes' length limits and letter handling meet the same input as from a
// keyboard. The list must hold at least four texts, in the order latitude, longitude, latitude,
// longitude.
void skriv(frm_Retning_Avstand &w, const QStringList &bokser)
{
    const QList<QLineEdit *> t{w.Text1, w.Text2, w.Text3, w.Text4};
    for (int i = 0; i < 4; ++i) {
        // Without this, a second call on the same window would add to the old text, and the length
        // limit would cut the new one.
        t[i]->clear();
        QTest::keyClicks(t[i], bokser[i]);
    }
}

// Gives two pairs of distance in km and bearing in degrees. The pairs can differ in bearing: 282
// and 280 for the same two points, where the first is the great-circle value that AvstaRet_Ortho
// also gives.
QStringList resultater(const frm_Retning_Avstand &w)
{
    return {w.Label12->text(), w.Label13->text(), w.Label14->text(), w.Label15->text()};
}

}  // namespace

// The tests build a window of their own, apart from the one that goes through ui::Forms and the
// one that calls the static function.
class TestRetningAvstandVindu : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheButtonDisabled()
    {
        frm_Retning_Avstand w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Avstand og vinkel mellom to punkter"));
        QVERIFY(!w.Command1->isEnabled());
        // Only the first latitude enables the calculation.
        QTest::keyClicks(w.Text2, QStringLiteral("1045E"));
        QTest::keyClicks(w.Text3, QStringLiteral("6023N"));
        QTest::keyClicks(w.Text4, QStringLiteral("0520E"));
        QVERIFY(!w.Command1->isEnabled());
        // A single character is enough; whether the text is a valid latitude is not decided until
        // the button is clicked.
        QTest::keyClicks(w.Text1, QStringLiteral("5"));
        QVERIFY(w.Command1->isEnabled());
        // The boxes stop at six and seven characters.
        QTest::keyClicks(w.Text1, QStringLiteral("9550000"));
        // The 5 from before stays in front, so 59550000 was typed and the last two zeros were
        // dropped.
        QCOMPARE(w.Text1->text(), QStringLiteral("595500"));
        w.Text2->clear();
        QTest::keyClicks(w.Text2, QStringLiteral("001045000E"));
        // The letter came after the seventh character and never got in.
        QCOMPARE(w.Text2->text(), QStringLiteral("0010450"));
    }

    // The columns are the typed text, the boxes after the click and the four labels. In Norwegian
    // the click leaves capital letters in the boxes, with E turned into Ø and W into V.
    void beregning_data()
    {
        QTest::addColumn<QStringList>("skrevet");
        QTest::addColumn<QStringList>("bokser");
        QTest::addColumn<QStringList>("tall");
        QTest::newRow("east") << QStringList{"5955N", "1045E", "6023N", "0520E"}
                              << QStringList{"5955N", "1045Ø", "6023N", "0520Ø"}
                              << QStringList{"304", "282", "304", "280"};
        // Mirroring both longitudes mirrors the bearings: 360 - 282 = 78 and 360 - 280 = 80, with
        // the distances unchanged.
        QTest::newRow("small letters, west")
            << QStringList{"5955n", "1045w", "6023n", "0520w"} << QStringList{"5955N", "1045V", "6023N", "0520V"}
            << QStringList{"304", "78", "304", "80"};
        QTest::newRow("Ø and V typed") << QStringList{"5955N", "1045ø", "6023N", "0520Ø"}
                                       << QStringList{"5955N", "1045Ø", "6023N", "0520Ø"}
                                       << QStringList{"304", "282", "304", "280"};
        // Leading zeros do not count: 001045 is 10 degrees 45 minutes, just as 1045 is, so the
        // numbers equal those of the first row.
        QTest::newRow("seven-character longitude")
            << QStringList{"5955N", "001045E", "6023N", "0520E"} << QStringList{"5955N", "001045Ø", "6023N", "0520Ø"}
            << QStringList{"304", "282", "304", "280"};
        // From 30 to 20 degrees south the way goes northwards, so the bearing stays below 90.
        // Losing the sign of S would turn it towards the south.
        QTest::newRow("southern hemisphere")
            << QStringList{"3000S", "0000E", "2000S", "0500E"} << QStringList{"3000S", "0000Ø", "2000S", "0500Ø"}
            << QStringList{"1220", "25", "1220", "24"};
        QTest::newRow("identical points")
            << QStringList{"5955N", "1045E", "5955N", "1045E"} << QStringList{"5955N", "1045Ø", "5955N", "1045Ø"}
            << QStringList{"0", "0", "0", "0"};
        // 59 degrees 60 minutes counts as 60 degrees, one degree or 111 km from 6100N. Due north
        // is shown as 360, while 0 appears for identical points.
        QTest::newRow("60 minutes pass") << QStringList{"5960N", "1045E", "6100N", "1045E"}
                                         << QStringList{"5960N", "1045Ø", "6100N", "1045Ø"}
                                         << QStringList{"111", "360", "111", "360"};
        // Ten degrees of latitude give 1111 km, and from the pole every way leads south.
        QTest::newRow("from the pole") << QStringList{"9000N", "1045E", "8000N", "1045E"}
                                       << QStringList{"9000N", "1045Ø", "8000N", "1045Ø"}
                                       << QStringList{"1111", "180", "1111", "180"};
        // 180 west is the same meridian as 180 east, so the points are one degree apart on the
        // equator. A plain difference of 179 and -180 would give 359 degrees.
        QTest::newRow("to 180 west") << QStringList{"0000N", "17900E", "0000N", "18000W"}
                                     << QStringList{"0000N", "17900Ø", "0000N", "18000V"}
                                     << QStringList{"111", "90", "111", "90"};
    }
    void beregning()
    {
        QFETCH(QStringList, skrevet);
        QFETCH(QStringList, bokser);
        QFETCH(QStringList, tall);
        tj::test::Dialogs d;
        frm_Retning_Avstand w;
        skriv(w, skrevet);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // Checked first, so that an unexpected refusal fails with its message text and not merely
        // with blank labels.
        QCOMPARE(d.texts(), QStringList());
        // The outer parentheses are needed because the macro would otherwise split the braced list
        // at its commas.
        QCOMPARE((QStringList{w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Text4->text()}), bokser);
        QCOMPARE(resultater(w), tall);
    }

    // The positions are taken from beregning_data and the numbers must be the same; the language
    // may change only the letters.
    void englishLettersKept_data()
    {
        QTest::addColumn<QStringList>("skrevet");
        QTest::addColumn<QStringList>("bokser");
        QTest::addColumn<QStringList>("tall");
        QTest::newRow("east") << QStringList{"5955N", "1045E", "6023N", "0520e"}
                              << QStringList{"5955N", "1045E", "6023N", "0520E"}
                              << QStringList{"304", "282", "304", "280"};
        QTest::newRow("west") << QStringList{"5955N", "1045W", "6023N", "0520w"}
                              << QStringList{"5955N", "1045W", "6023N", "0520W"}
                              << QStringList{"304", "78", "304", "80"};
        QTest::newRow("Norwegian letters typed")
            << QStringList{"0000N", "17900Ø", "0000N", "18000V"} << QStringList{"0000N", "17900E", "0000N", "18000W"}
            << QStringList{"111", "90", "111", "90"};
    }
    // In English east and west are E and W, typed and shown.
    void englishLettersKept()
    {
        QFETCH(QStringList, skrevet);
        QFETCH(QStringList, bokser);
        QFETCH(QStringList, tall);
        tj::test::Dialogs d;
        // Set before the window is built, so that both its construction and the calculation see
        // English.
        Spraak = QStringLiteral("ENG");
        frm_Retning_Avstand w;
        skriv(w, skrevet);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // Restored before the first comparison, because a failing QCOMPARE leaves the function at
        // once and later tests would then run in English.
        Spraak = QStringLiteral("NOR");
        QCOMPARE(d.texts(), QStringList());
        QCOMPARE((QStringList{w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Text4->text()}), bokser);
        QCOMPARE(resultater(w), tall);
    }

    void meldinger_data()
    {
        QTest::addColumn<QStringList>("skrevet");
        QTest::addColumn<QString>("melding");
        QTest::newRow("six-character latitude") << QStringList{"59550N", "1045E", "6023N", "0520E"} << kAntallTegn;
        QTest::newRow("four-character longitude") << QStringList{"5955N", "104E", "6023N", "0520E"} << kAntallTegn;
        QTest::newRow("empty second point") << QStringList{"5955N", "1045E", "", ""} << kAntallTegn;
        // The length is right here, but a non-digit gets the same message as a wrong length.
        QTest::newRow("letter among the digits") << QStringList{"59A5N", "1045E", "6023N", "0520E"} << kAntallTegn;
        QTest::newRow("latitude letter") << QStringList{"5955N", "1045E", "6023E", "0520E"} << kBreddeBokstav;
        QTest::newRow("longitude letter") << QStringList{"5955N", "1045E", "6023N", "0520N"} << kLengdeBokstav;
        QTest::newRow("61 minutes") << QStringList{"5961N", "1045E", "6023N", "0520E"} << kMinutter;
        QTest::newRow("61 minutes of longitude") << QStringList{"5955N", "1045E", "6023N", "0561E"} << kMinutter;
        QTest::newRow("91 north") << QStringList{"9100N", "1045E", "6023N", "0520E"} << kUtenforKloden;
        // Sixty minutes pass the minute test, but 90 degrees and 60 minutes make 91, so the range
        // test refuses the position.
        QTest::newRow("90 degrees 60 minutes south")
            << QStringList{"5955N", "1045E", "9060S", "0520E"} << kUtenforKloden;
        QTest::newRow("181 east") << QStringList{"5955N", "18100E", "6023N", "0520E"} << kUtenforKloden;
        // The length is allowed, and the last two digits are minutes, which leaves 1810 degrees.
        QTest::newRow("seven-character longitude past 180")
            << QStringList{"5955N", "1045E", "6023N", "181000W"} << kUtenforKloden;
    }
    void meldinger()
    {
        QFETCH(QStringList, skrevet);
        QFETCH(QString, melding);
        tj::test::Dialogs d;
        // The message is announced before the click that brings it up.
        d.expect(melding);
        frm_Retning_Avstand w;
        skriv(w, skrevet);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(d.texts(), QStringList{melding});
        QCOMPARE(d.shown.at(0).buttons, int(msg::vbInformation));
        // A refusal leaves no partial result, not even when the first point was valid.
        QCOMPARE(resultater(w), QStringList({"", "", "", ""}));
    }

    // A position the formulas cannot take is refused with one message; the window goes on.
    void refusedPositionGoesOn_data()
    {
        // One row has the bad latitude in the first point, the other in the second.
        QTest::addColumn<QStringList>("skrevet");
        QTest::newRow("beyond the north pole") << QStringList{"9500N", "1045E", "6023N", "0520E"};
        QTest::newRow("beyond the south pole") << QStringList{"5955N", "1045E", "9130S", "0520E"};
    }
    void refusedPositionGoesOn()
    {
        QFETCH(QStringList, skrevet);
        tj::test::Dialogs d;
        d.expect(kUtenforKloden);
        frm_Retning_Avstand w;
        // Shown here because the later isVisible test would fail for a window that was never
        // opened.
        w.show();
        skriv(w, skrevet);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(resultater(w), QStringList({"", "", "", ""}));
        QVERIFY(w.isVisible());
        skriv(w, {"5955N", "1045E", "6023N", "0520E"});
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(resultater(w), QStringList({"304", "282", "304", "280"}));
        // Still one message, so the second calculation raised none.
        QCOMPARE(d.shown.size(), 1);
    }

    // "Avslutt" only hides the window: it opens again with its boxes and results.
    void avsluttKeepsTheWindow()
    {
        tj::test::Dialogs d;
        auto *w = ui::Forms::get<frm_Retning_Avstand>();
        // exec blocks until the window closes, so the typing and clicking are queued first and run
        // once its event loop has started.
        QTimer::singleShot(0, w, [w] {
            skriv(*w, {"5955N", "1045E", "6023N", "0520E"});
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        });
        w->exec();
        QVERIFY(ui::Forms::isLoaded<frm_Retning_Avstand>());
        QStringList sett;
        // Reads the labels before anything is typed, so the values can come only from the first
        // opening. Capturing sett by reference works because exec returns before sett goes out of
        // scope.
        QTimer::singleShot(0, w, [w, &sett] {
            sett = resultater(*w) << w->Text2->text();
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        });
        // Must give the same window again: the queued click goes to w, and another instance would
        // stay open.
        ui::Forms::get<frm_Retning_Avstand>()->exec();
        QCOMPARE(sett, QStringList({"304", "282", "304", "280", "1045Ø"}));
        QVERIFY(d.shown.isEmpty());
        // The next test requires that no such window is loaded, and the slots run in the order
        // they are declared.
        ui::Forms::unload<frm_Retning_Avstand>();
    }

    void servesOtherWindowsWithoutShowing()
    {
        // Variables and not literals, since the function writes to its arguments. Positions go in
        // as degrees times 100 plus minutes, 5955 for 59 degrees 55 minutes.
        double a = 5955, b = 1045, c = 6023, d = 520;
        // The distance fills five places and the bearing three, with no separator, so callers can
        // cut the text by position.
        QCOMPARE(frm_Retning_Avstand::AvstaRet_Ortho(a, b, c, d), QStringLiteral("  304282"));
        // 60 degrees 23 minutes is 60.3833, left in the variable with two decimals. A caller
        // cannot reuse it as degrees and minutes.
        QCOMPARE(c, 60.38);
        QVERIFY(!ui::Forms::isLoaded<frm_Retning_Avstand>());
    }
};

class TestAvstandMellomPoster : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

    // An unknown ring gives a recordset without rows, which the "no record" case relies on.
    db::Recordset post(const QString &ring)
    {
        return db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData where EUIdentnum = ?"), {ring});
    }

private slots:
    // Without a backend m_folder stays null and nothing is inserted; the tests that read the
    // database begin with TJ_REQUIRE_BACKEND.
    void initTestCase()
    {
        if (!tj::test::backendAvailable())
            return;
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
        // Coordinates are a signed DDMMSS latitude followed by a signed DDDMMSS longitude. C
        // differs from A in the seconds alone, and F, G and H hold an empty text, a letter and 95
        // degrees north.
        const QList<QStringList> rader{
            {"A", "+595500+0104500"}, {"B", "+602300+0052000"}, {"C", "+595559+0104559"},
            {"D", "-300000+0000000"}, {"E", "-200000+0050000"}, {"F", ""},
            {"G", "+59x500+0104500"}, {"H", "+955500+0104500"},
        };
        for (const QStringList &r : rader)
            cnRingdata.Execute(
                QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUCoordinates) values ('ZAN', ?, ?)"),
                {r[0], r[1]});
    }
    void cleanupTestCase() { m_folder.reset(); }

    // Results are right-aligned text, five places for the distance and three for an ordinary
    // bearing, so the blanks are part of the expected value.
    void mellomPoster_data()
    {
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("til");
        QTest::addColumn<QString>("avstand");
        QTest::addColumn<QString>("retning");
        QTest::newRow("ringing to control") << "A"
                                            << "B"
                                            << "  304"
                                            << "282";
        // Without seconds both positions are 59 degrees 55 minutes by 10 degrees 45 minutes.
        // Coinciding points give the bearing -1 here, where the window shows 0.
        QTest::newRow("the seconds are not used") << "C"
                                                  << "A"
                                                  << "    0"
                                                  << "-1";
        QTest::newRow("southern hemisphere") << "D"
                                             << "E"
                                             << " 1220"
                                             << " 25";
        QTest::newRow("no coordinates") << "A"
                                        << "F"
                                        << ""
                                        << "";
        QTest::newRow("coordinates that are not numbers") << "G"
                                                          << "A"
                                                          << ""
                                                          << "";
        QTest::newRow("no record") << "A"
                                   << "none"
                                   << ""
                                   << "";
        QTest::newRow("a position off the globe") << "H"
                                                  << "A"
                                                  << ""
                                                  << "";
    }
    void mellomPoster()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, fra);
        QFETCH(QString, til);
        QFETCH(QString, avstand);
        QFETCH(QString, retning);
        const db::Recordset rs1 = post(fra), rs2 = post(til);
        QCOMPARE(BeregnAvstandMellomPoster(rs1, rs2), avstand);
        QCOMPARE(BeregnRetningMellomPoster(rs1, rs2), retning);
    }

    // A default-constructed recordset has never been opened. It is given once as the first and
    // once as the second argument, and both calls must answer with an empty text.
    void closedRecordset()
    {
        TJ_REQUIRE_BACKEND();
        const db::Recordset lukket;
        QCOMPARE(BeregnAvstandMellomPoster(lukket, post("A")), QString());
        QCOMPARE(BeregnRetningMellomPoster(post("A"), lukket), QString());
    }
};

// The Q_OBJECT classes are defined in a .cpp file, so the moc output has to be included after
// them.
TJ_TEST(TestRetningAvstandVindu)
TJ_TEST(TestAvstandMellomPoster)
#include "tst_retning_avstand.moc"
