/*
 * Drives the register windows for groups, ringers and centres with simulated typing and clicks,
 * then checks the widgets, the window's mode, the message boxes and the stored rows. A test first
 * makes a Sentraloppsett for the database content, then the window, then a Dialogs. Answers are
 * queued in the Dialogs before the click that raises the boxes, because the box is answered while
 * the click is still running. d.pending() at 0 afterwards shows that each queued answer was used.
 * The language and the loaded forms are shared between tests, so cleanup() puts them back.
 */
#include "Fixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/frm_Merkingsgrupper.h"
#include "centre/frm_Ringmerkere.h"
#include "centre/frm_Sentraler.h"
#include "common/Globals.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace tj;
using tj::test::antallRader;
using tj::test::Dialogs;
using tj::test::lastetVindu;
using tj::test::lisensrader;
using tj::test::Sentraloppsett;

namespace {

// The windows mark a button's state through its palette, so the Button role is what gets compared
// with ui::stateColour().
QColor farge(const QWidget *w) { return w->palette().color(QPalette::Button); }

// Replaces the whole value the way a user would type it. keyClicks() adds to what is there, so
// without clear() a field holding "Ola" would end up with both names.
void skriv(QLineEdit *felt, const QString &tekst)
{
    felt->clear();
    QTest::keyClicks(felt, tekst);
}

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// The texts in the order Text1 to Text7. A window without some of the fields has null pointers
// there, and these are skipped, so the length depends on the window: five for groups, seven for
// ringers.
QStringList feltene(const Registervindu &w)
{
    QStringList t;
    for (QLineEdit *e : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7})
        if (e)
            t << e->text();
    return t;
}

// True when no field the window has is enabled. Null pointers are skipped here as well, so a
// missing field does not count as open.
bool allelaste(const Registervindu &w)
{
    for (QLineEdit *e : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7})
        if (e && e->isEnabled())
            return false;
    return true;
}

}  // namespace

