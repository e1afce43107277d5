/*
 * Drives the station form Frm_Merkedata_Stasjon with simulated keys and clicks, and checks the
 * focus, the captions and the messages it answers with. Each test builds a Stasjon first, which
 * fills the databases, the globals and the ringer and favourite files; then skjema() opens the
 * form on that data, and a Dialogs object takes the messages. A message has to be announced with
 * expect() before the key or click that raises it, and pending() and shown then tell whether it
 * came and whether another one did. Most tests of fields go through nymerking() to have an open
 * ringing.
 */
#include "../entry/Registreringstest.h"
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "common/frm_Adobe.h"
#include "common/ui/Apnere.h"
#include "marks/Fargekode.h"
#include "marks/frm_Fargemerking.h"
#include "places/frm_Dokumentasjon.h"
#include "platform/print/Printer.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_Velg_Ringserie.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Stasjonsdata.h"
#include "station/frm_Statistikk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// The same text adds the station, opens the form and places the stored ringing in merking(), so
// the three refer to one place.
const QString Faerder = QStringLiteral("Store Færder +590600+0102300 0 NO07");
const QString Bokfink = QStringLiteral("Bokfink (Fringilla coelebs) [13110]");
const QString Meis = QStringLiteral("Kjøttmeis (Parus major) [14640]");

// A date the given number of days from today, in the form the date field uses: idag(-1) is
// yesterday, idag(1) tomorrow.
QString idag(int dager = 0) { return QDate::currentDate().addDays(dager).toString(QStringLiteral("dd.MM.yyyy")); }

// A station with an open net, a ringer on the first button and two favourites: A the chaffinch,
// B the great tit, whose ring size the stock holds (ZAN 7654321 to 7654323).
struct Stasjon : tj::test::Vindusoppsett {
    Stasjon()
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"9001", "Færder FS"}}, {QStringLiteral("1001")},
                            Profil::Fuglestasjon)
    {
        // The id has to be in the global before LagreFangstplass below, which is called with it to
        // tie the net to this station.
        AktivStasjonslokalitet = LeggTilStasjonslokalitet(Faerder, QStringLiteral("9001"), true).id;
        AktivGruppe = QStringLiteral("9001");
        LagreFangstplass(AktivStasjonslokalitet, true, {},
                         {QStringLiteral("Nett 1"), QStringLiteral("Mistnett"), {}, {}, {}});
        // Three consecutive rings, so the next ring offered for this series is expected to be
        // 7654321. Each number goes through EURINGRingnummer to get its stored form.
        for (const char *r : {"7654321", "7654322", "7654323"})
            cnRingdata.Execute(
                QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values ('ZAN', '7', ?, "
                               "'1001')"),
                {EURINGRingnummer(QLatin1String(r))});
        // One link of the chain from species to ring: 14640 has size 5,5, size 5.5 belongs to
        // series 7, and series 7 is the one in stock. Without this row the great tit would have no
        // series to draw from.
        cnBasisdata.Execute(QStringLiteral("Insert into Ringsize (Sizemm, SizeNos, SizeNOO) values (5.5, '7', 'X')"));
        // The species holds the size as text with a decimal comma, while Ringsize has the number
        // 5.5; the two must keep meaning the same size.
        cnBasisdata.Execute(QStringLiteral("Update species set MusRingSize = '5,5' where EUNr = '14640'"));
        skrivLinjer(RingmerkerfilSti(), {QStringLiteral("1001")});
        // The great tit is written first, yet the tests expect it under B, so the letters do not
        // follow the order of the lines in the file.
        skrivLinjer(FavorittfilSti(), {Meis, Bokfink});
    }
    // The table is global, and tests put their own openers in it, one of them a lambda that refers
    // to a local counter. Emptying it here keeps such an opener from being called in a later test.
    ~Stasjon() { Apnertabell() = {}; }
    // Opens the form on its last position and hands it to the caller, who owns it. Declared after
    // the Stasjon, it is destroyed before it. QVERIFY cannot be used here, since it returns
    // without a value; QTest::qVerify records a failure and lets the function go on.
    std::unique_ptr<Frm_Merkedata_Stasjon> skjema()
    {
        auto w = std::make_unique<Frm_Merkedata_Stasjon>(Faerder);
        QTest::qVerify(w->Last(), "w->Last()", "", __FILE__, __LINE__);
        w->show();
        w->activateWindow();
        // Qt delivers focus events to the active window, and much of what is tested hangs on a
        // field getting or losing the focus.
        QTest::qVerify(QTest::qWaitForWindowActive(w.get()), "active", "", __FILE__, __LINE__);
        return w;
    }
    // A stored ringing of ZAN 7654321 at the station ten days ago.
    void merking()
    {
        // Ten days back, so the ringing lies before anything entered today on the open form.
        Registrering r = tj::test::enMerking(QStringLiteral("7654321"), idag(-10));
        r.lokalitet = Faerder;
        Lagring l;
        l.gruppekode = QStringLiteral("9001");
        QTest::qVerify(LagreRegistrering(r, l).skrevet, "skrevet", "", __FILE__, __LINE__);
    }
};

