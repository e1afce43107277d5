/*
 * Drives the Frm_Merkedata form through real button clicks and checks the list of recent records,
 * the jump to the next free ring and the reference and letter buttons. Each test builds its own
 * database setup, loads the form, then compares widget state, the form's model and the database
 * rows after each step. Dialog replies and expected texts are queued in a Dialogs object before
 * the click that raises them, and a pending count of zero afterwards shows that the queue was used
 * up. Within a test the steps build on each other, since later checks rely on records saved or
 * removed earlier.
 */
#include <QWidget>

#include "../rings/Ringtest.h"
#include "Fixture.h"
#include "Merkedatatest.h"
#include "Registreringstest.h"
#include "TestMain.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/frm_Velg_Ringmerker.h"
#include "entry/Datofelt.h"
#include "entry/Frm_Merkedata.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

const QColor Gra(192, 192, 192);
const QColor Hvit(255, 255, 255);

// Builds today's date with the program's own formatter and separator, so expected texts match what
// the form writes whatever the separator is.
QString iDag() { return Datotekst(QDate::currentDate(), Datoskilletegn()); }

// The table name is pasted straight into the SQL, so pass only fixed names from the test itself.
int antall(const QString &tabell)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from ") + tabell).toInt();
}

// Keeps the list's order, so a comparison with the result checks sorting as well as content.
QStringList oppforinger(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is emitted
// by hand; without it the form would not react to the pick.
void velgSiste(Frm_Merkedata &w, int i)
{
    w.Combo20->setCurrentIndex(i);
    emit w.Combo20->activated(i);
}

// The list waits, grey, while a record is entered, and is filled and white at rest.
bool venter(const QComboBox *c) { return !c->isEnabled() && tj::test::harFarge(c, Gra); }
// Not the plain opposite of venter: enabled state and colour must both agree, so a list that is
// enabled but still grey fails both checks.
bool hviler(const QComboBox *c) { return c->isEnabled() && tj::test::harFarge(c, Hvit); }

}  // namespace