// Locals are destroyed in reverse order, so in each test the window goes before the Sentraloppsett
// whose rows it shows. Keep the Sentraloppsett declared first.
class TestRegistervinduer : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Qt Test runs this after a failed test too. A QCOMPARE that fails in groupWindowInEnglish()
    // returns at once, and without the reset the tests after it would meet English texts where
    // they expect Norwegian ones.
    void cleanup()
    {
        ui::Forms::unloadAll();
        Spraak = QStringLiteral("NOR");
    }

    // An empty register offers only a new entry and the exit; once one is stored it can be
    // edited and deleted.
    void emptyRegister()
    {
        // With false the registers start without rows. The default used in other tests gives one
        // ringer, "Nordmann, Ola" with code 1001, and one group, "Stor" with code RG7.
        Sentraloppsett o(false);
        auto w = lastetVindu<frm_Merkingsgrupper>();
        QCOMPARE(w->Combo1->count(), 0);
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(w->Command4->isEnabled());
        QVERIFY(allelaste(*w));
        QCOMPARE(feltene(*w), QStringList(5, QString()));

        Dialogs d;
        klikk(w->Command2);
        QCOMPARE(w->modus(), Registervindu::Modus::Ny);
        QVERIFY(w->Text5->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("Lagre"));
        QCOMPARE(farge(w->Command1), ui::stateColour(ui::State::Active));
        QCOMPARE(farge(w->Command2), ui::stateColour(ui::State::Active));
        QVERIFY(!w->Combo1->isEnabled());
        skriv(w->Text1, QStringLiteral("Stor"));
        skriv(w->Text5, QStringLiteral("RG7"));
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->modus(), Registervindu::Modus::Bla);
        QCOMPARE(w->Combo1->count(), 1);
        // The database hands out the key inside the brackets, so only the text up to the bracket
        // can be given here.
        QVERIFY(w->Combo1->currentText().startsWith(QStringLiteral("Stor [")));
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(w->Command3->isEnabled());
        QVERIFY(w->Combo1->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("&Editer"));
        QVERIFY(allelaste(*w));
        // Saving the group has also written its licence row, shown as code, bar and name.
        QCOMPARE(lisensrader(), QStringList{QStringLiteral("RG7|Stor")});
    }

    // The notice keeps the new entry as typed; the changed code then stores one ringer and one
    // licence row.
    void refusedCodeChangedAndSaved()
    {
        Sentraloppsett o;
        auto w = lastetVindu<frm_Ringmerkere>();
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("Nordmann, Ola [%1]").arg(o.ringer));
        Dialogs d;
        klikk(w->Command2);
        QCOMPARE(feltene(*w), QStringList(7, QString()));
        skriv(w->Text1, QStringLiteral("Kari"));
        skriv(w->Text6, QStringLiteral("Hansen"));
        // RG7 belongs to the group "Stor". Ringers and groups draw on the same codes, so a ringer
        // cannot take it either.
        skriv(w->Text5, QStringLiteral("RG7"));
        // Two boxes come from one click, in this order: the question first, and the refusal only
        // after Yes.
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes)
            .expect(QStringLiteral("Lisenskoden er allerede i bruk!"));
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.last().buttons, int(msg::vbInformation));
        QCOMPARE(w->modus(), Registervindu::Modus::Ny);
        QVERIFY(w->Text5->isEnabled());
        QCOMPARE(w->Text1->text(), QStringLiteral("Kari"));
        QCOMPARE(antallRader(QStringLiteral("ringmerkere")), 1);

        // Only the code is typed again. The licence row "1002|Hansen, Kari" expected below can
        // therefore come out right only if both names survived the refusal.
        skriv(w->Text5, QStringLiteral("1002"));
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antallRader(QStringLiteral("ringmerkere")), 2);
        QCOMPARE(lisensrader(), QStringList({"1001|Nordmann, Ola", "1002|Hansen, Kari", "RG7|Stor"}));
        QVERIFY(w->Combo1->currentText().startsWith(QStringLiteral("Hansen, Kari [")));
        QCOMPARE(w->Text1->text(), QStringLiteral("Kari"));
    }

    // "&Editer" opens all but the licence code; No brings back every stored value and stores nothing.
    void noAfterEditRestoresStoredValues()
    {
        Sentraloppsett o;
        auto w = lastetVindu<frm_Ringmerkere>();
        const QStringList lagret = feltene(*w);
        // The place in the list follows the field's number: first name in Text1, licence code in
        // Text5, surname in Text6 and country in Text7. The empty fourth value matters, since
        // Text4 is filled in below and must become empty again.
        QCOMPARE(lagret, QStringList({"Ola", "Vei 2", "7000 Trondheim", "", "1001", "Nordmann", "Norge"}));
        Dialogs d;
        klikk(w->Command1);
        QCOMPARE(w->modus(), Registervindu::Modus::Endre);
        // The code can be typed for a new entry but not changed on a stored one, so an edit keeps
        // its licence code.
        QVERIFY(!w->Text5->isEnabled());
        QVERIFY(w->Text1->isEnabled() && w->Text6->isEnabled() && w->Text7->isEnabled());
        // With the list, "new" and "delete" locked, the entry being edited cannot be swapped for
        // another while typed values stand in the fields.
        QVERIFY(!w->Command2->isEnabled() && !w->Command3->isEnabled() && !w->Combo1->isEnabled());
        QCOMPARE(farge(w->Command1), ui::stateColour(ui::State::Active));
        skriv(w->Text1, QStringLiteral("Per"));
        skriv(w->Text4, QStringLiteral("per@example.org"));
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbNo);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        // Compared with the copy taken before the edit: Text1 goes from "Per" back to "Ola", and
        // Text4 from the typed address back to empty.
        QCOMPARE(feltene(*w), lagret);
        QCOMPARE(w->modus(), Registervindu::Modus::Bla);
        QVERIFY(allelaste(*w));
        // The query needs no where clause because the table holds a single row.
        QCOMPARE(cnSentraldata.Scalar(QStringLiteral("Select Fornavn from ringmerkere")).toString(),
                 QStringLiteral("Ola"));
    }

    // After a save the list shows the stored entry, so the deletion names the row it removes.
    void deletionAfterSaveNamesTheStoredRow()
    {
        Sentraloppsett o;
        auto w = lastetVindu<frm_Ringmerkere>();
        Dialogs d;
        klikk(w->Command2);
        skriv(w->Text1, QStringLiteral("Kari"));
        skriv(w->Text6, QStringLiteral("Hansen"));
        skriv(w->Text5, QStringLiteral("1002"));
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes);
        klikk(w->Command1);
        // The key is read from the database rather than from the list, so the check of the list's
        // current entry does not rest on the list itself.
        const qint64 kari =
            cnSentraldata.Scalar(QStringLiteral("Select ID from ringmerkere where Fornavn = 'Kari'")).toLongLong();
        const QString oppforing = QStringLiteral("Hansen, Kari [%1]").arg(kari);
        QCOMPARE(w->Combo1->currentText(), oppforing);

        // The question and the receipt both carry the full entry with its key. If the list still
        // stood on Ola after the save, the first text would already differ.
        d.expect(QStringLiteral("Vil du stryke ") + oppforing + QLatin1Char('?'), msg::vbYes)
            .expect(oppforing + QStringLiteral(" er strøket"));
        klikk(w->Command3);
        QCOMPARE(d.pending(), 0);
        // The two counts work together: the first shows that Kari's row is gone, the second that
        // Ola's is still there.
        QCOMPARE(cnSentraldata.Scalar(QStringLiteral("Select count(*) from ringmerkere where ID = ?"), {kari}).toInt(),
                 0);
        QCOMPARE(antallRader(QStringLiteral("ringmerkere")), 1);
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("Nordmann, Ola [%1]").arg(o.ringer));
        QCOMPARE(w->Text1->text(), QStringLiteral("Ola"));
        // Deleting a ringer removes the register row only; the licence row stays and goes on
        // holding code 1002.
        QVERIFY(lisensrader().contains(QStringLiteral("1002|Hansen, Kari")));
    }

    // In English the group window's first button reads "Lagre" while it saves (and "&Editer" after),
    // as designed, and it still saves.
    void groupWindowInEnglish()
    {
        Sentraloppsett o;
        // Set before the window is made, since its title and captions are checked as soon as it
        // has loaded.
        Spraak = QStringLiteral("ENG");
        auto w = lastetVindu<frm_Merkingsgrupper>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Ringing groups"));
        QCOMPARE(w->Command1->text(), QStringLiteral("&Edit"));
        QCOMPARE(w->Command2->text(), QStringLiteral("&New group"));
        Dialogs d;
        klikk(w->Command1);
        QCOMPARE(w->Command1->text(), QStringLiteral("Lagre"));
        // Only the name is changed. The licence row must follow it, from "RG7|Stor" to "RG7|Stor
        // gruppe", under the same code.
        skriv(w->Text1, QStringLiteral("Stor gruppe"));
        d.expect(QStringLiteral("Do you want to save the changes?"), msg::vbYes);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Editer"));
        QVERIFY(lisensrader().contains(QStringLiteral("RG7|Stor gruppe")));
        klikk(w->Command2);
        QCOMPARE(w->Command1->text(), QStringLiteral("Lagre"));
    }

    // A register write refused by the database shows the standard message, keeps the new entry
    // as typed and leaves `license` as it was.
    void refusedWriteLeavesLicenceAsItWas()
    {
        Sentraloppsett o;
        auto w = lastetVindu<frm_Ringmerkere>();
        // Renaming the table makes the coming write fail. It has to happen after the window is
        // loaded, because loading reads the list from this same table.
        cnSentraldata.Execute(QStringLiteral("Alter table ringmerkere rename to ringmerkere_borte"));
        Dialogs d;
        klikk(w->Command2);
        skriv(w->Text1, QStringLiteral("Kari"));
        skriv(w->Text5, QStringLiteral("1002"));
        // The second answer is queued without a text; the start of the error message is checked
        // afterwards through d.shown.
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes).answer(msg::vbOK);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QVERIFY2(d.shown.last().text.startsWith(QStringLiteral("Det er registrert en feil i programmet")),
                 qPrintable(d.shown.last().text));
        QCOMPARE(w->modus(), Registervindu::Modus::Ny);
        QCOMPARE(w->Text1->text(), QStringLiteral("Kari"));
        QCOMPARE(w->Text5->text(), QStringLiteral("1002"));
        QCOMPARE(lisensrader(), QStringList({"1001|Nordmann, Ola", "RG7|Stor"}));
    }

    // The list is read again each time it gets the focus, keeping the entry shown; closing in new
    // mode stores nothing.
    void listReadAgainOnFocusAndCloseDrops()
    {
        Sentraloppsett o;
        auto w = lastetVindu<frm_Ringmerkere>();
        // The row goes in behind the window's back, so the list still counts one entry until it
        // gets the focus.
        const qint64 per =
            tj::test::leggInnRegisterrad(QStringLiteral("ringmerkere"), {{"Fornavn", "Per"}, {"Etternavn", "Aas"}});
        QCOMPARE(w->Combo1->count(), 1);
        // Sent straight to the list, so the test does not depend on the window being active.
        // sendEvent() returns when the event has been handled, and the new count can be checked on
        // the next line.
        QFocusEvent inn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w->Combo1, &inn);
        QCOMPARE(w->Combo1->count(), 2);
        // "Aas" sorts ahead of "Nordmann" and takes index 0, where Ola stood. Keeping the old
        // index would now show Per, so the selection has to follow the entry.
        QCOMPARE(w->Combo1->itemText(0), QStringLiteral("Aas, Per [%1]").arg(per));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("Nordmann, Ola [%1]").arg(o.ringer));
        QCOMPARE(w->Text1->text(), QStringLiteral("Ola"));

        Dialogs d;
        klikk(w->Command2);
        skriv(w->Text1, QStringLiteral("Kari"));
        skriv(w->Text5, QStringLiteral("1002"));
        // Closing asks nothing, and no answer is queued. The two rows counted below are Ola and
        // the Per inserted above; Kari is not among them.
        klikk(w->Command4);
        QVERIFY(!w->isVisible());
        QCOMPARE(d.shown.size(), 0);
        QCOMPARE(antallRader(QStringLiteral("ringmerkere")), 2);
        QCOMPARE(lisensrader(), QStringList({"1001|Nordmann, Ola", "RG7|Stor"}));
    }

    // The centre window asks for a country, and a centre listed by its key alone opens by it.
    void centreNeedsItsCountry()
    {
        Sentraloppsett o(false);
        // The row has a country but no name, and that is enough for the list to show the bare key
        // in brackets.
        const qint64 id = tj::test::leggInnRegisterrad(QStringLiteral("sentraler"), {{"Land", "Sverige"}});
        auto w = lastetVindu<frm_Sentraler>();
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("[%1]").arg(id));
        QCOMPARE(w->Text4->text(), QStringLiteral("Sverige"));
        Dialogs d;
        klikk(w->Command2);
        skriv(w->Text1, QStringLiteral("BTO"));
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes)
            .expect(QStringLiteral("Navn på land mangler."));
        klikk(w->Command1);
        QCOMPARE(w->modus(), Registervindu::Modus::Ny);
        // Only the country is added. "BTO" still stands from the refused attempt, which gives the
        // entry "BTO, UK" below.
        skriv(w->Text4, QStringLiteral("UK"));
        d.expect(QStringLiteral("Vil du lagre endringene?"), msg::vbYes);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QVERIFY(w->Combo1->currentText().startsWith(QStringLiteral("BTO, UK [")));
        QCOMPARE(antallRader(QStringLiteral("sentraler")), 2);
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output is included after it; without that
// include the meta-object code would be missing when linking.
TJ_TEST(TestRegistervinduer)
#include "tst_registervinduer.moc"
