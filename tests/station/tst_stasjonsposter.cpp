/*
 * Drives the station form through simulated clicks and key presses and then compares widgets,
 * database rows, ring stock, log and backup file with what one save should leave behind. A test
 * builds a Stasjon, adds the rows or triggers it needs, and only then creates the form, so the
 * form meets that data from the start. Message boxes are answered through a Dialogs object, whose
 * answers have to be queued before the click that raises them. Tables are read directly, so a test
 * sees what was stored and not what the form claims. The cases run from a plain ringing through
 * refusals, ring changes and backup failures to a cancelled record.
 */
#include "Fixture.h"
#include "Stasjonstest.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "common/ui/Apnere.h"
#include "exchange/TBE.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_Velg_Ringserie.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsregistrering.h"
#include "station/Stasjonsskjema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

using namespace tj::test::stasjon;

// Throughout the tests an enabled Command1 is the sign of an open record that can be saved, and a
// disabled one the sign of an idle form.
class TestStasjonsposter : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // A failed QVERIFY or QCOMPARE returns from the test at once, so forms are unloaded here,
    // which Qt Test runs after the test function in either case, and not at the end of each test.
    void cleanup() { ui::Forms::unloadAll(); }

    // Follows one ringing through the places a save touches: the row, the stock, the backup file,
    // the log and the ring offered next for the species.
    void newRingingFromAFavourite()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(w->Command1->isEnabled());
        w->Combo2->setCurrentIndex(w->Combo2->findText(QStringLiteral("Nett 1")));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // A complete ringing saves without any message box; if one does come up, its text becomes
        // the failure message.
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('\n'))));

        // The table starts out empty, so the first row read is the one just saved.
        db::Recordset rad(cnRingdata, QStringLiteral("Select * from RingingData"));
        QVERIFY(!rad.eof());
        // Ring numbers are stored padded with leading dots to ten characters: "7654321" has seven,
        // so three dots go in front.
        QCOMPARE(rad.text(QStringLiteral("EUIdentnum")), QStringLiteral("...7654321"));
        QCOMPARE(rad.text(QStringLiteral("EUSpeciesP")), QStringLiteral("14640"));
        QCOMPARE(rad.text(QStringLiteral("NOLicense")), QStringLiteral("1001"));
        QCOMPARE(rad.text(QStringLiteral("NOCatchingsite")), QStringLiteral("Nett 1"));
        QCOMPARE(rad.text(QStringLiteral("NORCircum")), QStringLiteral("Intentionally by man - other means"));
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
        // A backup record ends in CRLF, so counting the line ends counts the records.
        QCOMPARE(backup().count("\r\n"), 1);
        QVERIFY(tj::test::loggtekst().contains(QStringLiteral(": Ny merking innlagt (ZAN 7654321, Kjøttmeis, ") +
                                               Faerder + QLatin1Char(')')));
        // The offer for species 14640 has moved one ring on, from 7654321 to 7654322, as that one
        // is next in the stock.
        QCOMPARE(db::Tekst(cnStasjoner.Scalar(QStringLiteral("Select Ringnummer from SisteRingnummer where Art = "
                                                             "'14640'"))),
                 QStringLiteral("ZAN 7654322"));
        QCOMPARE(w->List1->item(0)->text(), Meis);
        // Idle, the ring still on its button; the next new ringing takes the next ring.
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(!w->modell().apen());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654322"));
        QVERIFY(w->Command1->isEnabled());
    }

    // The same control twice: the second is refused and stays open; the backup file keeps its line.
    void sameControlTwice()
    {
        Stasjon s;
        // The ringing is dated ten days back, which gives the control something to be measured
        // against.
        s.merking(-10);
        auto w = s.skjema();
        Dialogs d;
        kontroll(w.get());
        QCOMPARE(w->Command7->text(), Meis);
        QCOMPARE(w->Command6->text(), QStringLiteral("1 forekomst(er)"));
        // The box with distance and time comes up during the click, so the answer has to be
        // waiting before it.
        d.answer(msg::vbOK);  // the figures
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(antall(QStringLiteral("RingingData")), 2);
        // Ten days after the ringing at the same place, and the stock as it was.
        db::Recordset k(cnRingdata, QStringLiteral("Select * from RingingData where EUMetalRi = '4'"));
        // Ringed on day -10 and controlled today gives 10. Both have the same coordinates, so the
        // distance is 0 and there is no direction, which is stored as -1.
        QCOMPARE(k.text(QStringLiteral("EUElapsedTime")), QStringLiteral("10"));
        QCOMPARE(k.text(QStringLiteral("EUDistance")).trimmed(), QStringLiteral("0"));
        QCOMPARE(k.text(QStringLiteral("EUDirection")).trimmed(), QStringLiteral("-1"));
        QVERIFY(d.texts().last().startsWith(QStringLiteral("Gjenfunnet/kontrollen ble registrert ")));
        QVERIFY(d.texts().last().contains(QStringLiteral(" [totalt 10 dag(er)] etter merking.")));
        // The stock starts with three rings and the ringing took one, leaving two; had the control
        // taken one as well, the count would be 1.
        QCOMPARE(antall(QStringLiteral("rings")), 2);  // only the ringing took its ring
        QVERIFY(tj::test::loggtekst().contains(QStringLiteral("Ny kontroll innlagt (ZAN 7654321, ")));
        // Kept byte for byte, so that the comparison after the refused save also reveals a line
        // that was rewritten and not just one that was added.
        const QByteArray linjer = backup();
        QCOMPARE(linjer.count("\r\n"), 1);

        kontroll(w.get());
        d.expect(QStringLiteral("Denne registreringen finnes allerede i arkivet!"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(antall(QStringLiteral("RingingData")), 2);
        QCOMPARE(backup(), linjer);
        QVERIFY(w->Command1->isEnabled());
        // Nothing pending means the expected refusal really was shown; without this check a silent
        // refusal would pass too.
        QCOMPARE(d.pending(), 0);
    }

    // A write the database refuses leaves row, stock and backup file as they were.
    void failedWriteKeepsTheRecordOpen()
    {
        Stasjon s;
        // The refusal comes from the database itself through a trigger, so the real error path is
        // run. PostgreSQL needs a function that exists before the trigger naming it, while SQLite
        // can raise the error in the trigger body.
        if (tj::test::onServer()) {
            cnRingdata.Execute(QStringLiteral("Create function nei() returns trigger as $$ begin raise exception "
                                              "'nei'; end $$ language plpgsql"));
            cnRingdata.Execute(
                QStringLiteral("Create trigger nei before insert on RingingData for each row execute function nei()"));
        } else {
            cnRingdata.Execute(QStringLiteral(
                "Create trigger nei before insert on RingingData begin select raise(abort, 'nei'); end"));
        }
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        d.answer(msg::vbOK);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY2(d.texts()[0].contains(QStringLiteral("LagreRegistrering")), qPrintable(d.texts()[0]));
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
        // The three rings are still there, so taking the ring out of the stock does not survive a
        // row that could not be inserted.
        QCOMPARE(antall(QStringLiteral("rings")), 3);
        // The missing file shows that the backup line is not written ahead of the row.
        QVERIFY(!QFile::exists(Backupfil()));
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(!tj::test::loggtekst().contains(QStringLiteral("Ny merking innlagt")));
    }

    // A ring with a control after its new ringing gets the control's figures; one before it refuses.
    void ringingOfARingWithControls()
    {
        Stasjon s;
        // Two controls of the ring, from yesterday and the day before, are stored without a
        // ringing; the distance -1 marks figures not yet worked out.
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "...7654321"},
                                      {"EUMetalRi", "4"},
                                      {"EUSpeciesP", "14640"},
                                      {"EUCoordinates", "+595500+0104500"},
                                      {"EUDistance", "-1"},
                                      {"EUDate", QDate::currentDate().addDays(-1).toString(Qt::ISODate)}});
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "...7654321"},
                                      {"EUMetalRi", "4"},
                                      {"EUSpeciesP", "14640"},
                                      {"EUCoordinates", "+595500+0104500"},
                                      {"EUDistance", "-1"},
                                      {"EUDate", QDate::currentDate().addDays(-2).toString(Qt::ISODate)}});
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        QVERIFY(w->Command1->isEnabled());
        // A ringing dated today would be later than both controls, so the save is refused and the
        // table keeps its two rows.
        d.expect(QStringLiteral("ZAN 7654321 er allerede registrert som kontrollert eller gjenfunnet før merkedato."));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(antall(QStringLiteral("RingingData")), 2);

        w->Check2->setChecked(false);
        // setChecked() does not emit clicked(), so the handler is called by hand.
        w->Check2_Click();
        // Three days back is earlier than both controls, so the ringing is now accepted and their
        // figures can be worked out.
        w->Text1->setText(idag(-3));
        d.expect(QStringLiteral("Alle kontroller/gjenfunn er oppdatert i henhold til innlagte merkedata"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        // From day -3 to the controls on days -2 and -1 there are 1 and 2 days. The where clause
        // is passed along with the table name.
        QCOMPARE(antall(QStringLiteral("RingingData where EUMetalRi = '4' and EUElapsedTime in ('1', '2')")), 2);
    }

    // Three ringings use up the run 7654321 to 7654323: one with the backup off, one to a chosen
    // file and one to a path that cannot be written.
    void backupFile()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        QCOMPARE(w->Command34->text(), QStringLiteral("Backupfil: ") + QDir::toNativeSeparators(Backupfil()));
        QTest::mouseClick(w->Command37, Qt::LeftButton);
        QCOMPARE(w->Command34->text(), QStringLiteral("Ingen aktiv backupfil!"));
        QCOMPARE(w->Command37->text(), QStringLiteral("Slå på"));
        QVERIFY(!w->Command34->isEnabled());
        nymerking(w.get());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        QVERIFY(!QFile::exists(Backupfil()));

        QTest::mouseClick(w->Command37, Qt::LeftButton);
        const QString annen = s.folder.file(QStringLiteral("Annen.TBE"));
        d.answer(msg::vbOK, QStringLiteral("Annen.TBE"));  // not a full path: ignored
        QTest::mouseClick(w->Command34, Qt::LeftButton);
        QVERIFY(Backupfil() != annen);
        d.answer(msg::vbOK, annen);
        QTest::mouseClick(w->Command34, Qt::LeftButton);
        QCOMPARE(w->Command34->text(), QStringLiteral("Backupfil: ") + QDir::toNativeSeparators(annen));
        // The form is idle after a save, so a new ringing has to be opened before Command1 can
        // save again.
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QTest::mouseClick(w->Command42[0], Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // One line and not two: the first ringing was saved while the backup was off and is not
        // added afterwards.
        QCOMPARE(tj::test::lesFil(annen).count("\r\n"), 1);

        // A file that cannot be written: told once, and the backup goes off.
        const QString borte = s.folder.file(QStringLiteral("mangler/TJ_Backup.TBE"));
        // The folder "mangler" does not exist, and opening a file for writing does not create
        // folders, so the path is accepted here but fails at the save.
        VelgBackupfil(borte);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QTest::mouseClick(w->Command42[0], Qt::LeftButton);
        d.answer(msg::vbOK);
        d.expect(SerieSluttMelding(Ring::fraRingtekst(QStringLiteral("ZAN 7654323"))));  // the stock's last ring
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // The four boxes are the two path prompts, the write failure and the end of the series,
        // which puts the failure at index 2.
        QCOMPARE(d.shown.size(), 4);
        QVERIFY2(d.texts()[2].contains(QDir::toNativeSeparators(borte)), qPrintable(d.texts()[2]));
        // The third row is stored although its backup line failed.
        QCOMPARE(antall(QStringLiteral("RingingData")), 3);
        QCOMPARE(w->Command34->text(), QStringLiteral("Ingen aktiv backupfil!"));
    }

    // Leaving with an open record whose save is refused keeps the form and the record.
    void leavingWithARefusedRecord()
    {
        Stasjon s;
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        // The apostrophe is refused by the validation, so the save asked for on the way out cannot
        // succeed.
        w->Text6->setText(QStringLiteral("O'Hara"));
        d.expect(QStringLiteral("Det finnes fortsatt fangstplasser som er åpne. Vil du stenge dem før du avslutter?"),
                 msg::vbNo);
        d.expect(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?"), msg::vbYes);
        // The refusal is shown in a modal window and not in a message box, so it is met through
        // iDialog, whose second function runs while that window is up.
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [] { QVERIFY(QApplication::activeModalWidget()); });
        QVERIFY(w->isVisible());
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
    }

    // The green "'Nymerking" of a control shows the ring's records; a ring change refused at its
    // question stays open, and one taken from the stock stores the new ring and takes it out.
    void ringChangeAndTheRingsRecords()
    {
        Stasjon s;
        const qint64 merket = s.merking(-10);
        QList<qint64> vist;
        // Stands in for the window that lists records: it keeps the ids it was asked to show and
        // returns the start position unchanged.
        Apnertabell().VisPoster = [&](QWidget *, const QList<qint64> &ider, int start) {
            vist = ider;
            return start;
        };
        auto w = s.skjema();
        Dialogs d;
        kontroll(w.get());
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(vist, QList<qint64>{merket});
        QVERIFY(w->modell().kontrollEllerGjenfunn());

        const QString sporsmal = QStringLiteral(
            "Ved at metallringen ble byttet må begge ringnumrene oppgis. Du skal oppgi det opprinnelige nummeret som "
            "primærnummer. Det nye nummeret kan velges fra ringbeholdningen. Vil du fortsette?");
        // Entry 5 is stored as EUMetalRi '5', a change of metal ring, which needs a second ring
        // number before it can be saved.
        w->Combo16->setCurrentIndex(5);
        d.expect(sporsmal, msg::vbNo);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);

        d.expect(sporsmal, msg::vbYes);
        // Two modal windows open inside one click, first the series and then the first ring, so
        // the iDialog calls are nested in the same order. Return accepts the proposed ring,
        // 7654322, since the ringing already took 7654321.
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *v = modal<frm_Velg_Ringserie>();
                    QVERIFY(v);
                    d.answer(msg::vbOK);  // the figures, once saved
                    v->List1->setCurrentRow(0);
                    iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                            [&] { QTest::keyClick(modal<frm_Forste_Ring>()->Text1, Qt::Key_Return); });
                });
        QCOMPARE(antall(QStringLiteral("RingingData where EUMetalRi = '5' and NOLastRingnumber = 'ZAN...7654322'")), 1);
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654322")));
        QVERIFY(!w->Command1->isEnabled());
    }

    // A proposed ring that already has a ringing abandons the new ringing.
    void ringAlreadyUsed()
    {
        Stasjon s;
        s.merking(-10);
        // The ringing took 7654321 out of the stock; putting it back makes a ring that is both in
        // the stock and on a bird.
        cnRingdata.Execute(
            QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', '7', '...7654321')"));
        auto w = s.skjema();
        Dialogs d;
        d.expect(QStringLiteral("Ringen er allerede brukt på en fugl."));
        QTest::mouseClick(w->Label10[0], Qt::LeftButton);
        QVERIFY(!w->modell().apen());
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(w->Command23->isEnabled());  // a ring of another series may be taken
        QCOMPARE(d.pending(), 0);
    }

    void cancelAndBiometrics()
    {
        Stasjon s;
        // The profile is changed before the form is created, so that the form has a first
        // biometric box for "VI".
        cnProfil.Execute(QStringLiteral("Update Profiltabell set Biometri = 'Vinge [VI]'"));
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        // A value the biometric text cannot carry is refused when its box is left.
        QVERIFY(w->Text3[0]->isEnabled());
        w->Text3[0]->setFocus();
        QTest::keyClicks(w->Text3[0], QStringLiteral("5:5"));
        d.expect(QStringLiteral("En biometriverdi kan ikke inneholde tegnene : og !\nVinge [VI]: 5:5"));
        // Return leaves the box, which is what sets off the check.
        QTest::keyClick(w->Text3[0], Qt::Key_Return);
        QCOMPARE(d.pending(), 0);
        d.expect(QStringLiteral("Vil du avbryte denne registreringen?"), msg::vbYes);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QVERIFY(!w->Command1->isEnabled());
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
        // Cancelling finds all three rings in place, because a ring leaves the stock when the
        // record is saved and not when it is proposed.
        QCOMPARE(antall(QStringLiteral("rings")), 3);
    }
};

// The moc output is included below because a class with Q_OBJECT is declared in a .cpp file.
TJ_TEST(TestStasjonsposter)
#include "tst_stasjonsposter.moc"
