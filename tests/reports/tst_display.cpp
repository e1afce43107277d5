/*
 * Drives frm_Display, a window that steps through a list of record ids, by clicking its buttons
 * and reading its labels. leggInnRader inserts rows in RingingData and returns their ids, and
 * lastet builds, loads and shows a window on them. The tests of modal windows hand iDialog two
 * functions, one that opens the window and one that works in it and closes it. Language, recordset
 * and opener table are globals, so a test that changes them depends on cleanup or a scope guard to
 * put back what later tests rely on.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/ui/Apnere.h"
#include "entry/frm_LikeRingnummer.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Display.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>
#include <utility>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Rows at "Sted 1" ... "Sted n", ringings unless the place's number is in `funn` (a linked
// encounter, distance 0); the comment only on the first.
QList<qint64> leggInnRader(int n, const QList<int> &funn = {})
{
    // Ids come back in the order of the places: ider[0] belongs to "Sted 1".
    QList<qint64> ider;
    for (int i = 1; i <= n; ++i) {
        const bool lenket = funn.contains(i);
        // A ringing and a linked encounter differ in ring code, condition, distance and elapsed
        // time. The direction is -1 in both, so a row with an unknown direction is also among
        // those that must show the distance labels.
        QVariantMap r{{"EUScheme", "ZAN"},
                      {"EUIdentnum", "...JA12345"},
                      {"EUSpeciesP", "14640"},
                      {"EUMetalRi", lenket ? "4" : "2"},
                      {"EUCondition", lenket ? "8" : "0"},
                      {"EUDate", QStringLiteral("2024-06-%1").arg(i, 2, 10, QLatin1Char('0'))},
                      {"EUTime", "08:30"},
                      {"NOPlace", QStringLiteral("Sted %1").arg(i)},
                      {"EUPLaceCode", "NO36"},
                      {"EUCoordinates", "+580600+0063400"},
                      {"EUDistance", lenket ? "0" : "-1"},
                      {"EUDirection", "-1"},
                      {"EUElapsedTime", lenket ? "3" : "-1"}};
        // The apostrophe makes the comment a value that would break a statement if it were pasted
        // into SQL or quoted wrongly. Since later rows have none, stepping on must empty the
        // label.
        if (i == 1)
            r.insert(QStringLiteral("Free"), QStringLiteral("O'Brien"));
        ider << tj::test::leggInnRingingData(r);
    }
    return ider;
}

// `start` counts from 0. Last() has to succeed before the window is shown. QVERIFY cannot be used
// here, as its bare return does not fit a function that returns a value; qVerify is called
// directly instead, so a failure is recorded but the window is still shown and returned.
std::unique_ptr<frm_Display> lastet(const QList<qint64> &ider, int start)
{
    auto w = std::make_unique<frm_Display>(ider, start);
    QTest::qVerify(w->Last(), "w->Last()", "", __FILE__, __LINE__);
    w->show();
    return w;
}

// The place is unique to each row, so this label tells which row is shown.
QString sted(const frm_Display &w) { return w.Label8[17]->text(); }

// isVisible() is true only when the window itself is shown, so the window must come from lastet,
// which calls show().
bool avstandVises(const frm_Display &w)
{
    return w.Label4->isVisible() && w.Label5->isVisible() && w.Label6->isVisible() && w.Label8[24]->isVisible() &&
           w.Label8[25]->isVisible() && w.Label8[26]->isVisible();
}
// Not the opposite of avstandVises: with only some of the six labels visible both are false, so a
// half-finished change fails either check.
bool avstandSkjult(const frm_Display &w)
{
    return !w.Label4->isVisible() && !w.Label5->isVisible() && !w.Label6->isVisible() && !w.Label8[24]->isVisible() &&
           !w.Label8[25]->isVisible() && !w.Label8[26]->isVisible();
}

}  // namespace

class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        Spraak = QStringLiteral("NOR");
    }
    // Runs after a failed test too, so an English language setting or an open form does not reach
    // the next one.
    void cleanup()
    {
        ui::Forms::unloadAll();
        Spraak = QStringLiteral("NOR");
    }

    void opensAtTheStartIndex()
    {
        // Declared before the window and therefore destroyed after it, as locals go in reverse
        // order.
        tj::test::Vindusoppsett o;
        Dialogs d;
        // Index 4 is the fifth row: "Sted 5", dated 5 June, with the caption "5/10".
        const auto w = lastet(leggInnRader(10), 4);
        QCOMPARE(w->windowTitle(), QStringLiteral("Visning av merke-, kontroll- og gjenfunnsdata"));
        QCOMPARE(sted(*w), QStringLiteral("Sted 5"));
        QCOMPARE(w->Label8[15]->text(), QStringLiteral("05.06.2024 kl. 08:30"));
        QCOMPARE(w->Label10->text(), QStringLiteral("5/10"));
        for (QPushButton *b : {w->Command1, w->Command2, w->Command3, w->Command4, w->Command5})
            QVERIFY(b->isEnabled());
        QVERIFY(d.shown.isEmpty());
    }

    // With a single row "F&ørste" and "&Siste" are disabled too, unlike at the ends of a longer
    // list, where they stay enabled.
    void oneRowLeavesOnlyTheExit()
    {
        tj::test::Vindusoppsett o;
        const auto w = lastet(leggInnRader(1), 0);
        QCOMPARE(w->Label10->text(), QStringLiteral("1/1"));
        for (QPushButton *b : {w->Command1, w->Command2, w->Command3, w->Command4})
            QVERIFY(!b->isEnabled());
        QVERIFY(w->Command5->isEnabled());
    }

    // The buttons by the stepping table: clicks from a start → caption, row shown, and whether
    // "&Forrige" and "&Neste" are enabled.
    void steppingFollowsTheTable_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("klikk");  // 1 "&Forrige", 2 "&Neste", 3 "F&ørste", 4 "&Siste"
        QTest::addColumn<QString>("posisjon");
        QTest::addColumn<int>("vist");
        QTest::addColumn<bool>("forrige");
        QTest::addColumn<bool>("neste");
        QTest::newRow("previous on the first") << 0 << "1"
                                               << "1/3" << 1 << false << true;
        // The first click goes from index 1 to 0 and disables the button, so the other two do
        // nothing and no message appears.
        QTest::newRow("previous, twice past the first") << 1 << "111"
                                                        << "1/3" << 1 << false << true;
        QTest::newRow("next") << 0 << "2"
                              << "2/3" << 2 << true << true;
        // "&Siste" jumps from index 0 to 2, where "&Neste" is disabled and its click is ignored.
        QTest::newRow("last, then next") << 0 << "42"
                                         << "3/3" << 3 << true << false;
        // Starts on the last row: the click on "&Neste" changes nothing, so one step back gives
        // 2/3, not 3/3.
        QTest::newRow("next past the last, then previous") << 2 << "21"
                                                           << "2/3" << 2 << true << true;
        QTest::newRow("first") << 2 << "3"
                               << "1/3" << 1 << false << true;
        QTest::newRow("last") << 0 << "4"
                              << "3/3" << 3 << true << false;
        QTest::newRow("previous from the last") << 2 << "1"
                                                << "2/3" << 2 << true << true;
    }
    void steppingFollowsTheTable()
    {
        QFETCH(int, start);
        QFETCH(QString, klikk);
        QFETCH(QString, posisjon);
        QFETCH(int, vist);
        QFETCH(bool, forrige);
        QFETCH(bool, neste);
        tj::test::Vindusoppsett o;
        Dialogs d;
        const auto w = lastet(leggInnRader(3), start);
        for (const QChar k : klikk) {
            // The digits 1 to 4 pick index 0 to 3 of the list; any other digit would be out of
            // range.
            QPushButton *b =
                QList<QPushButton *>{w->Command1, w->Command2, w->Command3, w->Command4}[k.digitValue() - 1];
            // A mouse click, as a user would make it: a disabled button ignores it.
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QCOMPARE(w->Label10->text(), posisjon);
        QCOMPARE(sted(*w), QStringLiteral("Sted %1").arg(vist));
        // Posisjon() counts from 0 while the caption counts from 1.
        QCOMPARE(w->Posisjon(), vist - 1);
        QCOMPARE(w->Command1->isEnabled(), forrige);
        QCOMPARE(w->Command2->isEnabled(), neste);
        QVERIFY(w->Command3->isEnabled() && w->Command4->isEnabled() && w->Command5->isEnabled());
        QVERIFY(d.shown.isEmpty());
    }

    // A ringing hides distance, direction and time; a linked encounter shows them; a row
    // without a comment empties the comment shown before.
    void ringingHidesTheDistance()
    {
        tj::test::Vindusoppsett o;
        // Row 1 is a ringing and row 2 the linked encounter, so one step crosses from one kind to
        // the other.
        const auto w = lastet(leggInnRader(2, {2}), 0);
        QVERIFY(avstandSkjult(*w));
        QCOMPARE(w->Label8[21]->text(), QStringLiteral("O'Brien"));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(avstandVises(*w));
        // A distance of 0 is a real value and is written out; only the ringing with -1 hides it.
        QCOMPARE(w->Label8[24]->text(), QStringLiteral("0 kilometer"));
        QCOMPARE(w->Label8[26]->text(), QStringLiteral("3 dager (0 år, 0 måned(er) og 3 dag(er))"));
        QCOMPARE(w->Label8[21]->text(), QString());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // Stepping back hides the labels again, so the visibility must be set for each row shown
        // and not just at loading.
        QVERIFY(avstandSkjult(*w));
    }

    // In English the window's own texts are translated, the values stay as rendered: a place
    // named like a caption and a comment with an apostrophe.
    void englishLeavesTheValuesAsRendered()
    {
        tj::test::Vindusoppsett o;
        const QList<qint64> ider = leggInnRader(2);
        // Gives the first row a place spelled like the Norwegian caption that becomes "Species"
        // below. A translation that also ran over the value labels would change it.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOPlace = ? where ID = ?"),
                           {QStringLiteral("Art"), ider[0]});
        Spraak = QStringLiteral("ENG");
        const auto w = lastet(ider, 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Display of ringing, control and recovery data"));
        QCOMPARE(w->Command1->text(), QStringLiteral("&Previous"));
        QCOMPARE(w->Label3->text(), QStringLiteral("Species"));
        QCOMPARE(sted(*w), QStringLiteral("Art"));
        QCOMPARE(w->Label8[21]->text(), QStringLiteral("O'Brien"));
        // The species is stored as a code and its name is looked up in the window's language, so
        // this value is English without being translated as a caption.
        QCOMPARE(w->Label8[1]->text(), QStringLiteral("Great Tit"));
        QCOMPARE(w->Label10->text(), QStringLiteral("1/2"));
        // Steps away and back, since filling the labels anew must leave the values alone just as
        // the first loading did.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(sted(*w), QStringLiteral("Art"));
        QCOMPARE(w->Label8[21]->text(), QStringLiteral("O'Brien"));
    }

    // A row deleted since the selection was made: the message, and the values shown before stay.
    void vanishedRowShowsTheMessage()
    {
        tj::test::Vindusoppsett o;
        const QList<qint64> ider = leggInnRader(2);
        const auto w = lastet(ider, 0);
        // The window already holds both ids and reads a row when it steps to it, so deleting after
        // loading is what makes the row vanish under it.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {ider[1]});
        Dialogs d;
        // Announced before the click that brings the message; pending() at 0 afterwards shows that
        // it came.
        d.expect(QStringLiteral("Peker ikke på noen post"));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(sted(*w), QStringLiteral("Sted 1"));
    }

    // The wrapper shows the window modally and gives the index shown last, by "&Avslutt" and
    // by the close box alike.
    void wrapperGivesTheRowShownLast()
    {
        tj::test::Vindusoppsett o;
        const QList<qint64> ider = leggInnRader(4);
        for (bool lukkeboks : {false, true}) {
            // Neither an index nor the -1 of an empty list, so a call that gave no result cannot
            // pass for one.
            int vist = -2;
            // VisPoster does not return until the window is closed, so the clicks have to come
            // from the second function, which runs while the first one waits.
            iDialog([&] { vist = VisPoster(nullptr, ider, 1); },
                    [&] {
                        auto *w = modal<frm_Display>();
                        QVERIFY(w);
                        QCOMPARE(w->Label10->text(), QStringLiteral("2/4"));
                        QTest::mouseClick(w->Command2, Qt::LeftButton);
                        QTest::mouseClick(w->Command2, Qt::LeftButton);
                        // Both branches of ?: must have the same type: mouseClick returns nothing,
                        // so the bool from close() is cast to void.
                        lukkeboks ? (void)w->close() : QTest::mouseClick(w->Command5, Qt::LeftButton);
                        QVERIFY(!w->isVisible());
                    });
            // From index 1 two steps lead to index 3, the last of four.
            QCOMPARE(vist, 3);
        }
        // Called without iDialog, so an empty list must return -1 without opening a window that
        // nobody would close.
        QCOMPARE(VisPoster(nullptr, {}, 0), -1);
    }

    // The same-ring list's hidden "&Detaljer" shows the listed records from the line chosen,
    // through the table of openers; the list stays open.
    void sameRingDetailsShowTheListedRecords()
    {
        tj::test::Vindusoppsett o;
        const QList<qint64> ider = leggInnRader(3);
        // The dates rise with the place numbers, so this order matches `ider`. Recordset and
        // chosen id are set before the list's Last() runs.
        rsMerkedata.Open(cnRingdata, QStringLiteral("Select * from RingingData order by EUDate"));
        ValgtPostID = ider[0];
        // Puts the real VisPoster in the table for this test. The guard restores the former entry
        // on every way out, also when a QVERIFY returns early.
        const auto gammel = std::exchange(Apnertabell().VisPoster, VisPoster);
        const auto tilbake = qScopeGuard([&] { Apnertabell().VisPoster = gammel; });
        auto *l = ui::Forms::get<frm_LikeRingnummer>();
        QVERIFY(l->Last());
        l->show();
        QVERIFY(!l->Command3->isVisible());
        for (int valgt : {-1, 2}) {
            l->List1->setCurrentRow(valgt);
            // Empty for each round, so a window that never opened fails the comparison.
            QString vist;
            // click() works on a hidden button, which a user's mouse could not reach.
            iDialog([&] { l->Command3->click(); },
                    [&] {
                        auto *w = modal<frm_Display>();
                        QVERIFY(w);
                        vist = w->Label10->text() + QLatin1Char(' ') + sted(*w);
                        QTest::mouseClick(w->Command5, Qt::LeftButton);
                    });
            QCOMPARE(vist, valgt < 0 ? QStringLiteral("1/3 Sted 1") : QStringLiteral("3/3 Sted 3"));
            QVERIFY(l->isVisible());
        }
    }
};

TJ_TEST(TestDisplay)
#include "tst_display.moc"
