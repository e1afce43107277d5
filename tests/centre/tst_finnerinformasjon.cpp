/*
 * Drives the finder's window with simulated typing and clicks, then reads the databases to see
 * what was stored. The usual test puts an encounter into RingingData, opens the window on its ID
 * with a pinned date and presses a button. The checks then look at two connections: the finder's
 * row in cnSentraldata and the encounter's own columns in cnRingdata. Message boxes are scripted
 * before the click that raises them, because the boxes are already answered when the click
 * returns. One test reaches the window from the entry form instead, through the openers' table.
 */
#include <QWidget>

#include "../entry/Merkedatatest.h"
#include "Fixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/frm_FinnerInformasjon.h"
#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/ui/Apnere.h"
#include "platform/ui/Forms.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tj;
using tj::test::antallRader;
using tj::test::Dialogs;
using tj::test::leggInnRingingData;
using tj::test::Sentraloppsett;

namespace {

// Replaces the window's idea of today, so that the results do not depend on when the test runs:
// the year gives the reference 2024-00001, and 16.06.2024 already counts as a future date.
const QDate kIdag(2024, 6, 15);

// Returns the new row's ID, which the window is opened on and rad looks up afterwards. NOReported
// starts as "R" so that a test can see it unchanged after a save.
qint64 gjenfunn()
{
    return leggInnRingingData({{"EUScheme", "ZAN"},
                               {"EUIdentnum", "......1001"},
                               {"EUSpeciesP", "05820"},
                               {"EUMetalRi", "4"},
                               {"EUDate", "2024-06-01"},
                               {"EUCondition", "1"},
                               {"NOReported", "R"}});
}

std::unique_ptr<frm_FinnerInformasjon> vindu(qint64 id)
{
    auto w = std::make_unique<frm_FinnerInformasjon>(id);
    // The date has to be in place before Last runs, as Text8 is expected to show 15.06.2024 from
    // the start.
    w->idag = kIdag;
    // QVERIFY contains a plain return, which does not compile in a function that returns a value,
    // so qVerify is called directly. A failure is recorded against the running test, but the
    // function goes on and still hands over the window.
    QTest::qVerify(w->Last(), "w->Last()", "", __FILE__, __LINE__);
    w->show();
    return w;
}

// Key events pass through the field's own input handling, so textEdited is emitted and a validator
// would apply, neither of which setText gives. The field is cleared first because typing adds to
// what is there.
void skriv(QLineEdit *felt, const QString &tekst)
{
    felt->clear();
    QTest::keyClicks(felt, tekst);
}

// Leaves the country and the report date as the window itself set them. With these fields filled,
// OK goes on without the question about missing address information.
void fyll(frm_FinnerInformasjon &w)
{
    skriv(w.Text1, QStringLiteral("Kari"));
    skriv(w.Text2, QStringLiteral("Berg"));
    skriv(w.Text12, QStringLiteral("Vei 1"));
    skriv(w.Text3, QStringLiteral("7000 Trondheim"));
    skriv(w.Text7, QStringLiteral("kari@example.org"));
}

// No row is picked out, so the answer is unambiguous only while finnere holds a single row. The
// column name is pasted into the text because a name cannot be bound as a parameter.
QString kolonne(const QString &k)
{
    return db::Tekst(cnSentraldata.Scalar(QStringLiteral("Select %1 from finnere").arg(k)));
}

QString rad(qint64 id, const QString &k)
{
    return db::Tekst(cnRingdata.Scalar(QStringLiteral("Select %1 from RingingData where ID = ?").arg(k), {id}));
}

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

}  // namespace

