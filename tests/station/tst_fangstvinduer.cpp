/*
 * Drives the trapping-period windows by clicks and key presses against the test database: the
 * statistics dialog with the report window it opens, and the period editor, reached through the
 * opening dialog or built directly. Each test creates a Stasjon, which stores one locality with
 * the place "Nett 1" and makes it active, and then inserts its periods before the window is built.
 * A modal window is worked from the second lambda of iDialog while the click in the first is still
 * running. Message boxes are queued through Dialogs before the action that brings them, and
 * pending() at 0 shows that each one came.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/ui/Apnere.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"
#include "reports/frm_Statistikk.h"
#include "station/Stasjonsdata.h"
#include "station/frm_Fangstplasser_Apne_Lukke.h"
#include "station/frm_Statistikk.h"
#include "station/frm_Tidsjustering2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Used both as the stored locality and as the name given to the dialog, so the report can be
// compared with the same text.
const QString Faerder = QStringLiteral("Store Færder +590600+0102300 0 NO07");

struct Stasjon : tj::test::Vindusoppsett {
    Stasjon() : Vindusoppsett({{"1001", "Ola Nordmann"}}, {QStringLiteral("1001")}, Profil::Fuglestasjon)
    {
        // The id comes first: the active locality, the place "Nett 1" and each row from periode()
        // refer to it.
        id = LeggTilStasjonslokalitet(Faerder, QString(), true).id;
        AktivStasjonslokalitet = id;
        LagreFangstplass(
            id, true, {},
            {QStringLiteral("Nett 1"), QStringLiteral("Mistnett"), QStringLiteral("10"), QStringLiteral("2"), {}});
        // The report window is opened as the main window opens it.
        Apnertabell().VisRapport = [](const QString &overskrift, const QStringList &linjer) {
            // This calls another function than the hook being set: it takes a whole Tabellrapport,
            // built here from the heading and the lines. The lambda captures nothing, so it does
            // not depend on the fixture's lifetime.
            VisRapport(Tabellrapport{overskrift, linjer, 0, {}});
        };
    }
    // The hook lives in what Apnertabell() returns, not in this fixture, so it has to be taken
    // down here or it would stay set for the next test.
    ~Stasjon() { Apnertabell().VisRapport = nullptr; }
    // Stores one period for "Nett 1" and returns its ID. The times go in as written, seconds
    // included; lukket is a QVariant so that a null can stand for a period not yet closed.
    qint64 periode(const QString &apnet, const QVariant &lukket)
    {
        cnStasjoner.Execute(
            QStringLiteral(
                "Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet, Lukket) values (?, ?, ?, ?)"),
            {id, QStringLiteral("Nett 1"), apnet, lukket});
        // The highest ID is the row just inserted as long as IDs rise and nothing else inserts in
        // between.
        return cnStasjoner.Scalar(QStringLiteral("Select max(ID) from Fangstperioder")).toLongLong();
    }
    // Gives opening and closing as two texts, or an empty list when the row is gone. Size 2
    // therefore means "still stored" and isEmpty() means "deleted".
    QStringList lagret(qint64 pid) const
    {
        db::Recordset rs(cnStasjoner, QStringLiteral("Select Åpnet, Lukket from Fangstperioder where ID = ?"), {pid});
        if (rs.eof())
            return {};
        return {rs.text(QStringLiteral("Åpnet")), rs.text(QStringLiteral("Lukket"))};
    }
    int id = 0;
};

// A null of string type: it is bound as SQL NULL, so Lukket stays without a value and the period
// counts as open.
const QVariant Apen = QVariant(QMetaType(QMetaType::QString));

}  // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. The class
// has Q_OBJECT inside a .cpp file, which is why the .moc file is included at the end.
class TestFangstvinduer : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after a failed test too, where a QVERIFY has left the function early, so windows do not
    // remain for the next one.
    void cleanup() { ui::Forms::unloadAll(); }

    // Opened on today with the lists at "0"; the report of today reaches the report window and
    // counts a bird timed "----" from midnight.
    void statisticsFromTheDialogToTheReportWindow()
    {
        Stasjon s;
        const QString idag = QDate::currentDate().toString(Qt::ISODate);
        // Open since midnight today, so a bird counted from 00:00:00 falls inside the period.
        s.periode(idag + QStringLiteral(" 00:00:00"), Apen);
        tj::test::leggInnRingingData({{QStringLiteral("EUCoordinates"), QStringLiteral("+590600+0102300")},
                                      {QStringLiteral("NOCatchingsite"), QStringLiteral("Nett 1")},
                                      {QStringLiteral("EUSpeciesP"), QStringLiteral("10990")},
                                      {QStringLiteral("EUAgeP"), QStringLiteral("3")},
                                      {QStringLiteral("EUDate"), idag},
                                      {QStringLiteral("EUTime"), QStringLiteral("----")}});
        frm_Statistikk w(Faerder);
        QVERIFY(w.Last());
        w.show();
        QVERIFY(w.Check1->isChecked());
        QCOMPARE(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(w.Combo3->count(), 32);
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("0"));
        // Filled inside the modal window and checked after it has closed. A failed check in the
        // lambda leaves only the lambda, while one in the test body ends the test.
        QStringList linjer;
        QString overskrift;
        iDialog([&] { QTest::mouseClick(w.Command2, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    linjer = r->Linjer();
                    overskrift = r->Label1->text();
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                });
        QCOMPARE(overskrift, QStringLiteral("Merkingsoversikt for ") + Faerder);
        QCOMPARE(linjer.first(), QStringLiteral("Fangstlokalitet: ") + Faerder);
        // The period starts at midnight of the chosen day; the comparison stops at the dash, so
        // the end of the period is not tested.
        QVERIFY(linjer.at(2).contains(QStringLiteral(" i perioden ") +
                                      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                      QStringLiteral(" 00:00:00 - ")));
        // The spaces are part of the comparison, so a changed column width fails here as well as a
        // wrong count.
        QVERIFY(linjer.at(7).startsWith(QStringLiteral("Rødstrupe                      0       1")));
        QVERIFY(linjer.contains(QStringLiteral("Fangstplass: Nett 1")));
        QVERIFY(w.isVisible());
        QCOMPARE(w.List1->count(), 2);
    }

    void dialogRefusals()
    {
        Stasjon s;
        // The one period lies in 2013, so a search on today's date finds no open trap and brings
        // the first refusal.
        s.periode(QStringLiteral("2013-05-21 06:00:00"), QStringLiteral("2013-05-21 07:00:00"));
        frm_Statistikk w(Faerder);
        QVERIFY(w.Last());
        w.show();
        Dialogs d;
        d.expect(QStringLiteral("Fangstredskapene har ikke vært åpne i løpet av den angitte perioden."));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        // A pick from a list unticks the date; all lists at "0" give no period.
        w.Combo2->activated(0);
        // The signal was emitted by hand because setting a combo box from code does not fire
        // activated().
        QVERIFY(!w.Check1->isChecked());
        d.expect(QStringLiteral("Du må angi en tidsperiode."));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        // One step back from today gives yesterday and ticks the date again. Two steps forward
        // from there end on today, not tomorrow: the second step is stopped.
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(w.Check1->isChecked());
        QCOMPARE(w.Text1->text(), QDate::currentDate().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        // A date after today typed into the box is replaced by today when the box is left.
        QApplication::setActiveWindow(&w);
        // The date is checked when focus leaves the box, and focus moves between widgets only in
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Text1->setFocus();
        w.Text1->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
        // Queued before the focus moves, because the message comes while setFocus() is still
        // running.
        d.expect(QStringLiteral("Ulovlig dato"));
        w.Command2->setFocus();
        QCOMPARE(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(d.pending(), 0);
    }

    // The opening dialog's button opens the editor on the latest year and the first place; a
    // closing before the opening is refused, a save asks first and sets the seconds to 00.
    void periodEditorSaves()
    {
        Stasjon s;
        const qint64 a = s.periode(QStringLiteral("2013-05-21 06:00:30"), QStringLiteral("2013-05-21 07:00:00"));
        // Inserted after the first period but opened before it, and closed on the next date. It
        // tests both the sorting and the length across midnight.
        const qint64 b = s.periode(QStringLiteral("2013-05-20 23:50:00"), QStringLiteral("2013-05-21 00:10:00"));
        s.periode(QStringLiteral("2012-05-21 06:00:00"), QStringLiteral("2012-05-21 07:00:00"));
        s.periode(QStringLiteral("2013-05-22 06:00:00"), Apen);
        frm_Fangstplasser_Apne_Lukke apne;
        QVERIFY(apne.Last());
        apne.show();
        iDialog([&] { QTest::mouseClick(apne.Command7, Qt::LeftButton); },
                [&] {
                    auto *w = modal<frm_Tidsjustering2>();
                    QVERIFY(w);
                    QCOMPARE(w->Combo2->currentText(), QStringLiteral("2013"));
                    QCOMPARE(w->Combo1->currentText(), QStringLiteral("Nett 1"));
                    // Two of four rows remain: the 2012 row belongs to another year and the last
                    // one has no closing time. The row opened 20.05 comes first, although its ID
                    // is higher.
                    QCOMPARE(w->List1->count(), 2);
                    QVERIFY(w->List1->item(0)->text().endsWith(QStringLiteral(" [%1]").arg(b)));
                    QCOMPARE(w->Label1->text(), QStringLiteral("20.05.2013"));
                    QCOMPARE(w->Text1->text(), QStringLiteral("23:50"));
                    // From 23:50 to 00:10 the next day is 20 minutes; without the dates the
                    // closing would seem to lie before the opening.
                    QCOMPARE(w->Label4->text(), QStringLiteral("20 minutter"));
                    QVERIFY(w->Command22->isEnabled() && w->Frame4->isEnabled());

                    // An item view receives its mouse events through the viewport, so the click
                    // goes there, at the middle of the second row.
                    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                                      w->List1->visualItemRect(w->List1->item(1)).center());
                    QCOMPARE(w->Text2->text(), QStringLiteral("07:00"));
                    Dialogs d;
                    // One minute before the 06:00 opening on the same day. The label changes as
                    // soon as the text does, before any save is tried.
                    w->Text2->setText(QStringLiteral("05:59"));
                    QCOMPARE(w->Label4->text(), QStringLiteral("Redskapen ble lukket før den ble åpnet!"));
                    d.expect(QStringLiteral("Nettet kan ikke stenges før åpning"));
                    QTest::mouseClick(w->Command22, Qt::LeftButton);
                    QCOMPARE(s.lagret(a).at(1), QStringLiteral("2013-05-21 07:00:00"));
                    QTest::mouseClick(w->Lukkesteg.at(7), Qt::LeftButton);  // "15"
                    w->Text2->setText(QStringLiteral("08:20"));
                    // 06:00 to 08:20 gives 2 hours and 20 minutes. With "No" the stored closing
                    // must remain 07:00:00.
                    d.expect(QStringLiteral("Er det riktig at fangstredskapen stod oppe i 2 timer og 20 minutter?"),
                             msg::vbNo);
                    QTest::mouseClick(w->Command22, Qt::LeftButton);
                    QCOMPARE(s.lagret(a).at(1), QStringLiteral("2013-05-21 07:00:00"));
                    // One click brings both boxes, so they are queued in the order they appear:
                    // the question, then the receipt.
                    d.expect(QStringLiteral("Er det riktig at fangstredskapen stod oppe i 2 timer og 20 minutter?"),
                             msg::vbYes)
                        .expect(QStringLiteral("Tidspunktene er oppdatert"));
                    QTest::mouseClick(w->Command22, Qt::LeftButton);
                    // The opening was stored as 06:00:30 and its box was not touched, yet it
                    // becomes 06:00:00: a save writes both times.
                    QCOMPARE(s.lagret(a), (QStringList{QStringLiteral("2013-05-21 06:00:00"),
                                                       QStringLiteral("2013-05-21 08:20:00")}));
                    QCOMPARE(w->List1->currentRow(), 1);
                    // "15" on 23:50 wraps to 00:05 and leaves the date.
                    w->VelgPeriode(0);
                    QTest::mouseClick(w->Apningssteg.at(7), Qt::LeftButton);
                    QCOMPARE(w->Text1->text(), QStringLiteral("00:05"));
                    QCOMPARE(w->Label1->text(), QStringLiteral("20.05.2013"));
                    QCOMPARE(d.pending(), 0);
                    QTest::mouseClick(w->Command21, Qt::LeftButton);
                });
    }

    // Escape asks before deleting; a place without closed periods in the year leaves editing off.
    void periodEditorDeletesAfterItsQuestion()
    {
        Stasjon s;
        const qint64 a = s.periode(QStringLiteral("2013-05-21 06:00:00"), QStringLiteral("2013-05-21 07:00:00"));
        frm_Tidsjustering2 w;
        QVERIFY(w.Last());
        w.show();
        // Even at the window's smallest, each time box shows a whole "hh:nn" inside its frame and
        // margins.
        w.resize(w.minimumSizeHint());
        // Lets the layout take up the new size before the widths are read.
        QCoreApplication::processEvents();
        for (QLineEdit *t : {w.Text1, w.Text2}) {
            // The room for text is the width less the frame and a margin of 2 pixels on both
            // sides: a box of 50 with a frame of 2 leaves 50 - 4 - 4 = 42.
            const int plass =
                t->width() - 2 * t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t) - 2 * 2;
            QVERIFY2(plass >= t->fontMetrics().horizontalAdvance(QStringLiteral("02:56")),
                     qPrintable(QString::number(plass)));
        }
        Dialogs d;
        d.expect(QStringLiteral("Vil du virkelig fjerne denne registreringen?"), msg::vbNo);
        // Escape leads to the same question as Command23 while a period is chosen; "No" keeps both
        // the row and the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(s.lagret(a).size(), 2);
        d.expect(QStringLiteral("Vil du virkelig fjerne denne registreringen?"), msg::vbYes)
            .expect(QStringLiteral("Registreringen er fjernet."));
        QTest::mouseClick(w.Command23, Qt::LeftButton);
        QVERIFY(s.lagret(a).isEmpty());
        QCOMPARE(w.List1->count(), 0);
        QVERIFY(!w.Command22->isEnabled() && !w.Command23->isEnabled() && !w.Frame5->isEnabled());
        // With no period left Escape must not ask. The count stays at 3: the question twice and
        // one receipt.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 3);
    }
};

TJ_TEST(TestFangstvinduer)
#include "tst_fangstvinduer.moc"
