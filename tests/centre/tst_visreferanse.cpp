/*
 * Opens the case viewer on a reference and follows it from the encounter to the ringing of the
 * same ring and back. Each test fills the ringing table first, since Last() reads the case and
 * must succeed before the window is shown. The same set of labels serves both views, so the tests
 * read the same label numbers after every click, and the frame title tells which view is on. The
 * second test covers an encounter whose ringing is not in the table.
 */
#include "Fixture.h"
#include "Koblingsfixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/frm_VisReferanse.h"
#include "common/Globals.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tj;
using tj::test::Dialogs;
using tj::test::gjenfunnsrad;
using tj::test::leggInnRingingData;
using tj::test::merkingsrad;

// The case viewer: the encounter of the reference, its ringing and back.
class TestVisReferanse : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void encounterAndRinging()
    {
        test::Sentraloppsett o;
        // The same ring under another scheme, and a control of the ring, are never its ringing.
        leggInnRingingData(merkingsrad({{"EUScheme", "SVS"}, {"NOPlace", "Annet"}}));
        leggInnRingingData(merkingsrad({{"NOPlace", "Ringingsted"}, {"NOLicense", ""}, {"NOGroup", ""}}));
        // A second encounter of another reference, with distance 5. Were it picked instead, the
        // distance label below would read "5 kilometer" and not "0 kilometer".
        leggInnRingingData(gjenfunnsrad({{"NOReference", "2021-00009"}, {"EUDistance", "5"}}));
        leggInnRingingData(gjenfunnsrad({{"NOPlace", "Funnsted"},
                                         {"Free", "found dead"},
                                         {"EUDistance", "0"},
                                         {"EUDirection", "-1"},
                                         {"EUElapsedTime", "402"}}));
        auto w = std::make_unique<frm_VisReferanse>(QStringLiteral("2021-00001"));
        QVERIFY(w->Last());
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Visning av kontroll/gjenfunn for referanse 2021-00001"));
        QCOMPARE(w->Label8[17]->text(), QStringLiteral("Funnsted"));
        QCOMPARE(w->Label8[21]->text(), QStringLiteral("found dead"));
        // Zero and minus one are shown as stored, with their unit, and not taken for a missing
        // value.
        QCOMPARE(w->Label8[24]->text(), QStringLiteral("0 kilometer"));
        QCOMPARE(w->Label8[25]->text(), QStringLiteral("-1 grader"));
        QCOMPARE(w->Label8[26]->text(), QStringLiteral("402 dag(er)"));
        QVERIFY(w->Label4->isVisible());
        QCOMPARE(w->Frame4->title(), QStringLiteral("Gjenfunnsdata"));

        // The ringing is looked up from the encounter shown. Of the rows above, only the one with
        // place "Ringingsted" is right; "Annet" would mean that the scheme was ignored.
        w->Command1->click();
        QCOMPARE(w->Label8[17]->text(), QStringLiteral("Ringingsted"));
        QCOMPARE(w->Frame4->title(), QStringLiteral("Merkedata"));
        QVERIFY(w->Label4->isHidden());
        QCOMPARE(w->Label8[22]->text(), QString());
        QCOMPARE(w->Label8[23]->text(), QString());

        // Going back must restore the labels that the ringing view has overwritten.
        w->Command2->click();
        QCOMPARE(w->Label8[17]->text(), QStringLiteral("Funnsted"));
        QCOMPARE(w->Frame4->title(), QStringLiteral("Gjenfunnsdata"));
    }

    void noRingingTold()
    {
        test::Sentraloppsett o;
        leggInnRingingData(gjenfunnsrad({{"NOPlace", "Funnsted"}}));
        auto w = std::make_unique<frm_VisReferanse>(QStringLiteral("2021-00001"));
        QVERIFY(w->Last());
        w->show();
        QVERIFY(w->Label4->isHidden());  // not linked
        Dialogs d;
        // The message must be announced before the click that brings it up. That pending() is 0
        // afterwards shows that it really came.
        d.expect(QStringLiteral("Merkedata ikke tilgjengelig"));
        w->Command1->click();
        QCOMPARE(d.pending(), 0);
        // The failed look-up leaves the view untouched: the encounter's data and its frame title
        // remain.
        QCOMPARE(w->Label8[17]->text(), QStringLiteral("Funnsted"));
        QCOMPARE(w->Frame4->title(), QStringLiteral("Gjenfunnsdata"));
    }
};

TJ_TEST(TestVisReferanse)
#include "tst_visreferanse.moc"
