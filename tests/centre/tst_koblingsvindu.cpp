/*
 * Runs the link window through its buttons and list, with message boxes scripted ahead and the
 * letter recorder standing in for the choice of recipients. Rows are stored before the window is
 * loaded, since it fills its list while loading. After the clicks the tests look both at the
 * window and at EUDistance in RingingData, where "-1" means that the encounter is still unlinked.
 * The recorder is not handed to the window, so a test that approves pairs creates it first.
 */
#include "Brevopptaker.h"
#include "Fixture.h"
#include "Koblingsfixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/frm_Koblinger.h"
#include "centre/frm_Sentralen.h"
#include "common/Globals.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tj;
using tj::test::Dialogs;
using tj::test::gjenfunnsrad;
using tj::test::leggInnRingingData;
using tj::test::merkingsrad;

namespace {

// Sets the tick directly, without a mouse click on the line, so the line is not made current by
// it.
void kryss(QListWidget *l, int rad) { l->item(rad)->setCheckState(Qt::Checked); }

}  // namespace

// The link window driven as the centre drives it.
class TestKoblingsvindu : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // The task menu's button opens the list of the pairs waiting.
    void openedFromTheTaskMenu()
    {
        test::Sentraloppsett o;
        // At least one waiting pair is needed, since the window closes at once when there are no
        // candidates.
        leggInnRingingData(merkingsrad());
        leggInnRingingData(gjenfunnsrad());
        auto meny = test::lastetVindu<frm_Sentralen>();
        QVERIFY(meny->Command2->isEnabled());
        bool apnet = false;
        test::iDialog([&] { meny->Command2->click(); },
                      [&] {
                          auto *k = test::modal<frm_Koblinger>();
                          QVERIFY(k);
                          apnet = true;
                          QCOMPARE(k->List1->count(), 1);
                          // The window has to be closed from in here, as the menu button's click
                          // does not return while it is open.
                          k->Command1->click();
                      });
        // Fails if the window never came up; a failed check inside the lambda would leave only the
        // lambda.
        QVERIFY(apnet);
    }

    void noCandidatesClosesAtOnce()
    {
        test::Sentraloppsett o;
        leggInnRingingData(merkingsrad());
        Dialogs d;
        frm_Koblinger w;
        // Nothing in the test closes the window, so Vis has to return by itself, and without a
        // message.
        w.Vis();
        QVERIFY(d.shown.isEmpty());
    }

    // Candidates, none in the view: the notice, then the window closes; "Med feil" stays open.
    void emptyViewTold()
    {
        test::Sentraloppsett o;
        leggInnRingingData(merkingsrad());
        // Found before it was ringed on 2020-05-04, so the pair belongs under "Med feil" and the
        // first view is empty.
        leggInnRingingData(gjenfunnsrad({{"EUDate", "2019-01-01"}}));
        Dialogs d;
        // Scripted before the window is made, because the notice comes while it loads.
        d.expect(QStringLiteral("Ingen koblinger å vise."));
        auto w = test::lastetVindu<frm_Koblinger>();
        QCOMPARE(w->List1->count(), 0);
        w->Option1[1]->click();
        QCOMPARE(w->List1->count(), 1);
        QCOMPARE(w->Label8[27]->text(), QStringLiteral("ZAN JA12345"));
        QVERIFY(w->Label4->isHidden());
        // From 2019-01-01 to 2020-01-01 is 365 days and on to 2020-05-04 another 124, as 2020 is a
        // leap year: 489, shown without a sign.
        QCOMPARE(w->Label8[53]->text(), QStringLiteral("489 dager"));
    }

    // Two ticked pairs approved; "Vil du koble flere" takes the ticked lines out.
    void twoTickedApproved()
    {
        test::Sentraloppsett o;
        test::Brevvakt brev;
        brev->valg = Mottakervalg::ingen();
        leggInnRingingData(merkingsrad());
        // With empty references there is no finder's case to close, so no row in finnere is
        // needed.
        const qint64 a = leggInnRingingData(gjenfunnsrad({{"NOReference", ""}}));
        const qint64 b = leggInnRingingData(gjenfunnsrad({{"EUDate", "2022-01-01"}, {"NOReference", ""}}));
        const qint64 c = leggInnRingingData(gjenfunnsrad({{"EUDate", "2023-01-01"}, {"NOReference", ""}}));
        auto w = test::lastetVindu<frm_Koblinger>();
        QCOMPARE(w->List1->count(), 3);
        QVERIFY(w->Label8[51]->text().endsWith(QStringLiteral("kilometer")));

        Dialogs d;
        w->Command2->click();  // nothing ticked: nothing asked
        QVERIFY(d.shown.isEmpty());
        kryss(w->List1, 0);  // c, the newest
        // The lines stand newest first, so ticking the first and the last leaves the middle one.
        // That shows that the ticked lines are taken, and not simply the first two.
        kryss(w->List1, 2);  // a
        d.expect(QStringLiteral("2 avmerket(e). Vil du koble den/disse?"), msg::vbYes)
            .expect(QStringLiteral("Det ble totalt koblet 2 merkinger med kontroller/gjenfunn."))
            .expect(QStringLiteral("Vil du koble flere merkinger og kontroller/gjenfunn?"), msg::vbYes);
        w->Command2->click();
        QCOMPARE(d.pending(), 0);
        // Recipients are asked for once for the whole batch, not once for each pair. As none were
        // chosen, no letter call follows.
        QCOMPARE(brev->kall, QStringList{QStringLiteral("VelgMottagere")});
        QCOMPARE(w->List1->count(), 1);
        QCOMPARE(w->List1->item(0)->data(Qt::UserRole).toLongLong(), b);
        // The button must carry its ordinary text again once the work is done.
        QCOMPARE(w->Command2->text(), QStringLiteral("&Kobling merking/gjenfunn"));
        for (qint64 id : {a, c})
            QCOMPARE(
                cnRingdata.Scalar(QStringLiteral("Select EUDistance from RingingData where ID = ?"), {id}).toString(),
                QStringLiteral("  111"));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select EUDistance from RingingData where ID = ?"), {b}).toString(),
                 QStringLiteral("-1"));
        QCOMPARE(test::loggtekst().count(QStringLiteral("ble koblet mot kontroll/gjenfunn")), 2);
    }

    // A pair that cannot be shown says where it stopped; the window goes on.
    void pairFailureNamesItsStep()
    {
        test::Sentraloppsett o;
        leggInnRingingData(merkingsrad());
        leggInnRingingData(gjenfunnsrad());
        auto w = test::lastetVindu<frm_Koblinger>();
        // Dropped after loading, so the window came up normally and the failure arises when the
        // pair is shown again.
        cnBasisdata.Execute(QStringLiteral("Drop table license"));
        Dialogs d;
        d.answer(msg::vbOK);
        w->List1_Click();
        QCOMPARE(d.pending(), 0);
        // value(0) gives an empty text if no box came, so the checks fail with a message instead
        // of reading outside the list.
        const QString t = d.texts().value(0);
        QVERIFY2(
            t.startsWith(QStringLiteral("Det er registrert en feil i programmet (SettInnData). Det er feilnummer")),
            qPrintable(t));
        // Start and end are checked separately because the error number and its text stand between
        // them. The 50 tells which step of SettInnData failed.
        QVERIFY2(t.endsWith(QStringLiteral("linjenummer: 50 Bruk denne meldingen hvis du rapporterer feilen.")),
                 qPrintable(t));
        QVERIFY(w->isVisible());
    }

    // A cancelled recipient choice writes nothing and keeps the ticks.
    void cancelledChoiceWritesNothing()
    {
        test::Sentraloppsett o;
        test::Brevvakt brev;
        // An empty optional means that the choice was cancelled. That differs from
        // Mottakervalg::ingen(), where the user goes on with no recipients and the pair is still
        // linked.
        brev->valg.reset();
        leggInnRingingData(merkingsrad());
        const qint64 a = leggInnRingingData(gjenfunnsrad());
        auto w = test::lastetVindu<frm_Koblinger>();
        kryss(w->List1, 0);
        Dialogs d;
        // The question comes before the choice of recipients, so the user has already answered yes
        // when cancelling.
        d.expect(QStringLiteral("1 avmerket(e). Vil du koble den/disse?"), msg::vbYes);
        w->Command2->click();
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->List1->item(0)->checkState(), Qt::Checked);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select EUDistance from RingingData where ID = ?"), {a}).toString(),
                 QStringLiteral("-1"));
    }

    void deletingAllLeavesTheWindowOpen()
    {
        test::Sentraloppsett o;
        leggInnRingingData(merkingsrad());
        leggInnRingingData(gjenfunnsrad());
        leggInnRingingData(gjenfunnsrad({{"EUDate", "2022-01-01"}}));
        auto w = test::lastetVindu<frm_Koblinger>();
        kryss(w->List1, 0);
        kryss(w->List1, 1);
        Dialogs d;
        d.expect(QStringLiteral("2 avmerket(e). Vil du virkelig fjerne disse fra databasen?"), msg::vbYes)
            .expect(QStringLiteral("Ingen flere å koble"));
        w->Command3->click();
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->List1->count(), 0);
        QVERIFY(w->isVisible());
        // The row left is the ringing; only the two encounters were deleted.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 1);
    }
};

TJ_TEST(TestKoblingsvindu)
#include "tst_koblingsvindu.moc"
