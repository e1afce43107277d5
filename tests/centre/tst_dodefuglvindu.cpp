/*
 * Drives the dead-bird window as a user would, by clicks and typed text, and compares the fields,
 * the captions, the table and the log. A test builds its set-up first, inserts its rows, and only
 * then loads the window, which shows the first record on loading. The window moves between
 * browsing (Bla), a new record (Ny) and an edit (Endre); the first click on a button enters a mode
 * and the second asks whether to save. Since those questions are answered while the click is still
 * running, their answers are queued in Dialogs beforehand, and pending() at 0 shows that they were
 * all used.
 */
#include "../station/Stasjonstest.h"
#include "Fixture.h"
#include "Skrivebeskyttet.h"
#include "TestMain.h"

#include "centre/frm_DodeFugler.h"
#include "common/Globals.h"
#include "common/ui/Apnere.h"
#include "common/ui/Listekontroller.h"
#include "entry/Frm_Merkedata.h"
#include "platform/db/Connection.h"
#include "platform/ui/Forms.h"
#include "station/Frm_Merkedata_Stasjon.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// The same species line as the window builds from key 14640; the log lines use only the name
// before the bracket.
const QString kMeis = QStringLiteral("Kjøttmeis (Parus major) [14640]");
const QString kSted = QStringLiteral("Lista fyr +580600+0063400 0 NO42");

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// Today as the window shows it; the table holds the ISO form instead.
QString idag() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// Inserts one bird straight into the table, past the window's checks, and returns its key. The
// date is given in ISO form. Kjønn is stored as "M " with a trailing blank, which the window still
// has to match to its list entry.
qint64 leggInn(const QString &dato, const QString &tid, const QString &ringer = QStringLiteral("1001"),
               const QString &vind = QStringLiteral("3"))
{
    return cnRingdata
        .Scalar(QStringLiteral("Insert into DødeFugler (Art, Kjønn, Alder, Dato, Tid, Lokalitet, Dødsårsak, "
                               "Lufttemperatur, Vindstyrke, Nedbørsforhold, TidSisteSjekk, Ringmerker, Kommentar) "
                               "values ('14640', 'M ', '4', ?, ?, ?, '1', '12', ?, '2', '15', ?, 'i nettet') "
                               "returning ID"),
                {dato, tid, kSted, vind, ringer})
        .toLongLong();
}

// The stored columns of one bird in a fixed order that the tests index into: number 9, counted
// from 0, is TidSisteSjekk. Tid is not among them.
QStringList kolonner(qint64 id)
{
    QStringList l;
    db::Recordset rs(cnRingdata, QStringLiteral("Select * from DødeFugler where ID = ?"), {id});
    for (const char *k : {"Art", "Kjønn", "Alder", "Dato", "Lokalitet", "Dødsårsak", "Lufttemperatur", "Vindstyrke",
                          "Nedbørsforhold", "TidSisteSjekk", "Ringmerker", "Kommentar"})
        l << rs.text(QString::fromUtf8(k));
    return l;
}

int antall() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from DødeFugler")).toInt(); }

// The profile holds a ringer and a group; the register knows a second ringer who is not in it.
struct Oppsett : test::Vindusoppsett {
    // The first list is what the register knows, the second what the profile holds; 2002 is in the
    // first alone.
    Oppsett()
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"2002", "Kari Hansen"}, {"9001", "Lista RG"}},
                            {QStringLiteral("1001"), QStringLiteral("9001")})
    {
    }
    // The openers' table is global, so an opener set by one test would otherwise stay for the next
    // and enable the button there.
    ~Oppsett() { Apnertabell() = {}; }
};

}  // namespace

