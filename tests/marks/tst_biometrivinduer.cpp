/*
 * Drives the biometry windows with real clicks and keystrokes and compares the texts, the file and
 * the database row that come out. The measurement dialog is opened through RedigerBiometri inside
 * iDialog, whose second function works the open window; the result is assigned when the call
 * returns and is checked after that. Dialogs holds the message boxes a test expects, so an
 * expected text is queued before the action that raises it. Measurements travel as CODE:value!
 * pairs in one string, and the choice stored in the profile decides which of them get a row. The
 * remaining cases cover the window where that choice is made and the numbered list kept in
 * Biometry.txt.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/frm_Profil.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "marks/Biometri.h"
#include "marks/frm_Biometri.h"
#include "marks/frm_Biometri2.h"
#include "marks/frm_Valg_Biometri.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Compared word for word, both as the expected question and against the list of texts shown, so a
// change of wording in the program has to be made here too.
const QString Skjulte = QStringLiteral(
    "Det er lagret flere biometrivariable enn de som vises. Årsaken er at disse ikke er satt som synlige i din "
    "profil. Hvis du endrer noen av biometriverdiene vil de som ikke er synlige ikke bli lagret! Vil du likevel "
    "fortsette?");

// A profile that records wing length and weight.
struct Oppsett : tj::test::Vindusoppsett {
    Oppsett()
    {
        // Index 6 gives the row "Vingelengde [VL]" and index 10 the row "Vekt [VE]". The base
        // fixture is constructed before this body runs, and a test creates Oppsett before it opens
        // the dialog, because the rows are built from the stored choice.
        Biometrivalg v;
        v.faste[6] = v.faste[10] = true;
        LagreBiometrivalg(v);
    }
};

// The dialog once its rows are built (that happens right after it shows).
frm_Biometri *dialogen()
{
    // The wait ends when the first row's label shows or when the window has gone, as it does if
    // the dialog closes itself after a question. Without the second condition that case would wait
    // until the time limit. The result of the wait is dropped, so callers check only for a null
    // pointer.
    auto *w = modal<frm_Biometri>();
    if (w)
        QTest::qWaitFor([w] { return w->Label1[0]->isVisible() || !w->isVisible(); });
    return w;
}

}  // namespace

class TestBiometrivinduer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function, so the macro is reached before any fixture or
    // window is created.
    void init() { TJ_REQUIRE_BACKEND(); }

    void rowsShowTheRecordsValues()
    {
        Oppsett o;
        Dialogs d;
        QString ut;
        iDialog([&] { ut = RedigerBiometri(QStringLiteral("VL:112!VE:23.5!")); },
                [&] {
                    // A failing QVERIFY or QCOMPARE in here returns from this function only; the
                    // comparisons after iDialog still run and may report a second failure that
                    // merely follows from the first.
                    frm_Biometri *w = dialogen();
                    QVERIFY(w);
                    QCOMPARE(w->Label1[0]->text(), QStringLiteral("Vingelengde [VL]"));
                    QCOMPARE(w->Label1[1]->text(), QStringLiteral("Vekt [VE]"));
                    QCOMPARE(w->Text1[0]->text(), QStringLiteral("112"));
                    QCOMPARE(w->Text1[1]->text(), QStringLiteral("23.5"));
                    QVERIFY(w->Text1[1]->isVisible());
                    // The row widgets exist beyond the chosen variables and are only kept hidden.
                    // With two variables chosen, rows 0 and 1 show and row 2 is the first hidden
                    // one.
                    QVERIFY(!w->Text1[2]->isVisible());
                    QTest::mouseClick(w->Command1, Qt::LeftButton);
                });
        QCOMPARE(ut, QStringLiteral("VL:112!VE:23.5!"));

        // "&Avbryt" hands back the text that came in, whatever was typed.
        iDialog([&] { ut = RedigerBiometri(QStringLiteral("VL:112!")); },
                [&] {
                    frm_Biometri *w = dialogen();
                    QVERIFY(w);
                    w->Text1[1]->setText(QStringLiteral("30"));
                    QTest::mouseClick(w->Command2, Qt::LeftButton);
                });
        QCOMPARE(ut, QStringLiteral("VL:112!"));
        // Neither the accepted nor the cancelled round may raise a message box, since both
        // variables in the text are visible in the profile.
        QVERIFY(d.shown.isEmpty());
    }

    // Over the window it was opened from, not at the screen's corner.
    void opensCentredOnItsWindow()
    {
        Oppsett o;
        Dialogs d;
        QWidget apner;
        apner.setGeometry(180, 140, 420, 320);
        apner.show();
        // RedigerBiometri is given no parent, so the opener has to be the active window before the
        // call for the dialog to be placed over it.
        QVERIFY(QTest::qWaitForWindowActive(&apner));
        QPoint senter;
        iDialog([&] { RedigerBiometri(QString()); },
                [&] {
                    frm_Biometri *w = dialogen();
                    QVERIFY(w);
                    // Read while the dialog is open and compared after it has closed. For the
                    // opener at 180,140 with size 420 x 320 QRect gives the centre 389,299,
                    // rounded down from halves; the comparison is exact and allows no pixel of
                    // difference.
                    senter = w->geometry().center();
                    QTest::mouseClick(w->Command2, Qt::LeftButton);
                });
        QCOMPARE(senter, apner.geometry().center());
    }

    void hiddenVariablesAsked()
    {
        Oppsett o;
        Dialogs d;
        QString ut;
        d.expect(Skjulte, msg::vbYes);
        iDialog([&] { ut = RedigerBiometri(QStringLiteral("VL:112!FI:3!")); },
                [&] {
                    frm_Biometri *w = dialogen();
                    QVERIFY(w);
                    // The question about FI, which the profile does not show, comes up while the
                    // dialog is opening. Typing has to wait until it has been answered, or the
                    // keys could arrive too early.
                    QTRY_COMPARE(d.pending(), 0);
                    QTest::keyClicks(w->Text1[1], QStringLiteral(" 23,5 "));
                    QTest::keyClick(w->Text1[1], Qt::Key_Return);  // Enter acts as "&OK"
                    QVERIFY(!w->isVisible());
                });
        // FI:3 is gone because the answer was yes. The blanks typed around 23,5 are trimmed, while
        // the decimal comma is kept as typed and not turned into a point.
        QCOMPARE(ut, QStringLiteral("VL:112!VE:23,5!"));
        QCOMPARE(d.texts(), QStringList{Skjulte});

        // No: the dialog closes and the record keeps its text.
        d.expect(Skjulte, msg::vbNo);
        iDialog([&] { ut = RedigerBiometri(QStringLiteral("VL:112!FI:3!")); },
                [&] {
                    // Fetched with modal and not through dialogen, since no rows are awaited here:
                    // the answer no makes the window close by itself.
                    frm_Biometri *w = modal<frm_Biometri>();
                    QVERIFY(w);
                    QTRY_VERIFY(!w->isVisible());
                });
        QCOMPARE(ut, QStringLiteral("VL:112!FI:3!"));
    }

    void valueThatWouldBreakTheTextRefused()
    {
        Oppsett o;
        Dialogs d;
        QString ut;
        iDialog([&] { ut = RedigerBiometri(QString()); },
                [&] {
                    frm_Biometri *w = dialogen();
                    QVERIFY(w);
                    // Typed into the value 112, the rest would read as a second pair: VL:112!VE:9!
                    // could not be told from a real weight of 9. The refusal quotes the row's
                    // label and the value, and leaves the window open for correction.
                    QTest::keyClicks(w->Text1[0], QStringLiteral("112!VE:9"));
                    d.expect(QStringLiteral("En biometriverdi kan ikke inneholde tegnene : og !\n"
                                            "Vingelengde [VL]: 112!VE:9"));
                    QTest::mouseClick(w->Command1, Qt::LeftButton);
                    QVERIFY(w->isVisible());
                    w->Text1[0]->setText(QStringLiteral("112"));
                    QTest::mouseClick(w->Command1, Qt::LeftButton);
                });
        // The weight row was left empty and so adds nothing to the text, not even a bare VE: pair.
        QCOMPARE(ut, QStringLiteral("VL:112!"));
        QCOMPARE(d.pending(), 0);
    }

    // A new ringing's measurements, typed in the dialog, reach the saved row and read back.
    void newRingingStoresItsMeasurements()
    {
        Oppsett o;
        Dialogs d;
        QString biometristreng;
        iDialog([&] { biometristreng = RedigerBiometri(biometristreng); },
                [&] {
                    frm_Biometri *w = dialogen();
                    QVERIFY(w);
                    QTest::keyClicks(w->Text1[0], QStringLiteral("112"));
                    QTest::keyClick(w->Text1[0], Qt::Key_Down);
                    // The Down key moves the focus to the next row, so measurements can be entered
                    // without the mouse.
                    QCOMPARE(w->focusWidget(), w->Text1[1]);
                    QTest::keyClicks(w->Text1[1], QStringLiteral("23.5"));
                    QTest::mouseClick(w->Command1, Qt::LeftButton);
                });
        cnRingdata.Execute(
            QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUBiometrical) values (?, ?, ?)"),
            {QStringLiteral("ZAN"), QStringLiteral("JA...12345"), biometristreng});
        db::Recordset rs(cnRingdata, QStringLiteral("Select EUBiometrical from RingingData where EUIdentnum = ?"),
                         {QStringLiteral("JA...12345")});
        QVERIFY(!rs.eof());
        const QString lagret = rs.text(QStringLiteral("EUBiometrical"));
        QCOMPARE(lagret, QStringLiteral("VL:112!VE:23.5!"));
        // The lookup takes the caption as the row shows it, "Vekt [VE]", and finds the value
        // stored under VE.
        QCOMPARE(HentBiometriVerdi(QStringLiteral("Vekt [VE]"), lagret), QStringLiteral("23.5"));
    }

    void choiceFromTheProfileWindow()
    {
        // The plain fixture is used because the clicks below toggle: with indexes 6 and 10 already
        // chosen by Oppsett, they would untick the boxes.
        tj::test::Vindusoppsett o;
        Dialogs d;
        auto p = tj::test::lastetVindu<frm_Profil>();
        QVERIFY(p->Command3->isEnabled());
        iDialog([&] { QTest::mouseClick(p->Command3, Qt::LeftButton); },
                [&] {
                    auto *w = modal<frm_Valg_Biometri>();
                    QVERIFY(w);
                    // Clicked as 10 and then 6, yet the stored list has 6 first: the order follows
                    // the index, not the clicks. Typing a name of one's own ticks its box by
                    // itself, and the name is stored with the code [X1] added.
                    QTest::mouseClick(w->Check1[10], Qt::LeftButton);
                    QTest::mouseClick(w->Check1[6], Qt::LeftButton);
                    QTest::keyClicks(w->Text1[0], QStringLiteral("Tarsus"));
                    QVERIFY(w->Check2[0]->isChecked());
                    QTest::mouseClick(w->Command1, Qt::LeftButton);
                });
        const QStringList lagret{"Vingelengde [VL]", "Vekt [VE]", "Tarsus [X1]"};
        QCOMPARE(ProfilensBiometrivariabler(), lagret);

        iDialog([&] { QTest::mouseClick(p->Command3, Qt::LeftButton); },
                [&] {
                    auto *w = modal<frm_Valg_Biometri>();
                    QVERIFY(w);
                    QVERIFY(w->Check1[6]->isChecked() && w->Check1[10]->isChecked() && !w->Check1[0]->isChecked());
                    QCOMPARE(w->Text1[0]->text(), QStringLiteral("Tarsus [X1]"));
                    QVERIFY(w->Check2[0]->isChecked());
                    // Emptying the name unticks its box again. This and the unticked index 6 are
                    // given up with Command2, so the stored list has to be the same afterwards.
                    w->Text1[0]->clear();
                    QVERIFY(!w->Check2[0]->isChecked());
                    QTest::mouseClick(w->Check1[6], Qt::LeftButton);
                    QTest::mouseClick(w->Command2, Qt::LeftButton);
                });
        QCOMPARE(ProfilensBiometrivariabler(), lagret);
        QVERIFY(d.shown.isEmpty());
    }

    void variableListFile()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        {
            auto w = tj::test::lastetVindu<frm_Biometri2>();
            for (int i = 0; i < 22; ++i)
                QVERIFY(!w->Check[i]->isChecked() && !w->Command3[i]->isEnabled() && w->Command3[i]->text().isEmpty());
            // The click order sets the numbers: 3 gets 1, 0 gets 2 and 1 gets 3. A number button
            // is disabled until its box is ticked, so the tick has to come first.
            for (int i : {3, 0, 1}) {
                w->Check[i]->click();
                QTest::mouseClick(w->Command3[i], Qt::LeftButton);
            }
            QCOMPARE(w->Command3[3]->text(), QStringLiteral("1"));
            QCOMPARE(w->Command3[1]->text(), QStringLiteral("3"));
            // Unticking a number leaves a gap.
            w->Check[0]->click();
            QCOMPARE(w->Command3[0]->text(), QString());
            w->Check[0]->click();
            QTest::mouseClick(w->Command3[0], Qt::LeftButton);
            // The number 2 that was freed is not used again; with 1 and 3 still in place the next
            // click gives 4.
            QCOMPARE(w->Command3[0]->text(), QStringLiteral("4"));

            // Command4 takes away the numbers but leaves the ticks, so three ticked boxes now lack
            // a number and saving is refused before the file is created.
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            d.expect(QStringLiteral("Angi en rekkefølge på alle valgte variabler. Trykk på alle de grønne boksene "
                                    "for å angi en nummerrekkefølge."));
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QVERIFY(!QFile::exists(iProgrammappa(QStringLiteral("Biometry.txt"))));

            w->Check[1]->click();
            for (int i : {3, 0})
                QTest::mouseClick(w->Command3[i], Qt::LeftButton);
            d.expect(QStringLiteral("Innstillingene er lagret"));
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        }
        QFile f(iProgrammappa(QStringLiteral("Biometry.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One field for each of the 22 boxes, each ended by a semicolon: box 0 has number 2, boxes
        // 1 and 2 are empty, box 3 has number 1, and boxes 4 to 21 give the last 18 semicolons.
        QCOMPARE(f.readAll(), "2;;;1;" + QByteArray(18, ';') + "\r\n");

        auto w = tj::test::lastetVindu<frm_Biometri2>();
        QVERIFY(w->Check[3]->isChecked() && w->Command3[3]->isEnabled());
        QCOMPARE(w->Command3[0]->text(), QStringLiteral("2"));
        QVERIFY(!w->Check[1]->isChecked());
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestBiometrivinduer)
#include "tst_biometrivinduer.moc"
