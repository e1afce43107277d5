/*
 * Clicks through the maintenance window and the main window's hidden buttons against a prepared
 * database, and checks what the user would see: message boxes, button captions, list lines and
 * printed text. The tests that touch data store their rows first, then build the window, and queue
 * the expected messages in a Dialogs object before the clicks that raise them. A pending count of
 * 0 afterwards shows that every queued message was used. The connection, the language and the
 * printer are shared by the whole program, so the order of these steps matters.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/Frm_Hmeny.h"
#include "common/Globals.h"
#include "devjobs/frm_Vedlikehold.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

class TestVedlikeholdsvindu : public QObject {
    Q_OBJECT

private slots:
    // The hidden "Vedlikehold" opens the window modally, in Norwegian also under English.
    void mainWindowOpensIt_data()
    {
        // The language code is both the row name and the value later put into the global Spraak.
        QTest::addColumn<QString>("spraak");
        QTest::newRow("NOR") << "NOR";
        QTest::newRow("ENG") << "ENG";
    }
    void mainWindowOpensIt()
    {
        QFETCH(QString, spraak);
        TJ_REQUIRE_BACKEND();
        // Declared before the window so that it is destroyed after it; locals go in reverse order.
        test::Vindusoppsett o;
        Frm_Hmeny h;
        h.show();
        Spraak = spraak;
        // The button stays hidden, so the test uses click(), which works on a hidden button as
        // long as it is enabled.
        QVERIFY(!h.Command36->isVisible());
        QString tittel, knapp;
        // Stays false if no window of the expected type comes up, because the callback then does
        // nothing; the check after the dialog turns that into a failure. The texts are copied out
        // for the same reason: they are compared once the window has closed.
        bool lukket = false;
        iDialog([&] { h.Command36->click(); },
                [&] {
                    if (auto *v = modal<frm_Vedlikehold>()) {
                        tittel = v->windowTitle();
                        knapp = v->Command[26]->text();
                        // The window is modal, so the click that opened it does not return until
                        // this button closes it.
                        v->Command[10]->click();
                        lukket = true;
                    }
                });
        QVERIFY(lukket);
        QCOMPARE(tittel, QStringLiteral("Vedlikehold"));
        QCOMPARE(knapp, QStringLiteral("Opprydding"));
    }

    // "Sjekk ID" does nothing; "Skriv ut" prints List2 with its title; the buttons of jobs not
    // built here wait disabled.
    void printsListTwo()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        auto w = test::lastetVindu<frm_Vedlikehold>();
        Dialogs d;
        // Checked first, since a click on a disabled button would also show no message and prove
        // nothing.
        QVERIFY(w->Command[2]->isEnabled());
        QTest::mouseClick(w->Command[2], Qt::LeftButton);
        QVERIFY(d.shown.isEmpty());
        QVERIFY(!w->Command[21]->isEnabled());
        QVERIFY(w->Command[26]->isEnabled());

        // The lines are put in by hand, so printing is tested without running a job. The line in
        // List1 is the counter-check: it must not turn up in the PDF.
        w->List2->addItems({QStringLiteral("1 ZAN ....A1 01.01.2010 2"), QStringLiteral("Ola Nordmann")});
        w->List1->addItem(QStringLiteral("ZAN ....K1"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QTest::mouseClick(w->Command[31], Qt::LeftButton);
        // Reset before the checks, because a failing QVERIFY returns at once and would leave the
        // shared printer pointed at a file in a deleted directory.
        print::ThePrinter().SetPdfOutput({});
        QVERIFY(d.shown.isEmpty());
        const QString tekst = test::pdfTekst(pdf);
        QVERIFY2(tekst.contains(QStringLiteral("Rapporterte feilmeldinger ved innlegging av merkedata")),
                 qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Ola Nordmann")));
        QVERIFY(!tekst.contains(QStringLiteral("....K1")));
    }

    // A job's count stands in its own button and its findings in the list; lines of an earlier
    // run stay and are counted; a failing job shows the standard message with its step.
    void jobsFillListsAndCaptions()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        // Three rows with the same scheme, ring number and date. From them the job behind
        // Command[26] is expected to report 2, in the message, in its caption and as two lines in
        // List2.
        for (int i = 0; i < 3; ++i)
            test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                                      {QStringLiteral("EUIdentnum"), QStringLiteral("....A1")},
                                      {QStringLiteral("EUMetalRi"), QStringLiteral("1")},
                                      {QStringLiteral("NOInDate"), QStringLiteral("2010-01-01")},
                                      {QStringLiteral("NOGroup"), QStringLiteral(" 7")}});
        auto w = test::lastetVindu<frm_Vedlikehold>();
        {
            Dialogs d;
            d.expect(QStringLiteral("2")).expect(QStringLiteral("Ferdig"));
            // "Avslutt" clicked while the job lets events through is refused.
            bool underJobb = false;
            // The zero timer is queued before the click and fires when events are next handled. If
            // that happened only after the job, JobbPagar() would give false and underJobb would
            // expose it. With the window as context, the call is dropped if the window is gone.
            QTimer::singleShot(0, w.get(), [&] {
                underJobb = w->JobbPagar();
                w->Command[10]->click();
            });
            QTest::mouseClick(w->Command[26], Qt::LeftButton);
            QCOMPARE(d.pending(), 0);
            QVERIFY(underJobb);
            QVERIFY(w->isVisible());
        }
        QCOMPARE(w->Command[26]->text(), QStringLiteral("2"));
        QCOMPARE(w->List2->count(), 2);
        {
            Dialogs d;
            d.expect(QStringLiteral("1"));
            QTest::mouseClick(w->Command[23], Qt::LeftButton);
            QCOMPARE(d.pending(), 0);
        }
        QCOMPARE(w->Command[23]->text(), QStringLiteral("1"));
        QVERIFY(!w->JobbPagar());

        // Removing the table makes the next job fail in the database, which is the way to reach
        // the error message.
        cnRingdata.Execute(QStringLiteral("Drop table Ringer"));
        Dialogs d;
        // Only the answer is given in advance; the text is searched afterwards for the step
        // number, 10, as the rest of it is not fixed here.
        d.answer(msg::vbOK);
        QTest::mouseClick(w->Command[4], Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY2(d.texts().first().contains(QStringLiteral("linjenummer: 10")), qPrintable(d.texts().first()));
        QVERIFY(w->isVisible());
    }

    // The main window's hidden fixes: the accuracy only on encounters; the condition check run
    // twice lists its codes twice and counts both runs; "List2 - vis" shows the list.
    void mainWindowDeveloperButtons()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        // The first two rows differ in EUMetalRi, 4 against 1, with the same accuracy "-". After
        // the update the first has 9 and the second still "-".
        test::leggInnRingingData({{QStringLiteral("EUMetalRi"), QStringLiteral("4")},
                                  {QStringLiteral("EUAccDate"), QStringLiteral("-")},
                                  {QStringLiteral("EUCondition"), QStringLiteral("3100014")}});
        test::leggInnRingingData({{QStringLiteral("EUMetalRi"), QStringLiteral("1")},
                                  {QStringLiteral("EUAccDate"), QStringLiteral("-")},
                                  {QStringLiteral("EUCondition"), QStringLiteral("Q")}});
        test::leggInnRingingData({{QStringLiteral("EUSpeciesP"), QStringLiteral("01580")},
                                  {QStringLiteral("EUIdentnum"), QStringLiteral("....E1")},
                                  {QStringLiteral("EUDate"), QStringLiteral("2001-05-02")},
                                  {QStringLiteral("NOPlace"), QStringLiteral("Storholmen")},
                                  {QStringLiteral("EUCondition"), QStringLiteral("0")}});
        Frm_Hmeny h;
        Dialogs d;
        d.expect(QStringLiteral("Oppdateringen er ferdig."));
        // The check finds one code, Q, in each run. The first run therefore reports 1 and the
        // second 2, and List2 ends with two lines.
        d.expect(QStringLiteral("1")).expect(QStringLiteral("2"));
        d.expect(QStringLiteral("3")).expect(QStringLiteral("....E1 2001-05-02 Storholmen"));
        h.Command19->click();
        h.Command42->click();
        h.Command42->click();
        h.Command46->click();
        h.Command48->click();
        QCOMPARE(d.pending(), 0);
        QStringList dato, tilstand;
        // Sorted by ID, because without an order the database may return the rows in any sequence
        // and the positions compared below would mean nothing.
        for (db::Recordset rs(cnRingdata, QStringLiteral("Select EUAccDate, EUCondition from RingingData order by ID"));
             !rs.eof(); rs.MoveNext()) {
            dato << rs.text(QStringLiteral("EUAccDate"));
            tilstand << rs.text(QStringLiteral("EUCondition"));
        }
        // Only the first two rows are compared, since the third was stored without an accuracy.
        QCOMPARE(dato.mid(0, 2), (QStringList{QStringLiteral("9"), QStringLiteral("-")}));
        // The code 3100014 has become 0, while Q is listed but left as it was.
        QCOMPARE(tilstand, (QStringList{QStringLiteral("0"), QStringLiteral("Q"), QStringLiteral("0")}));
        QCOMPARE(h.List2->count(), 2);
        QCOMPARE(h.List2->item(1)->text(), QStringLiteral("Q"));
        // The main window is not shown in this test, so isVisible() would be false for the list in
        // any case. isHidden() tells whether the list itself is hidden.
        QVERIFY(h.List2->isHidden());
        h.Command50->click();
        QVERIFY(!h.List2->isHidden());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included below, after
// the class.
TJ_TEST(TestVedlikeholdsvindu)
#include "tst_vedlikeholdsvindu.moc"