class TestPostknapper : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, also when a check has failed and returned early,
    // so no loaded form carries over into the next test.
    void cleanup() { ui::Forms::unloadAll(); }

    // A ringing and a control saved through the form come first in the list, newest first; a
    // pick shows the record, a removal takes it out and shows the ring's row that remains, and
    // removing the last one leaves no record and the ring back in the stock.
    void recentRecordsFollowSavesAndRemovals()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(w->Combo20->count(), 0);
        QVERIFY(hviler(w->Combo20));

        tj::test::nymerking(*w);
        QVERIFY(venter(w->Combo20));
        // isHidden reports the widget's own hide state, whereas isVisible would also depend on
        // whether the parent window is on screen.
        QVERIFY(!w->Command54->isHidden());
        tj::test::velgArt(*w, QStringLiteral("Kjøttmeis"));
        tj::test::velgLokalitet(*w, QStringLiteral("Lista"));
        QTest::mouseClick(w->Command41, Qt::LeftButton);
        QTest::mouseClick(w->Command46, Qt::LeftButton);
        w->Text2->setText(QStringLiteral("0730"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // Nothing is queued for this save, so a dialog here is a failure, and its text is put in
        // the failure message.
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        // The model still holds the id of the ringing just saved although the form has moved on to
        // the next one; the id is kept to recognise the record later.
        const qint64 merking = w->Modell().postId;
        QVERIFY(venter(w->Combo20));  // still entering the next ringing
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QVERIFY(hviler(w->Combo20));
        const QString m = QStringLiteral("ZAN 7654321 (M) ") + iDag() + QStringLiteral(" Kjøttmeis");
        QCOMPARE(oppforinger(w->Combo20), QStringList{m});
        QCOMPARE(w->Combo20->itemData(0).toLongLong(), merking);

        velgSiste(*w, 0);
        QCOMPARE(w->Modell().postId, merking);
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(!w->Frame9->isHidden() && w->Command37->isEnabled());
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern post"));
        // Removal is locked while the record is merely shown; it opens up once Command15 puts the
        // record in edit.
        QVERIFY(!w->Command2->isEnabled());

        QTest::mouseClick(w->Command37, Qt::LeftButton);
        QVERIFY(venter(w->Combo20));
        QVERIFY(!w->Command2->isEnabled());  // a new control has nothing to remove
        tj::test::velgLokalitet(*w, QStringLiteral("Oslo"));
        // Must be queued before the click, because the dialog comes up while the save is still
        // running.
        d.answer(msg::vbOK);  // the control's figures
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        const QString k = QStringLiteral("ZAN 7654321 (K/G) ") + iDag() + QStringLiteral(" Kjøttmeis");
        QVERIFY(hviler(w->Combo20));
        // The control goes in front of the ringing, so index 0 now means the control and no longer
        // the ringing.
        QCOMPARE(oppforinger(w->Combo20), (QStringList{k, m}));
        const qint64 kontroll = w->Combo20->itemData(0).toLongLong();
        QVERIFY(kontroll != merking);

        // An edit adds no entry; the list waits while the record is open.
        velgSiste(*w, 0);
        QCOMPARE(w->Modell().postId, kontroll);
        QCOMPARE(w->Command38->text(), QStringLiteral("2 forekomster"));
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        QVERIFY(venter(w->Combo20));
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern ring"));
        QVERIFY(w->Command2->isEnabled());
        d.expect(QStringLiteral("Fjerne ring ZAN 7654321 (kontrollert ") + iDag() + QStringLiteral(") fra lista?"),
                 msg::vbYes);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        // Two rows less the control leaves the ringing, which the form then shows closed, not in
        // edit.
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        QCOMPARE(w->Modell().postId, merking);
        QVERIFY(!w->Modell().apen());
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        // The button read "2 forekomster" with two records on the ring; with a single one left it
        // is hidden.
        QVERIFY(w->Command38->isHidden());
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern post"));
        QVERIFY(hviler(w->Combo20));
        QCOMPARE(oppforinger(w->Combo20), QStringList{m});
        QVERIFY(tj::test::loggen().contains(QStringLiteral("Post fjernet (ZAN 7654321, Kjøttmeis, ") + iDag() +
                                            QLatin1Char(')')));

        QTest::mouseClick(w->Command15, Qt::LeftButton);
        // The question says "merket" for a ringing where the control's said "kontrollert".
        d.expect(QStringLiteral("Fjerne ring ZAN 7654321 (merket ") + iDag() + QStringLiteral(") fra lista?"),
                 msg::vbYes);
        d.expect(QStringLiteral("Merkingen er fjernet. Vil du legge den i ringbeholdningen?"), msg::vbYes);
        // Two questions are answered from the queue, but the ring picker needs real input, so the
        // second lambda picks its first row and confirms while the click is still being handled.
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [] {
                    auto *v = modal<frm_Velg_Ringmerker>();
                    QVERIFY(v);
                    v->List1->setCurrentRow(0);
                    QTest::mouseClick(v->Command2, Qt::LeftButton);
                });
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
        // Ring numbers are stored with leading dots up to ten characters: three dots and the seven
        // digits 7654321.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings where NoNumber = '...7654321'")).toInt(),
                 1);
        // An id of -1 means that no record is shown.
        QCOMPARE(w->Modell().postId, -1);
        QCOMPARE(w->Command10->text(), QStringLiteral("'Ringmerket fugl"));
        QVERIFY(w->Frame9->isHidden() && !w->Command13->isEnabled() && w->Command15->isHidden());
        QCOMPARE(w->Combo20->count(), 0);
    }

    // "-->" passes the rings that have a ringing and stops on the next one in the stock; past the
    // end of the series it gives the notice and keeps the ring.
    void jumpPastUsedRingsToTheSeriesEnd()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Oppsett o;
        for (const char *ring : {"7654322", "7654323"}) {
            // Gives 7654322 and 7654323 a ringing and takes them out of the stock, so a jump from
            // 7654321 has two used numbers to pass before 7654324.
            tj::test::leggInnMerking({.ring = ring, .metall = "2", .dato = "2024-06-01"});
            cnRingdata.Execute(QStringLiteral("Delete from rings where NoNumber = ?"),
                               {EURINGRingnummer(QString::fromLatin1(ring))});
        }
        // A control alone does not use up its ring.
        tj::test::leggInnMerking({.ring = "7654324", .metall = "4", .dato = "2024-06-02"});
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654324")});
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(w->Command54->isHidden());
        // The species shown has no ring size in this stock: every series is offered.
        d.expect(QStringLiteral("Finner ikke ringstørrelse"));
        tj::test::nymerking(*w);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(!w->Command54->isHidden());
        QCOMPARE(w->Command54->toolTip(), QStringLiteral("Hopp til neste nymerking på samme ringserie"));
        // Leaves biometry and a colour code on the current ring, to show below that the jump
        // clears both and does not carry them to the next bird.
        w->Biometristreng = QStringLiteral("VE:17.5!");
        w->Command59->setText(QStringLiteral("RØ"));

        QTest::mouseClick(w->Command54, Qt::LeftButton);
        // The one dialog counted is the earlier notice on ring size; the jump itself raised none.
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654324"));
        QVERIFY(w->Biometristreng.isEmpty());
        QCOMPARE(w->Command9->text(), QStringLiteral("Lagre 'biometri"));
        QCOMPARE(w->Command59->text(), QStringLiteral("Fargekode"));
        QVERIFY(tj::test::erGul(w->Text1));

        // The expected text comes from the same function as the program's message, so this checks
        // the ring it names and not the wording.
        d.expect(SerieSluttMelding(Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654324"))));
        QTest::mouseClick(w->Command54, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654324"));
        // The failed jump leaves the new ringing open, so entry can go on with the same ring.
        QVERIFY(w->Modell().nyMerking());

        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QVERIFY(w->Command54->isHidden());
    }

    // "Referanse" and "Skriv ut gjenfunnsbrev" in the centre's profile: nothing without a record;
    // the trimmed reference or its absence; the letter refused for a ringing.
    void referenceAndLetterButtons()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}, {"9001", "Lista RG"}}, {"1001", "9001"},
                                  Profil::Sentralen);
        Dialogs d;
        {
            auto w = tj::test::lastetVindu<Frm_Merkedata>();
            QVERIFY(!w->Command66->isHidden() && !w->Command60->isHidden());
            QTest::mouseClick(w->Command66, Qt::LeftButton);
            QTest::mouseClick(w->Command60, Qt::LeftButton);
            QVERIFY(d.shown.isEmpty());
        }
        ui::Forms::unloadAll();
        const qint64 id = tj::test::lagreMerking();
        // The blanks around the value are deliberate: the message must show "NO-2024-17" without
        // them.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReference = '  NO-2024-17 ' where ID = ?"), {id});
        const qint64 kontroll = tj::test::leggInnMerking({.ring = "7654321", .metall = "4", .dato = "2024-06-11"});
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // The form opens on the ringing even though the control was inserted after it, so the
        // control has to be picked from the list further down.
        QCOMPARE(w->Modell().postId, id);
        d.expect(QStringLiteral("Referansen er: NO-2024-17"));
        QTest::mouseClick(w->Command66, Qt::LeftButton);
        d.expect(QStringLiteral("Du må først velge et gjenfunn."));
        QTest::mouseClick(w->Command60, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);

        // The control: no reference, and its letter is not refused.
        velgSiste(*w, 0);
        QCOMPARE(w->Modell().postId, kontroll);
        // The shown dialogs pile up through the whole test, so the count is taken before the click
        // and must be unchanged after it.
        const int vist = d.shown.size();
        QTest::mouseClick(w->Command60, Qt::LeftButton);
        QCOMPARE(d.shown.size(), vist);
        d.expect(QStringLiteral("Ingen referanse angitt"));
        QTest::mouseClick(w->Command66, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
TJ_TEST(TestPostknapper)
#include "tst_postknapper.moc"
