/*
 * Drives the species picker through its real controls: search by name or number, the boxes that
 * widen or change the set, the list of undetermined taxa, and the ways to choose or quit. Each
 * test first builds Oppsett, which adds a few species to the reference table, and then loads the
 * window, which fills its lettered lines from that table. Most tests read the lines through
 * linjer() and the choice through Valgt(), while one goes through VelgArtFraListe, as a caller in
 * the program does. The language is a global setting that the window and the tests share, so it is
 * set back after every test.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/frm_Arter.h"
#include "common/ui/Listekontroller.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace tj;
using tj::test::iDialog;

namespace {

// The form in which the picker lists and returns a species: name, scientific name in parentheses
// and number in brackets. On screen the line has its letter in front, as in "A - ".
const QString Smalom = QStringLiteral("Smålom (Gavia stellata) [00020]");

// The reference species, with an older number for Smålom, two bats and an obsolete code.
struct Oppsett : tj::test::Vindusoppsett {
    // The base set-up comes first, as the statements here need an open connection and a filled
    // species table.
    Oppsett()
    {
        // Gives this species a four-digit number beside its five-digit one. "002" typed in Text2
        // and "00020" typed in Text3 must then both lead to it, each by its own column.
        cnBasisdata.Execute(QStringLiteral("Update species set EUONr = ? where EUNr = ?"),
                            {QStringLiteral("0020"), QStringLiteral("00020")});
        const QList<QVariantList> rader{
            {QStringLiteral("99010"), QStringLiteral("Nordflaggermus"), QStringLiteral("northern bat"),
             QStringLiteral("Eptesicus nilssonii"), QStringLiteral("F"), -1},
            {QStringLiteral("99020"), QStringLiteral("Skimmelflaggermus"), QVariant(QMetaType::fromType<QString>()),
             QStringLiteral("Vespertilio murinus"), QStringLiteral("F"), 0},
            {QStringLiteral("99030"), QStringLiteral("Smålom, gammel kode"), QStringLiteral("old loon"),
             QStringLiteral("Gavia stellata"), QStringLiteral("L"), -1},
        };
        for (const QVariantList &r : rader)
            cnBasisdata.Execute(QStringLiteral("Insert into species (EUNr, Spcnor, SpcEng, spcLat, NoLXL, EuNotNew) "
                                               "values (?, ?, ?, ?, ?, ?)"),
                                r);
    }
};

// Check boxes take a click on their box or text, not on the space beside them.
void kryss(QCheckBox *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Gathers the lines in the order they stand on screen and skips the empty ones, so an empty result
// means that nothing is listed.
QStringList linjer(const frm_Arter &w)
{
    QStringList ut;
    for (const ui::ClickLabel *l : w.Label1)
        if (!l->text().isEmpty())
            ut << l->text();
    return ut;
}

}  // namespace

class TestArter : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after each test, also a failed one, so that English does not leak into the next.
    void cleanup() { Spraak = QStringLiteral("NOR"); }

    void foundByNameAndNumbers_data()
    {
        QTest::addColumn<QString>("boks");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("Norwegian name, other case") << "Text1"
                                                    << "SMÅL";
        QTest::newRow("scientific name") << "Text1"
                                         << "gavia stel";
        QTest::newRow("national number") << "Text2"
                                         << "002";
        QTest::newRow("EURING number") << "Text3"
                                       << "00020";
    }
    void foundByNameAndNumbers()
    {
        QFETCH(QString, boks);
        QFETCH(QString, tekst);
        Oppsett o;
        QString valgt;
        // The first function opens the picker and does not return until it is closed. The second
        // runs while the picker is open, so it must end by closing it, here with Return.
        iDialog([&] { valgt = VelgArtFraListe(QStringLiteral("Hent 'art")); },
                [&] {
                    auto *w = tj::test::modal<frm_Arter>();
                    QVERIFY(w);
                    // Nothing is listed before something has been typed.
                    QVERIFY(linjer(*w).isEmpty());
                    auto *t = w->findChild<QLineEdit *>(boks);
                    QTest::keyClicks(t, tekst);
                    QCOMPARE(w->Label1[0]->text(), QStringLiteral("A - ") + Smalom);
                    QTest::keyClick(t, Qt::Key_Return);
                });
        QCOMPARE(valgt, Smalom);
        // The picker is unloaded once the choice is handed over, so the next call starts with a
        // new window.
        QVERIFY(!ui::Forms::isLoaded<frm_Arter>());
    }

    void nameSearchFoldsEveryLetterAndKeepsToItsSet()
    {
        Oppsett o;
        auto w = tj::test::lastetVindu<frm_Arter>();
        // The capitals typed must match small letters, Æ included, and also inside a word, as in
        // Praktærfugl. The expected order is that of the Norwegian alphabet, where Æ comes after
        // Z.
        QTest::keyClicks(w->Text1, QStringLiteral("ÆRF"));
        QCOMPARE(linjer(*w), (QStringList{QStringLiteral("A - Hærfugl (Upupa epops) [08460]"),
                                          QStringLiteral("B - Praktærfugl (Somateria spectabilis) [02070]"),
                                          QStringLiteral("C - Ærfugl (Somateria mollissima) [02060]")}));
        // The obsolete code only with "Alle arter" (it is class L).
        w->Text1->setText(QStringLiteral("gammel"));
        QVERIFY(linjer(*w).isEmpty());
        kryss(w->Check1);
        QVERIFY(linjer(*w).isEmpty());
        kryss(w->Check1);
        // Bats whatever their flag; "Alle arter" is off meanwhile.
        w->Text1->setText(QStringLiteral("flagger"));
        QVERIFY(linjer(*w).isEmpty());
        // The text is already in the box, so ticking must itself repeat the search. The two bats
        // carry different flags, -1 and 0, and both are listed.
        kryss(w->Check2);
        QVERIFY(!w->Check1->isEnabled());
        QCOMPARE(linjer(*w).size(), 2);
        // Ctrl and the letter choose that line.
        QTest::keyClick(w->Text1, Qt::Key_B, Qt::ControlModifier);
        // Line B is the second one, and Skimmelflaggermus sorts after Nordflaggermus.
        QCOMPARE(w->Valgt(), QStringLiteral("Skimmelflaggermus (Vespertilio murinus) [99020]"));
    }

    void numberWithoutMatchKeepsTheLines()
    {
        Oppsett o;
        auto w = tj::test::lastetVindu<frm_Arter>();
        // 00020 begins with 0002, so Smålom is among the lines. Other species may share that
        // beginning, which is why only its own line is counted.
        QTest::keyClicks(w->Text3, QStringLiteral("0002"));
        const QStringList funnet = linjer(*w);
        QCOMPARE(funnet.filter(Smalom).size(), 1);
        // The box now holds 00029, which finds nothing. A number search then leaves the last lines
        // standing, while a name without a match empties them, as the test above shows.
        QTest::keyClicks(w->Text3, QStringLiteral("9"));
        QCOMPARE(linjer(*w), funnet);
        // An empty line chooses nothing.
        QTest::mouseClick(w->Label1[19], Qt::LeftButton);
        QVERIFY(w->isVisible());
    }

    void specialCodesUndeterminedTaxaAndQuit()
    {
        Oppsett o;
        auto w = tj::test::lastetVindu<frm_Arter>();
        QVERIFY(Oppforinger(w->Combo1).contains(QStringLiteral("Lom sp. [00059]")));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(linjer(*w), QStringList{QStringLiteral("A - Ukjent art (Unknown species) [00000]")});
        const int lom = w->Combo1->findText(QStringLiteral("Lom sp. [00059]"));
        w->Combo1->setCurrentIndex(lom);
        // Setting the index from code does not emit activated(), which Qt sends only when the user
        // picks an entry. The signal is therefore sent by hand.
        emit w->Combo1->activated(lom);
        QCOMPARE(linjer(*w), QStringList{QStringLiteral("A - Lom sp. (Gavia sp.) [00059]")});
        // Backspace takes the last character, or everything from the selection's start.
        w->Text1->setText(QStringLiteral("Smålom"));
        QTest::keyClick(w->Text1, Qt::Key_Backspace);
        QCOMPARE(w->Text1->text(), QStringLiteral("Smålo"));
        // Selects the single letter å in "Smålo". An ordinary line edit would delete only that and
        // leave "Smlo"; here everything from position 2 goes, and "Sm" is left with the cursor at
        // its end.
        w->Text1->setSelection(2, 1);
        QTest::keyClick(w->Text1, Qt::Key_Backspace);
        QCOMPARE(w->Text1->text(), QStringLiteral("Sm"));
        QCOMPARE(w->Text1->cursorPosition(), 2);
        // "&Avslutt" gives what the opener passed, whoever opened the picker.
        w->Bruk(QStringLiteral("Kjøttmeis (Parus major) [14640]"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Valgt(), QStringLiteral("Kjøttmeis (Parus major) [14640]"));
    }

    void englishNamesOnly()
    {
        Oppsett o;
        // Set before the window is loaded, so that it starts up in English.
        Spraak = QStringLiteral("ENG");
        auto w = tj::test::lastetVindu<frm_Arter>();
        QTest::keyClicks(w->Text1, QStringLiteral("bat"));
        // The bats are a set of their own in English too, so the box is needed before "bat" finds
        // one of them.
        kryss(w->Check2);
        // Every word after the first capitalised; the bat without an English name takes no line.
        QCOMPARE(linjer(*w), QStringList{QStringLiteral("A - northern Bat (Eptesicus nilssonii) [99010]")});
    }
};

TJ_TEST(TestArter)
#include "tst_arter.moc"