class TestDodefuglvindu : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // QTest runs this after every test function, also when a check has failed and returned early.
    void cleanup() { ui::Forms::unloadAll(); }

    // The general entry form opens the register through the openers' table, at rest only.
    void opensFromTheEntryForm()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        {
            // Without an opener in the table the button is disabled. The block destroys this
            // window before the opener is set, and a new one is loaded afterwards to see the
            // change.
            auto uten = test::lastetVindu<Frm_Merkedata>();
            QVERIFY(!uten->Command56->isEnabled());
        }
        Apnertabell().DodeFugler = VisDodeFugler;
        auto w = test::lastetVindu<Frm_Merkedata>();
        QVERIFY(w->Command56->isEnabled());
        QString tittel, art;
        QStringList ringere;
        // The click does not return while the window is open, so the second function reads it and
        // must close it. A failed check in there leaves only the lambda, which is why the values
        // are copied out and compared afterwards.
        iDialog([&] { klikk(w->Command56); },
                [&] {
                    auto *f = modal<frm_DodeFugler>();
                    QVERIFY(f);
                    tittel = f->Frame1->title();
                    art = f->Command2->text();
                    ringere = Oppforinger(f->Combo4);
                    f->close();
                });
        QCOMPARE(tittel, QStringLiteral("Døde fugler (1 forekomster)"));
        QCOMPARE(art, kMeis);
        // Only the ringer of the profile is offered: 2002 is missing from the profile, and 9001 is
        // a group.
        QCOMPARE(ringere, QStringList{QStringLiteral("Ola Nordmann [1001]")});
        QCOMPARE(d.pending(), 0);
    }

    // The station's form reaches the same window through the same table entry, but with the
    // station's own set-up.
    void opensFromTheStationForm()
    {
        test::stasjon::Stasjon s;
        Dialogs d;
        Apnertabell().DodeFugler = VisDodeFugler;
        auto w = s.skjema();
        QVERIFY(w->Command28->isEnabled());
        // Stays false if the window never appears or shows another ringer, so one check after the
        // click covers both.
        bool apen = false;
        iDialog([&] { klikk(w->Command28); },
                [&] {
                    auto *f = modal<frm_DodeFugler>();
                    apen = f && f->Combo4->currentText() == QLatin1String("Ola Nordmann [1001]");
                    if (f)
                        f->close();
                });
        QVERIFY(apen);
    }

    // A new record starts as a copy of the one shown with today's date; Yes stores it and keeps
    // it shown. A ringer and a wind code that the lists lack are added to them.
    void newRecordCopiesTheShownOne()
    {
        Oppsett o;
        // Both the ringer 2002 and the wind code 77 are missing from the lists that the window
        // starts with.
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"), QStringLiteral("2002"), QStringLiteral("77"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        QCOMPARE(w->Combo4->currentText(), QStringLiteral("Kari Hansen [2002]"));
        // A code added from a record has no description, so nothing follows the equals sign.
        QCOMPARE(w->Combo5->currentText(), QStringLiteral("77 = "));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("M = Hann"));
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        // While browsing the fields are locked; they open in the modes Ny and Endre.
        QVERIFY(!w->Text3->isEnabled());

        // This first click stores nothing: it copies the shown record, sets today's date and
        // changes the button's caption.
        klikk(w->Command3);
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Ny);
        QCOMPARE(w->Command3->text(), QStringLiteral("Lagre ny post"));
        QVERIFY(w->Text3->isEnabled());
        // Until the new record is saved or dropped, the buttons that would start something else
        // are disabled.
        QVERIFY(!w->Command5->isEnabled() && !w->Command9->isEnabled() && !w->Command4->isEnabled());
        QCOMPARE(w->Text1->text(), idag());
        d.expect(QStringLiteral("Vil du lagre ny registrering?"), msg::vbYes);
        klikk(w->Command3);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Bla);
        QCOMPARE(w->Command3->text(), QStringLiteral("Ny registrering"));
        QCOMPARE(w->Frame1->title(), QStringLiteral("Døde fugler (2 forekomster)"));
        // The highest key is the row just inserted, as the table held one row before.
        const qint64 ny = cnRingdata.Scalar(QStringLiteral("Select max(ID) from DødeFugler")).toLongLong();
        // Everything but the date is copied from the record shown, including 77 and 2002, which
        // shows that entries added to the lists can be saved. Kjønn is now "M" without the blank.
        QCOMPARE(kolonner(ny), (QStringList{"14640", "M", "4", QDate::currentDate().toString(Qt::ISODate), kSted, "1",
                                            "12", "77", "2", "15", "2002", "i nettet"}));
        QVERIFY(test::loggtekst().contains(QStringLiteral("Registrering av død fugl (Kjøttmeis, ") + kSted +
                                           QStringLiteral(", ") + idag() + QLatin1Char(')')));
        // The other ringer stays in the list for other records.
        QVERIFY(Oppforinger(w->Combo4).contains(QStringLiteral("Kari Hansen [2002]")));
    }

    // No drops the typed values and shows the first record, not the one shown before.
    void noShowsTheFirstRecord()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        leggInn(QStringLiteral("2012-05-04"), QStringLiteral("07:00"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        // Moves to the second record, so that falling back to the first can be told from staying
        // where the window was.
        klikk(w->Command11);
        QCOMPARE(w->Text1->text(), QStringLiteral("04.05.2012"));
        klikk(w->Command3);
        w->Text3->setText(QStringLiteral("30"));
        d.expect(QStringLiteral("Vil du lagre ny registrering?"), msg::vbNo);
        klikk(w->Command3);
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Bla);
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        // The typed 30 is gone and the stored 12 is back.
        QCOMPARE(w->Text3->text(), QStringLiteral("12"));
        QCOMPARE(antall(), 2);
    }

    // A refusal keeps the window in step 2 with the values typed; a sixth character is refused.
    void refusedNewRecordStaysPending()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        klikk(w->Command3);
        w->Text3->clear();
        // Five characters fit, so the last 5 is dropped. The remaining -40.5 is below the limit of
        // -40 and is refused when saving.
        QTest::keyClicks(w->Text3, QStringLiteral("-40.55"));
        QCOMPARE(w->Text3->text(), QStringLiteral("-40.5"));
        // The question comes first and the check only after Yes, so the two must be queued in this
        // order.
        d.expect(QStringLiteral("Vil du lagre ny registrering?"), msg::vbYes)
            .expect(QStringLiteral("Ulovlig temperatur"));
        klikk(w->Command3);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Ny);
        QCOMPARE(w->Text3->text(), QStringLiteral("-40.5"));
        QCOMPARE(antall(), 1);
    }

    // A failing statement shows the standard message; the window keeps its state.
    void failingSaveShowsStandardMessage()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        klikk(w->Command3);
        // The table goes after the window has read it, so that the save fails and not the loading.
        cnRingdata.Execute(QStringLiteral("Drop table DødeFugler"));
        // answer() queues a reply without naming the text expected; the message is checked by its
        // opening below.
        d.expect(QStringLiteral("Vil du lagre ny registrering?"), msg::vbYes).answer(msg::vbOK);
        klikk(w->Command3);
        QCOMPARE(d.pending(), 0);
        QVERIFY2(d.texts().last().startsWith(QStringLiteral("Det er registrert en feil i programmet")),
                 qPrintable(d.texts().last()));
        // The mode and the open fields are kept after the failure, so the user has not lost the
        // record typed.
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Ny);
        QVERIFY(w->Text3->isEnabled());
    }

    // An edit stores the fields, the minutes trimmed; a refused one shows the stored values again.
    void editStoresAndRefusalRestores()
    {
        Oppsett o;
        const qint64 id = leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        klikk(w->Command4);
        QCOMPARE(w->Command4->text(), QStringLiteral("Lagre"));
        QVERIFY(!w->Command3->isEnabled());
        // 600 is above the limit of 500 minutes.
        w->Text6->setText(QStringLiteral("600"));
        d.expect(QStringLiteral("Vil du lagre endringer?"), msg::vbYes)
            .expect(QStringLiteral("Ulovlig angitt tid siden siste sjekk"));
        klikk(w->Command4);
        // Unlike a refused new record, a refused edit loses what was typed: the field is back at
        // the stored 15, though the window stays in Endre.
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Endre);
        QCOMPARE(w->Text6->text(), QStringLiteral("15"));
        // The blanks are cut off before storing, so the column gets "45".
        w->Text6->setText(QStringLiteral(" 45 "));
        d.expect(QStringLiteral("Vil du lagre endringer?"), msg::vbYes);
        klikk(w->Command4);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Bla);
        QCOMPARE(w->Command4->text(), QStringLiteral("Editer"));
        QCOMPARE(kolonner(id).at(9), QStringLiteral("45"));
        QVERIFY(test::loggtekst().contains(QStringLiteral("Editering av død fugl (Kjøttmeis, ") + kSted));
    }

    // Deleting the only record leaves the count at 0 and its values shown; then nothing is there
    // to edit, and the record picker keeps its old entries, which show nothing.
    void deletingTheOnlyRecord()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        // Called directly to fill the picker, which is built when it gets the focus and not when
        // the window loads.
        w->Combo7_GotFocus();
        QCOMPARE(w->Combo7->count(), 1);
        d.expect(QStringLiteral("Vil du stryke denne registreringa fra tabellen?"), msg::vbYes);
        klikk(w->Command6);
        QCOMPARE(antall(), 0);
        QCOMPARE(w->Frame1->title(), QStringLiteral("Døde fugler (0 forekomster)"));
        // The fields go on showing the deleted bird, but locked, since there is no other record to
        // move to.
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        QVERIFY(!w->Text1->isEnabled());
        QVERIFY(test::loggtekst().contains(QStringLiteral("Stryking av død fugl (Kjøttmeis, ") + kSted));
        // With no record left, the edit button gives this notice and the window stays in Bla.
        d.expect(QStringLiteral("Ingen registrerte fugler."));
        klikk(w->Command4);
        QCOMPARE(w->modus(), frm_DodeFugler::Modus::Bla);
        // Filling the picker again with an empty table leaves the one old entry. Choosing it finds
        // no record, so the fields do not change.
        w->Combo7_GotFocus();
        QCOMPARE(w->Combo7->count(), 1);
        w->Combo7->setCurrentIndex(0);
        w->Combo7_Click();
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        QCOMPARE(d.pending(), 0);
    }

    // The arrows stop at both ends with a beep; the picker shows the record chosen.
    void navigationAndPicker()
    {
        Oppsett o;
        // The later date is inserted first, so the lower key belongs to the second record shown.
        // The window must therefore sort by date and not by key.
        leggInn(QStringLiteral("2012-05-04"), QStringLiteral("07:00"));
        const qint64 forste = leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        klikk(w->Command10);
        // At the first record the back arrow only beeps.
        QCOMPARE(w->antallPip(), 1);
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        klikk(w->Command11);
        QCOMPARE(w->Text1->text(), QStringLiteral("04.05.2012"));
        klikk(w->Command11);
        // The count runs on from the first beep: the step from 03.05 to 04.05 adds none, the
        // attempt to go past the end adds one.
        QCOMPARE(w->antallPip(), 2);
        QCOMPARE(w->Text1->text(), QStringLiteral("04.05.2012"));
        w->Combo7_GotFocus();
        // An entry ends in the record's key in brackets, and the entries follow the same date
        // order as the arrows.
        QCOMPARE(w->Combo7->itemText(0),
                 QStringLiteral("Kjøttmeis, ") + kSted + QStringLiteral(", 03.05.2012 [%1]").arg(forste));
        w->Combo7->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted here.
        emit w->Combo7->activated(0);
        QCOMPARE(w->Text1->text(), QStringLiteral("03.05.2012"));
        QCOMPARE(d.pending(), 0);
    }

    // In English "Lagre ny post" and "Editer" are translated; "Lagre" and "Ny registrering" are not.
    void captionsInEnglish()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        // Set before the window loads, so its captions are made in English. The guard sets
        // Norwegian again even when a failed check returns early; being declared before the
        // window, it runs after the window is destroyed.
        Spraak = QStringLiteral("ENG");
        const auto norsk = qScopeGuard([] { Spraak = QStringLiteral("NOR"); });
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        klikk(w->Command3);
        QCOMPARE(w->Command3->text(), QStringLiteral("Save new record"));
        // No ends the mode without storing anything, which is enough to see the caption change
        // back.
        d.expect(QStringLiteral("Do you want to save the new registration?"), msg::vbNo);
        klikk(w->Command3);
        QCOMPARE(w->Command3->text(), QStringLiteral("Ny registrering"));
        klikk(w->Command4);
        QCOMPARE(w->Command4->text(), QStringLiteral("Lagre"));
        d.expect(QStringLiteral("Do you want to save the changes?"), msg::vbNo);
        klikk(w->Command4);
        QCOMPARE(w->Command4->text(), QStringLiteral("Edit"));
        QCOMPARE(d.pending(), 0);
    }

    // "&Rapportering" asks the year and the file and tells what it wrote; a failed write shows
    // the standard message and nothing more.
    void exportFromTheWindow()
    {
        Oppsett o;
        leggInn(QStringLiteral("2012-05-03"), QStringLiteral("06:30"));
        Dialogs d;
        auto w = test::lastetVindu<frm_DodeFugler>();
        const QString path = QDir(o.folder.path()).filePath(QStringLiteral("ut.TBD"));
        // Three dialogs in the order they come: the year with its typed answer, the file with its
        // path, and the notice of what was written.
        d.expect(QStringLiteral("Oppgi året det skal rapporteres for"), msg::vbOK, QStringLiteral("2012"))
            .answer(msg::vbOK, path)
            .expect(QStringLiteral("Det ble skrevet 1 poster til fila ") + path);
        klikk(w->Command9);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(test::lesFil(path).count("\r\n"), 1);

        // The locked folder lies inside the program folder, so only the export file is out of
        // reach and the database can still be read.
        const QString mappe = QDir(o.folder.path()).filePath(QStringLiteral("laast"));
        QVERIFY(QDir().mkpath(mappe));
        const QString laast = QDir(mappe).filePath(QStringLiteral("ut.TBD"));
        test::skrivFil(laast, "old\r\n");
        const auto laas = test::Skrivebeskyttet::lag(mappe);
        if (!laas)
            QSKIP("the folder cannot be made read-only here");
        // Dialogs shown so far; the failed export may add exactly three: the year, the file and
        // the error. A closing notice after the error would make four.
        const int for_ = d.shown.size();
        d.input(QStringLiteral("2012")).answer(msg::vbOK, laast).answer(msg::vbOK);
        klikk(w->Command9);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), for_ + 3);
        QVERIFY(d.texts().last().startsWith(QStringLiteral("Det er registrert en feil i programmet")));
        // The file from before is whole, so the failed export has neither emptied nor overwritten
        // it.
        QCOMPARE(test::lesFil(laast), QByteArray("old\r\n"));
    }
};

TJ_TEST(TestDodefuglvindu)
#include "tst_dodefuglvindu.moc"
