/*
 * Works the colour-code windows as a user does and checks the code each one hands back: the leg
 * editor with its twelve slots, the collar editor with one, and the dialog for inscribed
 * characters that a slot opens. Clicks on slots and typing in the text boxes are two ways into the
 * same state, and the tests check that each updates the other. A window runs inside iDialog and is
 * worked by the second function; a cancel gives no value, so the caller keeps what it had. The
 * button functions that choose between the leg and collar editors are tested last in that chain,
 * including their follow-up questions.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "marks/Fargekode.h"
#include "marks/frm_Fargemerking.h"
#include "marks/frm_Fargemerking_Hals.h"
#include "marks/frm_TegnPaFarge.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Palette indexes, used directly as subscripts for the colour buttons. They have to follow the
// palette's order R, W, G, L, N, Y, B and so on, with M at 14; a reordered palette would make the
// clicks hit other colours.
enum { R = 0, W = 1, G = 2, N = 4, Y = 5, B = 6, M = 14 };

const QString Tarsus = QStringLiteral("Kan du bekrefte at det ble merket over tarsen?");

// Picks a colour and places it on a slot, as the user does.
void plasser(Fargeredigering *w, int farge, int plass)
{
    // The first click only arms the colour, and the second places it and ends the pick. Slots are
    // numbered across the four text boxes, three to each: slot 7 is the second slot of box 7 / 3 =
    // 2.
    QTest::mouseClick(w->Command1[farge], Qt::LeftButton);
    QTest::mouseClick(w->Command2[plass], Qt::LeftButton);
}

QStringList bokser(const Fargeredigering *w)
{
    QStringList b;
    for (const QLineEdit *t : w->Text1)
        b << t->text();
    return b;
}

// Answers the inscription dialog that a click on the slot opens: characters and colour, then OK.
void skrivTegn(Fargeredigering *w, int plass, const QString &tegn, int farge, const QString &forHer = {},
               const QString &fargeForHer = {})
{
    // Runs inside the function that already works the leg editor, so this is a modal dialog within
    // another. The last two parameters are what the dialog should show on opening, and their empty
    // defaults fit a ring without an inscription.
    iDialog([&] { QTest::mouseClick(w->Command2[plass], Qt::LeftButton); },
            [&] {
                auto *t = modal<frm_TegnPaFarge>();
                QVERIFY(t);
                QCOMPARE(t->Text1->text(), forHer);
                QCOMPARE(t->Command2->text(), fargeForHer);
                // Key clicks add to the text that is there, so old characters have to be removed
                // before the new ones are typed.
                t->Text1->clear();
                QTest::keyClicks(t->Text1, tegn);
                QTest::mouseClick(t->Command1[farge], Qt::LeftButton);
                QTest::mouseClick(t->Command3, Qt::LeftButton);
                QVERIFY(!t->isVisible());
            });
}

}  // namespace

class TestFargevinduer : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after each test function, also a failed one. Forms can stay loaded after they are
    // closed, and a leftover inscription dialog would carry its colour into the next test.
    void cleanup() { ui::Forms::unloadAll(); }

    void slotsGiveThePositionTexts()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        std::optional<QString> kode;
        iDialog([&] { kode = HentBeinFargekode(QString()); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    // Slots 0, 2, 4, 6, 7, 8 and 11 are filled. An empty slot leaves no trace in
                    // the text: R in slot 0 and G in slot 2 give "R,G", and M in the middle slot
                    // of the next box gives just "M".
                    plasser(w, R, 0);
                    plasser(w, G, 2);
                    plasser(w, M, 4);
                    plasser(w, W, 6);
                    plasser(w, Y, 7);
                    plasser(w, B, 8);
                    plasser(w, N, 11);
                    QCOMPARE(bokser(w), (QStringList{"R,G", "M", "W,Y,B", "N"}));
                    QCOMPARE(w->Command2[1]->text(), QStringLiteral("Ingen ring"));

                    // A flag on a plain ring is undone at once; on an inscribed ring it stays.
                    QTest::mouseClick(w->Check1[0], Qt::LeftButton);
                    QVERIFY(!w->Check1[0]->isChecked());
                    // Typed in lower case, stored as AB. The ring was plain, so the dialog has to
                    // open with no characters and no colour.
                    skrivTegn(w, 0, QStringLiteral("ab"), W);
                    QCOMPARE(w->Plass(0), QStringLiteral("RW(AB)"));
                    QTest::mouseClick(w->Check1[0], Qt::LeftButton);
                    QCOMPARE(w->Command2[0]->text(), QStringLiteral("RW(AB)F"));
                    QCOMPARE(w->Text1[0]->text(), QStringLiteral("RW(AB)F,G"));
                    // Reopened with the ring's characters and colour; the flag stays.
                    skrivTegn(w, 0, QStringLiteral("xy"), B, QStringLiteral("AB"), QStringLiteral("W"));
                    QCOMPARE(w->Text1[0]->text(), QStringLiteral("RB(XY)F,G"));
                    QVERIFY(w->Check1[0]->isChecked());
                    // Metal rings open no dialog.
                    QTest::mouseClick(w->Command2[4], Qt::LeftButton);
                    // This also relies on the dialog having been unloaded when it was accepted
                    // with OK above; after a cancel it would still count as loaded.
                    QVERIFY(!ui::Forms::isLoaded<frm_TegnPaFarge>());

                    // Removing asks first; an empty slot asks nothing.
                    d.expect(QStringLiteral("Vil du fjerne ringen fra denne plassen?"), msg::vbNo);
                    QTest::mouseClick(w->Command2[11], Qt::RightButton);
                    QCOMPARE(w->Text1[3]->text(), QStringLiteral("N"));
                    d.expect(QStringLiteral("Vil du fjerne ringen fra denne plassen?"), msg::vbYes);
                    QTest::mouseClick(w->Command2[11], Qt::RightButton);
                    // Nothing is queued for this second right click: the slot is empty by now, and
                    // a question here would come unexpected.
                    QTest::mouseClick(w->Command2[11], Qt::RightButton);
                    QCOMPARE(w->Text1[3]->text(), QString());
                    QCOMPARE(w->Command2[11]->text(), QStringLiteral("Ingen ring"));

                    // A right click while a colour waits discards it; the next click only ends the pick.
                    QTest::mouseClick(w->Command1[R], Qt::LeftButton);
                    QTest::mouseClick(w->Command2[1], Qt::RightButton);
                    QTest::mouseClick(w->Command2[1], Qt::LeftButton);
                    QCOMPARE(w->Plass(1), QString());
                    // Every question queued so far has to be used up before the last one is added,
                    // so that a removal left unasked shows here.
                    QCOMPARE(d.pending(), 0);

                    // Rings in boxes 0 and 2 raise the tarsus question. The M in box 1 is enough
                    // to keep the question about a missing metal ring away.
                    d.expect(Tarsus, msg::vbYes);
                    QTest::mouseClick(w->Command3, Qt::LeftButton);
                    QVERIFY(!w->isVisible());
                });
        // Box 3 was emptied, so its marker :RB is left out altogether.
        QCOMPARE(kode, std::optional<QString>(QStringLiteral(":LARB(XY)F,G:LBM:RAW,Y,B")));
        QCOMPARE(d.pending(), 0);
    }

    void typedTextsAreReadAndChecked()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        // Starts with a value so that the check for no value at the end proves that the cancel
        // overwrote it.
        std::optional<QString> kode = QStringLiteral("x");
        iDialog([&] { kode = HentBeinFargekode(QString()); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    QLineEdit *lb = w->Text1[1];
                    QTest::keyClicks(lb, QStringLiteral("r"));
                    QCOMPARE(lb->text(), QStringLiteral("R"));
                    // The text is rewritten in upper case while it is being typed. The cursor has
                    // to stay behind the new character, or the following keys would land in the
                    // wrong place.
                    QCOMPARE(lb->cursorPosition(), 1);
                    QCOMPARE(w->Command2[3]->text(), QStringLiteral("R"));
                    QTest::keyClicks(lb, QStringLiteral("w(ab)f"));
                    // Slot 3 is the first slot of box 1. The F typed after the inscription ticks
                    // that slot's flag box as well.
                    QCOMPARE(w->Plass(3), QStringLiteral("RW(AB)F"));
                    QVERIFY(w->Check1[3]->isChecked());

                    // The reading stops at the third ",", the text stays, and "&OK" refuses it.
                    lb->setText(QStringLiteral("r,g,b,"));
                    QCOMPARE(lb->text(), QStringLiteral("R,G,B,"));
                    QCOMPARE((QStringList{w->Plass(3), w->Plass(4), w->Plass(5)}), (QStringList{"R", "G", "B"}));
                    // The new text begins with a plain R, so the tick left by the earlier
                    // "RW(AB)F" has to go.
                    QVERIFY(!w->Check1[3]->isChecked());
                    d.expect(QStringLiteral("Feil i fargekode! Siste tegn kan ikke være komma."));
                    QTest::mouseClick(w->Command3, Qt::LeftButton);
                    QVERIFY(w->isVisible());

                    // Longer than the column: refused, never cut.
                    w->Text1[0]->setText(QStringLiteral("RW(ABCDEFGHIJ)F,GW(KLMNOPQRST)F"));
                    lb->setText(QStringLiteral("M"));
                    w->Text1[3]->setText(QStringLiteral("RW(UV)"));
                    d.expect(QStringLiteral("Fargekoden blir 47 tegn lang, men en fargekode kan ha høyst 40 tegn."));
                    QTest::mouseClick(w->Command3, Qt::LeftButton);
                    QVERIFY(w->isVisible());

                    // The two long boxes are emptied first, so that the length check passes and
                    // the next refusal comes from the question.
                    w->Text1[0]->clear();
                    w->Text1[3]->clear();
                    // The reading takes only the first three rings, yet the fourth is no error on
                    // "&OK". With no M in any box the metal question comes, and the answer no
                    // keeps the window open.
                    lb->setText(QStringLiteral("R,G,B,W"));
                    d.expect(QStringLiteral("Ingen metallring angitt. Hvis metallring er påsatt skal plasseringen "
                                            "angis. Vil du likevel lagre koden"),
                             msg::vbNo);
                    QTest::mouseClick(w->Command3, Qt::LeftButton);
                    QVERIFY(w->isVisible());
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                });
        QVERIFY(!kode);
        QCOMPARE(d.pending(), 0);
    }

    // The entry forms' colour-code button: the code goes in as the caption, and a cancel leaves it.
    void entryFormButton()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        QPushButton knapp(QStringLiteral(":RBY:LAM"));
        // Mimics the forms' click: the caption changes only when a code comes back, so no value
        // after a cancel leaves it alone.
        auto trykk = [&](const QString &andreMerker) {
            if (const std::optional<QString> ny = RedigerFargekode(andreMerker, knapp.text()))
                knapp.setText(*ny);
        };
        iDialog([&] { trykk(QStringLiteral("BB")); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    QCOMPARE(bokser(w), (QStringList{"M", "", "", "Y"}));
                    QCOMPARE(w->Command2[0]->text(), QStringLiteral("M"));
                    QCOMPARE(w->Command2[9]->text(), QStringLiteral("Y"));
                    // Places a ring before the cancel, so the unchanged caption below shows that a
                    // real edit was thrown away.
                    plasser(w, R, 1);
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                });
        QCOMPARE(knapp.text(), QStringLiteral(":RBY:LAM"));
        d.expect(Tarsus, msg::vbYes);
        // Accepted without an edit, the code still changes its order, because it is joined again
        // from the boxes: ":RBY:LAM" becomes ":LAM:RBY".
        iDialog([&] { trykk(QStringLiteral("BB")); },
                [&] { QTest::mouseClick(modal<frm_Fargemerking>()->Command3, Qt::LeftButton); });
        QCOMPARE(knapp.text(), QStringLiteral(":LAM:RBY"));

        knapp.setText(QStringLiteral(":NCRW(AB)"));
        // The mark type picks the editor: "BB" opens the one for legs, "CB" the one for collars.
        iDialog([&] { trykk(QStringLiteral("CB")); },
                [&] {
                    auto *h = modal<frm_Fargemerking_Hals>();
                    QVERIFY(h);
                    QCOMPARE(h->Command2[0]->text(), QStringLiteral("RW(AB)"));
                    h->Text1[0]->clear();
                    QCOMPARE(h->Command2[0]->text(), QStringLiteral("Ingen farge"));
                    QTest::keyClicks(h->Text1[0], QStringLiteral("r,g"));
                    // The slot shows only the last ring, while the box and the code that is handed
                    // back keep both, as ":NCR,G".
                    QCOMPARE(h->Command2[0]->text(), QStringLiteral("G"));
                    QTest::mouseClick(h->Command3, Qt::LeftButton);
                });
        QCOMPARE(knapp.text(), QStringLiteral(":NCR,G"));
        iDialog([&] { trykk(QStringLiteral("CB")); },
                [&] {
                    auto *h = modal<frm_Fargemerking_Hals>();
                    h->Text1[0]->clear();
                    d.expect(QStringLiteral("Ingen koder angitt!"));
                    QTest::mouseClick(h->Command3, Qt::LeftButton);
                    QVERIFY(h->isVisible());
                    QTest::mouseClick(h->Command4, Qt::LeftButton);
                });
        QCOMPARE(knapp.text(), QStringLiteral(":NCR,G"));
        // A type with neither editor gives no value, and no dialog is opened for it; the call is
        // therefore made outside iDialog.
        QVERIFY(!RedigerFargekode(QStringLiteral("ZZ"), knapp.text()));
        QCOMPARE(d.pending(), 0);
    }

    // The click both entry forms share: a cancel keeps the caption; an emptied editor asks
    // whether the registered code stays, and the placeholder asks nothing.
    void colourCodeButtonClick_data()
    {
        // tekst is the caption before the click, svar the answer to the question about keeping the
        // code, and ny the caption expected back, empty where the old one stays.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("svar");  // 0: no question
        QTest::addColumn<QString>("ny");
        QTest::newRow("kept") << ":RBY:LAM" << int(msg::vbYes) << "";
        QTest::newRow("dropped") << ":RBY:LAM" << int(msg::vbNo) << "Fargekode";
        QTest::newRow("placeholder") << "Fargekode" << 0 << "Fargekode";
    }
    void colourCodeButtonClick()
    {
        QFETCH(QString, tekst);
        QFETCH(int, svar);
        QFETCH(QString, ny);
        tj::test::Vindusoppsett o;
        Dialogs d;
        // A start value that fits no row, so a call that never assigned its result would fail the
        // comparison.
        std::optional<QString> kode = QStringLiteral("ingen");
        iDialog([&] { kode = FargekodeknappKlikk(QStringLiteral("BB"), tekst, false); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    for (QLineEdit *e : w->Text1)
                        e->clear();
                    // Both questions are raised by the one click on "&OK": first whether to go on
                    // without a code, then, if a code was registered, whether to keep it. They are
                    // queued in that order before the click.
                    d.expect(QStringLiteral("Ingen koder angitt. Vil du fortsette uten å lagre noen kode?"),
                             msg::vbYes);
                    if (svar)
                        d.expect(QStringLiteral("Vil du beholde koden som er registrert?"), svar);
                    QTest::mouseClick(w->Command3, Qt::LeftButton);
                });
        // No value is folded into an empty text here, which is what the "kept" row expects.
        QCOMPARE(kode.value_or(QString()), ny);
        QCOMPARE(d.pending(), 0);
        iDialog([&] { kode = FargekodeknappKlikk(QStringLiteral("CB"), QStringLiteral(":NCRW")); },
                [&] { QTest::mouseClick(modal<frm_Fargemerking_Hals>()->Command4, Qt::LeftButton); });
        QVERIFY(!kode);
        QVERIFY(!FargekodeknappKlikk(QStringLiteral("ZZ"), QStringLiteral(":NCRW")));
    }

    void collarColoursPlacedInTheBox()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        std::optional<QString> kode;
        iDialog([&] { kode = HentHalsringKode(QStringLiteral("Fargekode")); },
                [&] {
                    auto *h = modal<frm_Fargemerking_Hals>();
                    QVERIFY(h);
                    // Buttons 0 to 13 only: the metal rings at palette indexes 14 and 15 have no
                    // button, as a collar cannot be metal.
                    QCOMPARE(h->Command1.size(), 14);
                    for (int farge : {R, W}) {
                        QTest::mouseClick(h->Command1[farge], Qt::LeftButton);
                        // With a colour picked, a click in the text box adds its letter, and the
                        // pick has to be made again for each letter. R and then W give "RW", a
                        // ring and its character colour.
                        QTest::mouseClick(h->Text1[0], Qt::LeftButton);
                    }
                    QCOMPARE(h->Text1[0]->text(), QStringLiteral("RW"));
                    QTest::keyClicks(h->Text1[0], QStringLiteral("(ab)"));
                    QCOMPARE(h->Command2[0]->text(), QStringLiteral("RW(AB)"));
                    // The next click on the slot only ends the pick.
                    QTest::mouseClick(h->Command2[0], Qt::LeftButton);
                    QVERIFY(!ui::Forms::isLoaded<frm_TegnPaFarge>());
                    QTest::mouseClick(h->Command3, Qt::LeftButton);
                });
        QCOMPARE(kode, std::optional<QString>(QStringLiteral(":NCRW(AB)")));
    }

    void templateAndPaletteSelection()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        // Saved before the window opens, since the placeholder passed below is exchanged for the
        // template at that point.
        LagreFargekodemal({QStringLiteral("M"), QString(), QStringLiteral("R"), QString()});
        iDialog([&] { HentBeinFargekode(QStringLiteral("Fargekode")); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    QCOMPARE(bokser(w), (QStringList{"M", "", "R", ""}));
                    QCOMPARE(w->Command2[6]->text(), QStringLiteral("R"));
                    // Clicked as 5 and then 2, but the file lists them in rising order. Command6
                    // writes the selection at once, so the cancel that follows does not take it
                    // back.
                    for (int i : {5, 2})
                        QTest::mouseClick(w->Command5[i], Qt::LeftButton);
                    QTest::mouseClick(w->Command6, Qt::LeftButton);
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                });
        QFile f(iProgrammappa(QStringLiteral("Fargeutvalg_bein.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("2;5\r\n"));
        iDialog([&] { HentBeinFargekode(QString()); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    // An empty code opens empty boxes although the template file still exists;
                    // only the placeholder brings the template in.
                    QVERIFY(bokser(w).join(QString()).isEmpty());
                    // A selected colour is taken away from the buttons, and its selection box
                    // shows V. Index 3 was not selected and keeps its button.
                    QVERIFY(w->Command1[2]->isHidden());
                    QCOMPARE(w->Command5[2]->text(), QStringLiteral("V"));
                    QVERIFY(!w->Command1[3]->isHidden());
                    // The name label of a hidden colour still picks it.
                    QTest::mouseClick(w->Label1[2], Qt::LeftButton);
                    QTest::mouseClick(w->Command2[3], Qt::LeftButton);
                    QCOMPARE(w->Text1[1]->text(), QStringLiteral("G"));
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                });
    }

    // A cancelled inscription dialog stays loaded: the next ring starts from the colour chosen there.
    void inscriptionColourKeptAfterACancel()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        iDialog([&] { HentBeinFargekode(QStringLiteral(":LBRS(AB),G")); },
                [&] {
                    auto *w = modal<frm_Fargemerking>();
                    QVERIFY(w);
                    QCOMPARE(w->Plass(3), QStringLiteral("RS(AB)"));
                    // A dialog of its own and not skrivTegn, because that helper ends with OK and
                    // this case needs the cancel.
                    iDialog([&] { QTest::mouseClick(w->Command2[3], Qt::LeftButton); },
                            [&] {
                                auto *t = modal<frm_TegnPaFarge>();
                                QVERIFY(t);
                                QCOMPARE(t->Text1->text(), QStringLiteral("AB"));
                                QCOMPARE(t->Command2->text(), QString());  // grey is never pre-chosen
                                QTest::mouseClick(t->Command1[Y], Qt::LeftButton);
                                QTest::mouseClick(t->Command4, Qt::LeftButton);
                            });
                    // The yellow chosen before the cancel must not reach the ring.
                    QCOMPARE(w->Plass(3), QStringLiteral("RS(AB)"));
                    QVERIFY(ui::Forms::isLoaded<frm_TegnPaFarge>());
                    // The characters come from the ring in slot 4, which has none, while the
                    // colour Y is left over from the cancelled round. W is then chosen over it,
                    // giving "GW(C)".
                    skrivTegn(w, 4, QStringLiteral("c"), W, QString(), QStringLiteral("Y"));
                    QCOMPARE(w->Text1[1]->text(), QStringLiteral("RS(AB),GW(C)"));
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                });
    }

    void inscriptionDialogRefusals()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        frm_TegnPaFarge t;
        // Used directly, without a modal call, so the form has to be loaded by hand before it is
        // shown.
        QVERIFY(t.Last());
        t.show();
        // The index -1 stands for no colour, so the characters alone are not enough and the first
        // OK is refused.
        t.Bruk(QStringLiteral("AB"), -1);
        d.expect(QStringLiteral("Ingen tegnfarge angitt"));
        QTest::mouseClick(t.Command3, Qt::LeftButton);
        t.Text1->setText(QStringLiteral("   "));
        // A colour is still missing at this point, but the complaint is about the characters: they
        // are checked first, and blanks alone count as none.
        d.expect(QStringLiteral("Ingen tegn angitt"));
        QTest::mouseClick(t.Command3, Qt::LeftButton);
        QVERIFY(t.isVisible());
        t.Text1->setText(QStringLiteral(" a "));
        QTest::mouseClick(t.Command1[R], Qt::LeftButton);
        // A second choice replaces the first, so G is the one handed back.
        QTest::mouseClick(t.Command1[G], Qt::LeftButton);
        QTest::mouseClick(t.Command3, Qt::LeftButton);
        QVERIFY(!t.isVisible());
        QCOMPARE(t.Valgt()->farge, QLatin1Char('G'));
        // Blanks around real characters are kept, and the lower case letter set here comes back as
        // it is.
        QCOMPARE(t.Valgt()->tegn, QStringLiteral(" a "));
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestFargevinduer)
#include "tst_fargevinduer.moc"