// A key as the user types it: to the control with the focus.
void tast(Frm_Merkedata_Stasjon *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // A form without a focused control gets the key itself, so the helper also works when
    // focusWidget() is null.
    QWidget *f = w->focusWidget();
    QTest::keyClick(f ? f : w, k, m);
}

// Shift+B: the great tit's new ringing, with the clock's box cleared so the fields stay as set.
void nymerking(Frm_Merkedata_Stasjon *w)
{
    // Needs the favourites written by Stasjon. A failed QVERIFY in here leaves this helper but not
    // the test that called it; the failure is still recorded.
    tast(w, Qt::Key_B, Qt::ShiftModifier);
    QVERIFY(w->modell().nyMerking());
    // A click toggles the box, so it is sent when the box is ticked; on a cleared box it would
    // start the clock and lock the date and time again.
    if (w->Check2->isChecked())
        QTest::mouseClick(w->Check2, Qt::LeftButton);
    QVERIFY(w->Text1->isEnabled() && w->Text2->isEnabled());
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with a twin named _data runs once for each row
// the twin adds, with init and cleanup around every run.
class TestStasjonstaster : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after the locals of the test are gone, so it takes the forms that are still loaded
    // then, not the one skjema() returned.
    void cleanup() { ui::Forms::unloadAll(); }

    // Shift and a favourite's letter takes its species and opens the new ringing with the next
    // ring, the focus on the first code list; in the open comment the capital is typed instead.
    void shiftLetterTakesAFavourite()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        // The labels are counted from 0, so index 1 is the letter B.
        QCOMPARE(w->Label10[1]->text(), QStringLiteral("B - ") + Meis);
        tast(w.get(), Qt::Key_B, Qt::ShiftModifier);
        QCOMPARE(w->Command7->text(), Meis);
        QVERIFY(w->modell().nyMerking());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QCOMPARE(w->focusWidget(), w->Combo15);
        w->Text6->setFocus();
        // A is a letter with a favourite, the chaffinch. Had the form taken the key as a shortcut,
        // the species checked below would have changed.
        QTest::keyClick(w->Text6, 'A', Qt::ShiftModifier);
        QCOMPARE(w->Text6->text(), QStringLiteral("A"));
        QCOMPARE(w->Command7->text(), Meis);
        QVERIFY(d.shown.isEmpty());
    }

    void keysThatStartNothing_data()
    {
        QTest::addColumn<int>("tast");
        QTest::addColumn<int>("mod");
        // C is within the letters the form uses but has no favourite here, as the file holds two;
        // V in the next row lies past the last letter.
        QTest::newRow("a letter without a favourite") << int(Qt::Key_C) << int(Qt::ShiftModifier);
        QTest::newRow("beyond U") << int(Qt::Key_V) << int(Qt::ShiftModifier);
        // B does have a favourite, so in this row and the next it is the modifier alone that must
        // stop the key.
        QTest::newRow("Ctrl and Shift") << int(Qt::Key_B) << int(Qt::ShiftModifier | Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::Key_B) << int(Qt::AltModifier);
    }
    void keysThatStartNothing()
    {
        // The fetched variable hides the helper of the same name, which is why the call below is
        // written ::tast.
        QFETCH(int, tast);
        QFETCH(int, mod);
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        ::tast(w.get(), Qt::Key(tast), Qt::KeyboardModifiers(mod));
        QVERIFY(!w->modell().apen());
        // The idle caption of the button; a species taken by mistake would stand here instead.
        QCOMPARE(w->Command7->text(), QStringLiteral("Hent 'art"));
        QVERIFY(d.shown.isEmpty());
    }

    // Ctrl+K from the idle form starts a control, and the same key then leads to its sex list.
    void ctrlKStartsAControlThenLeadsToTheSex()
    {
        Stasjon s;
        // The ring must be stored as used before Ctrl+K, or the number typed in the dialog would
        // have no ringing to be a control of.
        s.merking();
        auto w = s.skjema();
        Dialogs d;
        // The key press does not return until the modal dialog closes, so the second function does
        // the typing while the first is still waiting.
        iDialog([&] { tast(w.get(), Qt::Key_K, Qt::ControlModifier); },
                [] {
                    auto *h = modal<frm_Hent_Ringnummer>();
                    QVERIFY(h);
                    QTest::keyClicks(h->Text2, QStringLiteral("7654321"));
                    QTest::keyClick(h->Text2, Qt::Key_Return);
                });
        QVERIFY(w->modell().kontrollEllerGjenfunn());
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        // One press is sent in all: when the number is accepted, the focus already stands on the
        // sex list.
        QCOMPARE(w->focusWidget(), w->Combo6);
        QVERIFY(d.shown.isEmpty());
    }

    // While a record is entered, Ctrl and a letter lead to a field; Ctrl+N first runs
    // "'Nymerking", which refuses a second ringing.
    void ctrlLeadsToTheFields_data()
    {
        // The key is kept as an int and cast back in the test; felt is the object name of the
        // control that should get the focus, and an empty melding means that no message may come.
        QTest::addColumn<int>("tast");
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("melding");
        QTest::newRow("S status") << int(Qt::Key_S) << "Combo8"
                                  << "";
        QTest::newRow("D age") << int(Qt::Key_D) << "Combo7"
                               << "";
        QTest::newRow("K sex") << int(Qt::Key_K) << "Combo6"
                               << "";
        QTest::newRow("G catching method") << int(Qt::Key_G) << "Combo4"
                                           << "";
        QTest::newRow("T date") << int(Qt::Key_T) << "Text1"
                                << "";
        QTest::newRow("I time") << int(Qt::Key_I) << "Text2"
                                << "";
        QTest::newRow("F catch place") << int(Qt::Key_F) << "Combo2"
                                       << "";
        // Ends at the same field as Ctrl+F, but with one message on the way.
        QTest::newRow("N catch place") << int(Qt::Key_N) << "Combo2"
                                       << "Avslutt registringen før du velger ny.";
    }
    void ctrlLeadsToTheFields()
    {
        QFETCH(int, tast);
        QFETCH(QString, felt);
        QFETCH(QString, melding);
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        // Combo15 is the goal of none of the rows, so a key that does nothing is caught by the
        // check of the focus.
        w->Combo15->setFocus();
        if (!melding.isEmpty())
            d.expect(melding);
        ::tast(w.get(), Qt::Key(tast), Qt::ControlModifier);
        QCOMPARE(w->focusWidget()->objectName(), felt);
        // Nothing pending means the expected message came; the count on the next line means no
        // other one did.
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), melding.isEmpty() ? 0 : 1);
        // A locked field is left alone.
        QWidget *f = w->focusWidget();
        // Disabling a control that has the focus makes Qt move it, so the focus is put back on
        // Combo15 before the key is tried again. Ctrl+N still gives its message then, and it is
        // expected a second time.
        f->setEnabled(false);
        w->Combo15->setFocus();
        if (!melding.isEmpty())
            d.expect(melding);
        ::tast(w.get(), Qt::Key(tast), Qt::ControlModifier);
        QCOMPARE(w->focusWidget(), w->Combo15);
    }

    // Ctrl held during a record keeps the code lists as they are; released, they take keys again.
    void ctrlHoldsTheCodeLists()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        w->Combo7->setFocus();
        const int foer = w->Combo7->currentIndex();
        // A press without its release stands for a key held down. End would normally take the list
        // to its last entry, which makes a leak easy to see.
        QTest::keyPress(w->Combo7, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(w->Combo7->currentIndex(), foer);
        // The form has to see Ctrl let go before the plain End on the next line can reach the
        // list.
        QTest::keyRelease(w->Combo7, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w->Combo7, Qt::Key_End);
        QCOMPARE(w->Combo7->currentIndex(), w->Combo7->count() - 1);
        QVERIFY(d.shown.isEmpty());
    }

    // The arrows and Enter move along the focus chain and leave the lists' entries; the digits
    // choose the sex; F2 opens the year quick menu; a label leads to its field unless it is locked.
    void focusKeysLabelsAndF2()
    {
        Stasjon s;
        int meny = 0;
        // Counts the calls instead of opening a menu, so F2 can be checked without a window.
        Apnertabell().Hurtigmeny = [&] { ++meny; };
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        w->Combo15->setFocus();
        const int foer = w->Combo15->currentIndex();
        QCOMPARE(w->focusWidget(), w->Combo15);
        tast(w.get(), Qt::Key_Down);
        QCOMPARE(w->focusWidget(), w->Combo16);
        tast(w.get(), Qt::Key_Up);
        QCOMPARE(w->focusWidget(), w->Combo15);
        // Down in a combo box would normally choose the next entry; the unchanged index shows that
        // the arrow moved the focus and nothing else.
        QCOMPARE(w->Combo15->currentIndex(), foer);
        tast(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->Combo16);

        w->Combo6->setFocus();
        // The digit both chooses and moves on: 2 gives entry 2 and takes the focus to Combo7.
        QTest::keyClick(w->Combo6, '2');
        QCOMPARE(w->Combo6->currentIndex(), 2);
        QCOMPARE(w->Command14->palette().color(QPalette::Button), ui::stateColour(ui::State::Active));
        QCOMPARE(w->focusWidget(), w->Combo7);
        // Sent straight to Combo6, which no longer has the focus. The digit is not simply the
        // index: 3 leads to entry 0.
        QTest::keyClick(w->Combo6, '3');
        QCOMPARE(w->Combo6->currentIndex(), 0);

        tast(w.get(), Qt::Key_F2);
        QCOMPARE(meny, 1);

        QTest::mouseClick(w->Label31, Qt::LeftButton);
        QCOMPARE(w->focusWidget(), w->Text1);
        // The whole text is selected, so what is typed next replaces the date.
        QCOMPARE(w->Text1->selectedText(), w->Text1->text());
        // With its field locked, the label must leave the focus where the previous click put it,
        // on Text1.
        w->Combo6->setEnabled(false);
        QTest::mouseClick(w->Label27, Qt::LeftButton);
        QCOMPARE(w->focusWidget(), w->Text1);
        QVERIFY(d.shown.isEmpty());
    }

    // Leaving the date, the time and the comment completes, refuses or cleans what was typed.
    void fieldsOnLeaving_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<QString>("ventet");
        QTest::addColumn<QString>("melding");
        // The year comes from the date that stood there: 1505 typed over 20.05.2013 gives
        // 15.05.2013.
        QTest::newRow("day and month") << "Text1"
                                       << "20.05.2013"
                                       << "1505"
                                       << "15.05.2013"
                                       << "";
        // A date that cannot exist is refused, and the earlier one comes back.
        QTest::newRow("day 32") << "Text1"
                                << "20.05.2013"
                                << "32"
                                << "20.05.2013"
                                << "Ulovlig dato";
        // A future date is refused too, but here the field gets today's date and not the one it
        // had before.
        QTest::newRow("tomorrow") << "Text1"
                                  << "20.05.2013" << idag(1) << idag() << "Denne datoen har ennå ikke vært";
        // The sign steps the date by one day, from the 20th to the 21st.
        QTest::newRow("plus") << "Text1"
                              << "20.05.2013"
                              << "+"
                              << "21.05.2013"
                              << "";
        QTest::newRow("empty time") << "Text2"
                                    << "0715"
                                    << ""
                                    << "----"
                                    << "";
        // Unlike a bad date, a refused time does not bring back the old value: 0715 is lost and
        // the field shows an unknown time.
        QTest::newRow("one digit") << "Text2"
                                   << "0715"
                                   << "7"
                                   << "----"
                                   << "Ulovlig tid angitt";
        // Two digits are taken as the hour, with the minutes left unknown.
        QTest::newRow("an hour") << "Text2"
                                 << "0715"
                                 << "12"
                                 << "12--"
                                 << "";
        // Every semicolon in the comment becomes a colon, also the one at the end.
        QTest::newRow("comment") << "Text6"
                                 << ""
                                 << "nett 3;fint;"
                                 << "nett 3:fint:"
                                 << "";
    }
    void fieldsOnLeaving()
    {
        QFETCH(QString, felt);
        QFETCH(QString, start);
        QFETCH(QString, skrevet);
        QFETCH(QString, ventet);
        QFETCH(QString, melding);
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        auto *f = w->findChild<QLineEdit *>(felt);
        // The text is set before the field gets the focus, so it counts as the value the field had
        // when the user came to it.
        f->setText(start);
        f->setFocus();
        // keyClicks with an empty string sends nothing, so the row for an empty time clears the
        // field with a key of its own.
        if (skrevet.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, skrevet);
        if (!melding.isEmpty())
            d.expect(melding);
        // Return moves on from the field, and it is leaving it that sets off the completion or the
        // refusal.
        QTest::keyClick(f, Qt::Key_Return);
        // The focus moves on in the refused rows as well.
        QVERIFY(w->focusWidget() != f);
        QCOMPARE(f->text(), ventet);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), melding.isEmpty() ? 0 : 1);
    }

    // "+" in the time field steps the hour it had when it got the focus and leaves the caret
    // after the hour; the "-" button steps back and selects the whole time.
    void timeFieldSteps()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        w->Text2->setText(QStringLiteral("0715"));
        w->Text2->setFocus();
        QTest::keyClicks(w->Text2, QStringLiteral("09"));
        // The step counts from the 07 the field had on focus and not from the typed 09: 07 + 1
        // gives 08. The minutes 15 are dropped.
        QTest::keyClick(w->Text2, '+');
        QCOMPARE(w->Text2->text(), QStringLiteral("08--"));
        // Behind the two digits of the hour, so that minutes can be typed at once.
        QCOMPARE(w->Text2->cursorPosition(), 2);
        QVERIFY(!w->Text2->hasSelectedText());
        QTest::keyClick(w->Text2, '+');
        QCOMPARE(w->Text2->text(), QStringLiteral("09--"));
        QTest::mouseClick(w->Command40, Qt::LeftButton);
        QCOMPARE(w->Text2->text(), QStringLiteral("08--"));
        QCOMPARE(w->Text2->selectedText(), QStringLiteral("08--"));
        w->Text1->setText(idag());
        QTest::mouseClick(w->Command11, Qt::LeftButton);  // never past today
        QCOMPARE(w->Text1->text(), idag());
        QTest::mouseClick(w->Command12, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), idag(-1));
        QVERIFY(d.shown.isEmpty());
    }

    // "?" opens the EURING manual at the page of its field; without the file it says so.
    void helpButtonsOpenTheManualAtTheFieldsPage()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        QCOMPARE(w->Command36.size(), 11);
        // The message names the file and the folder it belongs in, as the general form's does.
        const QString manual = iProgrammappa(QStringLiteral("euring_exchange-code_2000.pdf"));
        // The first click comes before the file is made, so it must give the message; the clicks
        // further down need the file in place.
        d.expect(QStringLiteral("Du har ikke PDF-fila installert på din PC. Fila euring_exchange-code_2000.pdf skal "
                                "ligge i programmappa ") +
                 QDir::toNativeSeparators(QFileInfo(manual).absolutePath()) + QLatin1Char('.'));
        QTest::mouseClick(w->Command36[10], Qt::LeftButton);
        QCOMPARE(d.pending(), 0);

        print::Printer p;
        p.SetPdfOutput(manual);
        // Writes a manual of 62 pages, as many as the highest page asked for below. A new page is
        // started before each one but the first, so the page numbers in the file match the
        // counter.
        for (int side = 1; side <= 62; ++side) {
            if (side > 1)
                p.NewPage();
            p.Print(QStringLiteral("Side %1").arg(side));
        }
        QVERIFY(p.EndDoc());
        // Button index and page: the last button leads to page 62, the first to page 22. The names
        // are captured again in the lambdas because C++17 does not let a lambda capture a
        // structured binding directly.
        for (auto [i, side] : {std::pair{10, 62}, std::pair{7, 56}, std::pair{0, 22}})
            iDialog([&, i = i] { QTest::mouseClick(w->Command36[i], Qt::LeftButton); },
                    [&, side = side] {
                        auto *a = modal<frm_Adobe>();
                        QVERIFY(a);
                        QCOMPARE(a->AcroPDF1->src(), manual);
                        QCOMPARE(a->AcroPDF1->currentPage(), side);
                        QTest::mouseClick(a->Command1, Qt::LeftButton);
                    });
        // Still the one message from before the file existed; opening the manual added none.
        QCOMPARE(d.shown.size(), 1);
    }

    // "Dagens loggfil" shows today's lines of the log; "&Statistikk" and "&Artsdokumentasjon"
    // open their windows; the dead-bird register waits for its window.
    void sideButtonsOpenTheirWindows()
    {
        Stasjon s;
        // Puts the real opener in the table; the destructor of Stasjon takes it out again.
        Apnertabell().DagensLoggfil = VisDagensLoggfil;
        // Written before the button is clicked, so that the report has a line of today to show.
        SkrivTilLoggfil(QStringLiteral("Nett 1 åpnet"));
        auto w = s.skjema();
        Dialogs d;
        QVERIFY(!w->Command28->isEnabled());
        QStringList vist;
        iDialog([&] { QTest::mouseClick(w->Command41, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    // The lines are copied while the report is open, since they are checked after
                    // it has closed.
                    vist = r->Linjer();
                    r->close();
                });
        // The search text starts with a colon because the log puts something of its own in front
        // of the message.
        QVERIFY2(!vist.filter(QStringLiteral(": Nett 1 åpnet")).isEmpty(), qPrintable(vist.join(u'\n')));
        bool statistikk = false;
        iDialog([&] { QTest::mouseClick(w->Command17, Qt::LeftButton); },
                [&] { statistikk = modal<frm_Statistikk>() != nullptr; });
        QVERIFY(statistikk);
        // The click chooses the species, and the documentation window is then expected to stand on
        // its entry, known by the number 14640.
        QTest::mouseClick(w->Label10[1], Qt::LeftButton);  // the great tit
        QString art;
        iDialog([&] { QTest::mouseClick(w->Command4, Qt::LeftButton); },
                [&] {
                    auto *a = modal<frm_Dokumentasjon>();
                    QVERIFY(a);
                    QVERIFY(a->List1->currentItem());
                    art = a->List1->currentItem()->text();
                });
        QVERIFY2(art.contains(QStringLiteral("14640")), qPrintable(art));
        QVERIFY(d.shown.isEmpty());
    }

    // "Annen ringserie" takes a ring of the stock for the open ringing, and gives the ringing up
    // when that ring is ringed under the same scheme already.
    void anotherSeries()
    {
        Stasjon s;
        // A second series beside the 7 of the fixture, so there is another one to choose.
        cnRingdata.Execute(
            QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', '8', '...8000001')"));
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        QVERIFY(w->Command23->isEnabled());
        // Picks a ring through two dialogs, one inside the other: Command1 in the list of series
        // opens frm_Forste_Ring, and Return there accepts the first ring. The inner iDialog
        // therefore has to run while the outer dialog is still open.
        auto velg = [&](const QString &ring) {
            iDialog([&] { QTest::mouseClick(w->Command23, Qt::LeftButton); },
                    [&] {
                        auto *v = modal<frm_Velg_Ringserie>();
                        QVERIFY(v);
                        // The row holds more than the number, so it is searched for as a part of
                        // the text.
                        const auto rad = v->List1->findItems(ring, Qt::MatchContains);
                        QVERIFY(!rad.isEmpty());
                        v->List1->setCurrentItem(rad.first());
                        iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                                [&] { QTest::keyClick(modal<frm_Forste_Ring>()->Text1, Qt::Key_Return); });
                    });
        };
        velg(QStringLiteral("8000001"));
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 8000001"));
        QVERIFY(w->modell().nyMerking() && w->Command1->isEnabled());
        QVERIFY(d.shown.isEmpty());

        Dialogs avvist;
        // Stored while the form has its own ringing open, so the ring becomes used behind the
        // form's back and the clash shows when it is chosen.
        s.merking();
        // The ring must also stand in the stock, or velg() would find no row to pick.
        cnRingdata.Execute(
            QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', '7', '...7654321')"));
        avvist.expect(QStringLiteral("ZAN 7654321 er allerede registrert som ringmerket!"));
        velg(QStringLiteral("7654321"));
        // The whole ringing is given up, not just the chosen ring: no record is open afterwards,
        // and Command1 is locked.
        QVERIFY(!w->modell().apen());
        QVERIFY(!w->Command1->isEnabled());
        QCOMPARE(avvist.pending(), 0);
    }

    // "Fargekode" opens the leg editor on the code the bird has: a cancel keeps the code, an
    // emptied editor asks whether the registered code stays.
    void colourCode_data()
    {
        // Serves both as the answer to the second question and as the switch that makes the test
        // close the editor without touching it.
        QTest::addColumn<int>("svar");  // 0: the editor cancelled
        QTest::addColumn<QString>("ventet");
        QTest::newRow("cancel") << 0 << ":RBY:LAM";
        QTest::newRow("kept") << int(msg::vbYes) << ":RBY:LAM";
        // Without a code the button goes back to its plain caption.
        QTest::newRow("dropped") << int(msg::vbNo) << "Fargekode";
    }
    void colourCode()
    {
        QFETCH(int, svar);
        QFETCH(QString, ventet);
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        w->Combo1->setFocus();
        const int bb = w->Combo1->findText(QStringLiteral("BB"), Qt::MatchStartsWith);
        QVERIFY(bb >= 0);
        w->Combo1->setCurrentIndex(bb);
        // Setting the index from code does not emit activated, which Qt sends when a user chooses,
        // so the test emits it to make the form react.
        emit w->Combo1->activated(bb);
        // The same button is "Annen ringserie" in anotherSeries; choosing BB gives it this other
        // task.
        QCOMPARE(w->Command23->text(), QStringLiteral("Fargekode"));
        QVERIFY(w->Command23->isEnabled());
        QCOMPARE(w->Command23->palette().color(QPalette::Button), ui::stateColour(ui::State::Active));
        w->Command23->setText(QStringLiteral(":RBY:LAM"));  // the code a parked or loaded bird brings
        iDialog([&] { QTest::mouseClick(w->Command23, Qt::LeftButton); },
                [&] {
                    auto *f = modal<frm_Fargemerking>();
                    QVERIFY(f);
                    // The editor must open with the bird's code already split over its boxes.
                    QCOMPARE(f->Bokser(), DelBeinkode(QStringLiteral(":RBY:LAM")));
                    if (!svar) {
                        f->close();
                        return;
                    }
                    // With every box empty, the editor asks two questions in turn: whether to go
                    // on without a code, answered yes in both rows, and then whether the
                    // registered code stays, which svar decides.
                    for (QLineEdit *e : f->Text1)
                        e->clear();
                    d.expect(QStringLiteral("Ingen koder angitt. Vil du fortsette uten å lagre noen kode?"),
                             msg::vbYes);
                    d.expect(QStringLiteral("Vil du beholde koden som er registrert?"), svar);
                    QTest::mouseClick(f->Command3, Qt::LeftButton);
                });
        QCOMPARE(w->Command23->text(), ventet);
        QCOMPARE(d.pending(), 0);
        // The record takes its colour code from the caption of the button, so the two must agree
        // in each row.
        QCOMPARE(w->Felter().fargekode, ventet);
    }
};

// The moc file included after this is needed because a class with Q_OBJECT is defined in this
// source file and not in a header.
TJ_TEST(TestStasjonstaster)
#include "tst_stasjonstaster.moc"