class TestFinnerinformasjon : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after a test that stopped at a failed check too, so an open form does not reach the
    // next one.
    void cleanup() { ui::Forms::unloadAll(); }

    // The year's first case: the row, the record's reference, its reporting status untouched.
    void savedWithTheFirstReference()
    {
        Sentraloppsett o(false);
        const qint64 id = gjenfunn();
        auto w = vindu(id);
        QCOMPARE(w->Text8->text(), QStringLiteral("15.06.2024"));
        QCOMPARE(w->Text4->text(), QStringLiteral("Norge"));
        QVERIFY(!w->Text11->isEnabled() && w->Option1->isChecked() && w->Option4->isChecked());
        fyll(*w);
        Dialogs d;
        d.expect(QStringLiteral("Dette gjenfunnet/kontrollen har fått referansenummer 2024-00001"));
        klikk(w->Command2);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->NyReferanse(), QStringLiteral("2024-00001"));
        QCOMPARE(antallRader(QStringLiteral("finnere")), 1);
        QCOMPARE(kolonne(QStringLiteral("Referanse")), QStringLiteral("2024-00001"));
        QCOMPARE(kolonne(QStringLiteral("Etternavn")), QStringLiteral("Berg"));
        QCOMPARE(kolonne(QStringLiteral("e_mail")), QStringLiteral("kari@example.org"));
        QCOMPARE(kolonne(QStringLiteral("Dato_Rapportert")).left(10), QStringLiteral("2024-06-15"));
        // -1 stands for true in these columns and 0 for false; together they mark a case that is
        // still open.
        QCOMPARE(kolonne(QString::fromUtf8("Følges_Opp")).toInt(), -1);
        QCOMPARE(kolonne(QStringLiteral("Sak_Avsluttet")).toInt(), 0);
        QCOMPARE(kolonne(QStringLiteral("Gruppe")), QString());
        QCOMPARE(rad(id, QStringLiteral("NOReference")), QStringLiteral("2024-00001"));
        QCOMPARE(rad(id, QStringLiteral("NOReported")), QStringLiteral("R"));
    }

    // The record cannot take the reference: the finder row goes again, the window keeps what was
    // typed, and the message says the record lacks the reference announced.
    void recordRefusesTheReference()
    {
        Sentraloppsett o(false);
        auto w = vindu(gjenfunn());
        fyll(*w);
        // The window has already read its record, so closing the connection now hits the later
        // write. finnere lies in cnSentraldata, which stays open, so the rows can still be counted
        // at the end.
        cnRingdata.Close();
        Dialogs d;
        d.expect(QStringLiteral("Dette gjenfunnet/kontrollen har fått referansenummer 2024-00001")).answer(msg::vbOK);
        klikk(w->Command2);
        QCOMPARE(d.pending(), 0);
        // The reference is announced first and the refusal comes second, so the user has already
        // been told a number that the record did not get.
        QCOMPARE(d.shown.size(), 2);
        QVERIFY2(d.shown[1].text.startsWith(QStringLiteral(
                     "Gjenfunnet/kontrollen fikk ikke referansenummeret 2024-00001. Finneren er ikke lagret.")),
                 qPrintable(d.shown[1].text));
        QVERIFY(w->isVisible());
        QCOMPARE(w->Text1->text(), QStringLiteral("Kari"));
        QCOMPARE(antallRader(QStringLiteral("finnere")), 0);
    }

    void countryFromTown_data()
    {
        // The rows pin down how upper and lower case count: "se-" gives Sweden while "S-" leaves
        // Norge, and "pl" is recognised in three spellings. A postcode without a prefix also
        // leaves Norge, the value the field starts with.
        QTest::addColumn<QString>("poststed");
        QTest::addColumn<QString>("land");
        QTest::newRow("se-") << "se-223 Lund"
                             << "Sweden";
        QTest::newRow("S-") << "S-223 Lund"
                            << "Norge";
        QTest::newRow("pl") << "pl 00-001"
                            << "Poland";
        QTest::newRow("Pl") << "Pl 00-001"
                            << "Poland";
        QTest::newRow("PL") << "PL 00-001"
                            << "Poland";
        QTest::newRow("no prefix") << "7000 Trondheim"
                                   << "Norge";
    }
    void countryFromTown()
    {
        QFETCH(QString, poststed);
        QFETCH(QString, land);
        Sentraloppsett o(false);
        auto w = vindu(gjenfunn());
        skriv(w->Text3, poststed);
        // The country is worked out when the town field loses focus. Sending the event directly
        // avoids depending on the test window being active on the desktop.
        QFocusEvent ut(QEvent::FocusOut);
        QApplication::sendEvent(w->Text3, &ut);
        QCOMPARE(w->Text4->text(), land);
    }

    // Nothing is stored until the date passes and the missing address is accepted.
    void refusedAndAsked()
    {
        Sentraloppsett o(false);
        const qint64 id = gjenfunn();
        auto w = vindu(id);
        skriv(w->Text2, QStringLiteral("Berg"));
        // One day after the pinned today, so it is refused as a future date.
        skriv(w->Text8, QStringLiteral("16.06.2024"));
        Dialogs d;
        d.expect(QStringLiteral("Ulovlig rapporteringsdato!"));
        klikk(w->Command2);
        // April has 30 days, so this date does not exist; it gets the same message as a future
        // one.
        skriv(w->Text8, QStringLiteral("31.04.2024"));
        d.expect(QStringLiteral("Ulovlig rapporteringsdato!"));
        klikk(w->Command2);
        // This date passes, and only now does the question about the address come, since Text1,
        // Text3 and Text12 are still empty.
        skriv(w->Text8, QStringLiteral("14.06.2024"));
        d.expect(QStringLiteral("Det mangler adresseinformasjon. Vil du likevel lagre?"), msg::vbNo);
        klikk(w->Command2);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antallRader(QStringLiteral("finnere")), 0);
        QVERIFY(w->isVisible());

        d.expect(QString::fromUtf8("Vil du avslutte uten å legge inn finnerinfomasjon?"), msg::vbNo);
        klikk(w->Command1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Text2->text(), QStringLiteral("Berg"));
        QCOMPARE(w->Text8->text(), QStringLiteral("14.06.2024"));

        // The number is still 00001 because the refused attempts used none up.
        d.expect(QStringLiteral("Det mangler adresseinformasjon. Vil du likevel lagre?"), msg::vbYes)
            .expect(QStringLiteral("Dette gjenfunnet/kontrollen har fått referansenummer 2024-00001"));
        klikk(w->Command2);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(kolonne(QStringLiteral("Fornavn")), QString());
        QCOMPARE(kolonne(QStringLiteral("Etternavn")), QStringLiteral("Berg"));
        QCOMPARE(rad(id, QStringLiteral("NOReference")), QStringLiteral("2024-00001"));
    }

    // A control saved in the entry form at the centre opens the finder's window through the
    // openers' table, and its OK gives the saved record the case reference.
    void fromTheEntryForm()
    {
        tj::test::Oppsett o;
        app::apneSentraldata();
        AktivProfil = Profil::Sentralen;
        tj::test::lagreMerking();
        // The window is a local object that is destroyed as soon as Vis returns, so Vis has to
        // last until the user is done with it.
        Apnertabell().FinnerInformasjon = [](QWidget *apner, qint64 id) {
            frm_FinnerInformasjon f(id, apner);
            f.Vis();
        };
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        klikk(w->Command37);
        tj::test::velgLokalitet(*w, QStringLiteral("Oslo"));
        w->Text1->setText(Datotekst(QDate(2024, 6, 11), Datoskilletegn()));
        Dialogs d;
        // The opener above sets no pinned date, so the expected reference takes its year from the
        // real clock.
        const QString ref = QString::number(QDate::currentDate().year()) + QStringLiteral("-00001");
        d.answer(msg::vbOK).expect(QStringLiteral("Dette gjenfunnet/kontrollen har fått referansenummer ") + ref);
        bool apnet = false;
        tj::test::iDialog([&] { klikk(w->Command1); },
                          [&] {
                              auto *f = tj::test::modal<frm_FinnerInformasjon>();
                              // A failed check here leaves the lambda alone, not the test. apnet
                              // carries the result out, so that a window that never opened is
                              // caught below.
                              QVERIFY(f);
                              apnet = true;
                              fyll(*f);
                              klikk(f->Command2);
                          });
        // Put back before the first check, since a failing QVERIFY leaves the function at once and
        // the opener would stay in the table for later tests.
        Apnertabell().FinnerInformasjon = nullptr;
        QVERIFY(apnet);
        QCOMPARE(d.pending(), 0);
        // The control was saved after the ringing, so the highest ID belongs to it.
        const qint64 id = cnRingdata.Scalar(QStringLiteral("Select max(ID) from RingingData")).toLongLong();
        QCOMPARE(rad(id, QStringLiteral("EUMetalRi")), QStringLiteral("4"));
        QCOMPARE(rad(id, QStringLiteral("NOReference")), ref);
        QCOMPARE(kolonne(QStringLiteral("Referanse")), ref);
    }

    void cancelYesStoresNothing()
    {
        Sentraloppsett o(false);
        auto w = vindu(gjenfunn());
        fyll(*w);
        Dialogs d;
        d.expect(QString::fromUtf8("Vil du avslutte uten å legge inn finnerinfomasjon?"), msg::vbYes);
        klikk(w->Command1);
        QVERIFY(!w->isVisible());
        QCOMPARE(antallRader(QStringLiteral("finnere")), 0);
    }
};

// The class is defined in a .cpp file, so moc's output for it has to be included here, after the
// definition.
TJ_TEST(TestFinnerinformasjon)
#include "tst_finnerinformasjon.moc"
