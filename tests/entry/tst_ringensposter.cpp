/*
 * Exercises the ringing form and its ring dialogs against the database behind cnRingdata, and
 * checks what ends up in RingingData and in the ring stock. A test sets up its stock and rows,
 * loads Frm_Merkedata and clicks its buttons; only the batch over a used ring calls the save
 * without the form. Modal dialogs are worked through iDialog, whose first callable raises the
 * dialog and whose second handles it while it is open. Message boxes come up inside a click, so
 * their texts and answers have to be queued in Dialogs before it.
 */
#include <QWidget>

#include "Merkedatatest.h"
#include "TestMain.h"

#include "common/DatoTid.h"
#include "entry/LikeRingnummer.h"
#include "entry/frm_LikeRingnummer.h"
#include "entry/frm_Like_Ringer.h"
#include "platform/ui/Forms.h"
#include "rings/frm_ByttetRing.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_RingNummer.h"
#include "rings/frm_Velg_Ringserie.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace tj;
using tj::test::Dialogs;
using tj::test::erGul;
using tj::test::felt;
using tj::test::iDialog;
using tj::test::lagreMerking;
using tj::test::modal;
using tj::test::Oppsett;

namespace {

// Reads the first column of the result, one list entry per row, and gives an empty list when no
// row matches. Rows come in the order of the query, so a caller that expects several of them needs
// an order by.
QStringList kolonne(const QString &sql)
{
    QStringList l;
    // The column is looked up by the name the set itself reports, so an expression such as
    // count(distinct NOID) needs no alias.
    for (db::Recordset rs(cnRingdata, sql); !rs.eof(); rs.MoveNext())
        l << rs.text(rs.FieldName(0));
    return l;
}

// The stock as number, holder and date, in ring order.
QStringList beholdning()
{
    // Numbers are stored filled with dots to ten characters, as in ...7654321, so sorting them as
    // text gives numeric order among numbers without letters.
    return kolonne(QStringLiteral(
        "Select NoInst || ' ' || NoNumber || ' ' || NoLicenseCode || ' ' || NoDate from rings order by NoNumber"));
}

// A control and a recovery of a ring, as a finder's report is stored.
qint64 leggInnFunn(const QString &metall, const QString &forhold, const QString &dato, const QString &sted,
                   const QString &nyRing = {})
{
    // The ring number is fixed to the one the tests also ring with lagreMerking, which is what
    // ties the ringing and its finds together. The returned key is what the tests later look for
    // in the list and the form.
    tj::test::Merking m;
    m.ring = QStringLiteral("7654321");
    m.metall = metall;
    m.forhold = forhold;
    m.dato = dato;
    m.sted = sted;
    m.nyRing = nyRing;
    return tj::test::leggInnMerking(m);
}

}  // namespace

class TestRingensPoster : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after a test function and after a data row, also when one has failed, so a
    // form left loaded does not reach the next test.
    void cleanup() { ui::Forms::unloadAll(); }

    // The stock from Oppsett is 7654321 to 7654323. With the three added here it runs to 7654326,
    // so a batch of five takes 7654321 to 7654325 and leaves exactly one ring.
    void batchOfFiveSavesFiveRowsAndTakesFiveRings()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"),
                                {QStringLiteral("7654324"), QStringLiteral("7654325"), QStringLiteral("7654326")});
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // The batch button stays off until a new ringing has been started and has its species and
        // place; the same button is checked again below once these are filled in.
        QVERIFY(!w->Command2->isEnabled());
        tj::test::nymerking(*w);
        tj::test::velgArt(*w, QStringLiteral("Kjøttmeis"));
        tj::test::velgLokalitet(*w, QStringLiteral("Lista"));
        w->Text6->setPlainText(QStringLiteral("ett kull"));
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(w->Command2->text(), QStringLiteral("Like merkinger"));

        // A QVERIFY or QCOMPARE that fails inside the second callable returns from that lambda
        // only, not from the test. The checks after the call therefore still run.
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *l = modal<frm_Like_Ringer>();
                    QVERIFY(l);
                    QCOMPARE(l->Text1->text(), QStringLiteral("7654321"));
                    QTest::mouseClick(l->Antallknapper.at(3), Qt::LeftButton);  // "5"
                    // The last number counts the first ring too: 7654321 + 5 - 1 = 7654325.
                    QCOMPARE(l->Text2->text(), QStringLiteral("7654325"));
                    d.expect(QStringLiteral("Lagre fra nummer 7654321 til 7654325, totalt 5  merkinger?"), msg::vbYes);
                    QTest::mouseClick(l->Command1, Qt::LeftButton);
                });
        // Nothing pending means the question was asked, and one text shown means no other box came
        // up on the way.
        QVERIFY2(d.pending() == 0 && d.shown.size() == 1, qPrintable(d.texts().join(QLatin1Char('|'))));
        QCOMPARE(kolonne(QStringLiteral("Select EUIdentnum from RingingData order by EUIdentnum")),
                 QStringList({"...7654321", "...7654322", "...7654323", "...7654324", "...7654325"}));
        // One distinct row for five records proves that species and comment were copied to the
        // whole batch.
        QCOMPARE(kolonne(QStringLiteral("Select distinct EUSpeciesP || ' ' || Free from RingingData")),
                 QStringList{QStringLiteral("14640 ett kull")});
        QCOMPARE(kolonne(QStringLiteral("Select count(distinct NOID) from RingingData")), QStringList{"5"});
        QCOMPARE(kolonne(QStringLiteral("Select NoNumber from rings")), QStringList{"...7654326"});
        // The log gets a line for each ring, not one for the batch.
        QCOMPARE(tj::test::loggen().count(QStringLiteral("Ny merking innlagt")), 5);
        // The form is back at rest, the comment not kept.
        QVERIFY(!w->Command1->isEnabled() && !w->Command2->isEnabled());
        QCOMPARE(w->Command6->text(), QStringLiteral("'Nymerking"));
        QVERIFY(w->Text6->toPlainText().isEmpty());
    }

    // Three rings from 7654321 end at 7654323, which already has a record. The two before it are
    // free, so finding no rows for them shows that the batch is stored whole or not at all.
    void batchOverAUsedRingWritesNothing()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        lagreMerking(QStringLiteral("7654323"));
        // Back in the stock, so the batch reaches the ringed ring rather than stopping before it.
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654323")});
        // Taken after the ring is put back and before the save, so that a ring removed by the
        // failed batch would show as a difference.
        const QStringList stokk = beholdning();
        Dialogs d;
        d.expect(QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp. (ZAN 7654323)"));
        Lagring l;
        l.gruppekode = QStringLiteral("9001");
        l.antall = 3;
        const Lagringsresultat res = tj::test::lagreSomSkjemaet(tj::test::enMerking(QStringLiteral("7654321")), l);
        QVERIFY(!res.skrevet);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(kolonne(QStringLiteral("Select EUIdentnum from RingingData")), QStringList{"...7654323"});
        QCOMPARE(beholdning(), stokk);
    }

    void allRecordsOfTheRingArePickedByKey()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        const qint64 merking = lagreMerking(QStringLiteral("7654321"), QStringLiteral("01.06.2024"));
        const qint64 kontroll = leggInnFunn("4", "8", "2024-08-01", "Oslo");
        // The place has brackets of its own and a space at the end. The list line must still end
        // in a single space and the key in brackets, and the pick must find that last pair rather
        // than [nord].
        const qint64 funn = leggInnFunn("4", "1", "2025-01-10", "Lista [nord] ", QStringLiteral("ZANJA...12345"));
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // The form opens on the ringing even though the control and the recovery were stored after
        // it.
        QCOMPARE(w->Modell().postId, merking);
        QVERIFY(!w->Command38->isHidden());
        QCOMPARE(w->Command38->text(), QStringLiteral("3 forekomster"));

        iDialog(
            [&] { QTest::mouseClick(w->Command38, Qt::LeftButton); },
            [&] {
                auto *l = modal<frm_LikeRingnummer>();
                QVERIFY(l);
                QStringList linjer;
                for (int i = 0; i < l->List1->count(); ++i)
                    linjer << l->List1->item(i)->text();
                // The lines come as ringing, control, recovery. Condition 8 reads as kontrollert
                // and 1 as funnet død, and a new ring stored as ZANJA...12345 is shown in
                // parentheses as ZAN JA12345.
                QCOMPARE(
                    linjer,
                    QStringList({
                        QStringLiteral("ZAN 7654321: Kjøttmeis ringmerket: 01.06.2024, Lista fyr [%1]").arg(merking),
                        QStringLiteral("ZAN 7654321: Kjøttmeis kontrollert: 01.08.2024, Oslo [%1]").arg(kontroll),
                        QStringLiteral("ZAN 7654321 (ZAN JA12345): Kjøttmeis funnet død: "
                                       "10.01.2025, Lista [nord] [%1]")
                            .arg(funn),
                    }));
                // No line is chosen beforehand, so confirming at once must give the message and
                // leave the dialog open for a real choice.
                QVERIFY(!l->List1->currentItem());
                d.expect(QStringLiteral("Du må velge en registrering."));
                QTest::mouseClick(l->Command2, Qt::LeftButton);
                QVERIFY(l->isVisible());
                l->List1->setCurrentRow(2);
                d.answer(msg::vbOK);  // the notice of the changed ring when the record is shown
                QTest::mouseClick(l->Command2, Qt::LeftButton);
            });
        // The dialog hands its pick back through the global ValgtVerdi, with the key still in its
        // brackets. The form's model and its record set must then both stand on that record.
        QCOMPARE(ValgtVerdi, QStringLiteral("[%1]").arg(funn));
        QCOMPARE(w->Modell().postId, funn);
        QCOMPARE(w->Poster().value(QStringLiteral("ID")).toLongLong(), funn);
        QVERIFY(w->Combo18->currentText().startsWith(QStringLiteral("1 = ")));

        // "&Avbryt" and the close box are no pick, whatever the last pick was.
        for (bool lukk : {false, true}) {
            iDialog([&] { QTest::mouseClick(w->Command38, Qt::LeftButton); },
                    [&] {
                        auto *l = modal<frm_LikeRingnummer>();
                        QVERIFY(l);
                        l->List1->setCurrentRow(0);
                        // QWidget::close returns bool and mouseClick returns void; the cast gives
                        // both branches the same type.
                        lukk ? (void)l->close() : QTest::mouseClick(l->Command1, Qt::LeftButton);
                    });
            QCOMPARE(ValgtVerdi, QString());
            QCOMPARE(w->Modell().postId, funn);
        }
        QCOMPARE(d.pending(), 0);
    }

    // A bird whose metal ring was exchanged keeps the new ring in the stored form, from the
    // stock or typed, however the picker wrote it.
    void exchangedMetalRingStoresTheNewRing_data()
    {
        QTest::addColumn<bool>("fraBeholdningen");
        QTest::newRow("from the stock") << true;
        QTest::newRow("typed") << false;
    }
    void exchangedMetalRingStoresTheNewRing()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(bool, fraBeholdningen);
        Oppsett o;
        // The ring is put in the stock for both rows, since the typed route has to leave it there
        // while the stock route takes it out.
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("JA12345")});
        const qint64 id = lagreMerking(QStringLiteral("7654321"));
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(w->Modell().postId, id);
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        // The entries begin with their code, so the prefix is enough to find the one for 5. With
        // this choice, saving asks about the exchanged ring.
        w->Combo16->setCurrentIndex(w->Combo16->findText(QStringLiteral("5"), Qt::MatchStartsWith));
        d.expect(QStringLiteral("Er metallringen byttet med en ring fra din ringbeholdning?"),
                 fraBeholdningen ? msg::vbYes : msg::vbNo);
        if (fraBeholdningen)
            d.expect(QStringLiteral("Finner ikke ringstørrelse"));
        d.expect(QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises (ZAN 7654321) er det originale "
                                "ringnummeret. Ringen som erstattet den gamle var ZAN JA12345."));
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    // The answer to the question decides which dialog comes up: No leads to the
                    // one for typing a ring, Yes to the choice of a series and then of its first
                    // ring.
                    if (!fraBeholdningen) {
                        auto *b = modal<frm_ByttetRing>();
                        QVERIFY(b);
                        // Typed in lower case on purpose; the stored value checked below is in
                        // capitals.
                        QTest::keyClicks(b->Text1, QStringLiteral("zan"));
                        QTest::keyClicks(b->Text2, QStringLiteral("ja12345"));
                        QTest::mouseClick(b->Command2, Qt::LeftButton);
                        return;
                    }
                    auto *v = modal<frm_Velg_Ringserie>();
                    QVERIFY(v);
                    const auto runs = v->List1->findItems(QStringLiteral("ZAN JA12345"), Qt::MatchStartsWith);
                    QCOMPARE(runs.size(), 1);
                    v->List1->setCurrentItem(runs.first());
                    // The dialog for the first ring opens on top of the series dialog, hence a
                    // second iDialog inside the first.
                    iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                            [&] {
                                auto *f = modal<frm_Forste_Ring>();
                                QVERIFY(f);
                                QTest::mouseClick(f->Command1, Qt::LeftButton);
                            });
                });
        // Scheme and number are stored together, with the dots between the letters and the digits:
        // ZAN, then JA, three dots and 12345. The original number stays in EUIdentnum.
        QCOMPARE(felt(id, QStringLiteral("NOLastRingnumber")), QStringLiteral("ZANJA...12345"));
        QCOMPARE(felt(id, QStringLiteral("EUIdentnum")), QStringLiteral("...7654321"));
        QCOMPARE(ErRingenIBeholdning(QStringLiteral("ZAN JA12345")), !fraBeholdningen);
        QVERIFY2(d.pending() == 0, qPrintable(d.texts().join(QLatin1Char('|'))));
    }

    // Goes through the same replacement twice, first leaving it with Command5 and then saving.
    // Ring 7654321 was used by the ringing, so the stock starts as 7654322, 7654323 and the added
    // 7654399.
    void ringReplacementChangesTheStockOnlyWithTheSave()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654399")}, QStringLiteral("1001"));
        const qint64 id = lagreMerking(QStringLiteral("7654321"));
        const QStringList foer = beholdning();
        QCOMPARE(foer, QStringList({"ZAN ...7654322 1001 2024-01-01", "ZAN ...7654323 1001 2024-01-01",
                                    "ZAN ...7654399 1001 2024-01-01"}));
        Dialogs d;
        // The round that saves has to come last, because it changes the stock and the row that the
        // first round compares with.
        for (bool lagre : {false, true}) {
            auto w = tj::test::lastetVindu<Frm_Merkedata>();
            QTest::mouseClick(w->Command15, Qt::LeftButton);
            QVERIFY(w->Modell().oppslag());
            iDialog([&] { QTest::mouseClick(w->Command10, Qt::LeftButton); },
                    [&] {
                        auto *r = modal<frm_RingNummer>();
                        QVERIFY(r);
                        QCOMPARE(r->Text1->text(), QStringLiteral("ZAN"));
                        QCOMPARE(r->Text2->text(), QStringLiteral(" 7654321"));
                        // A number outside the stock is refused but the dialog stays open, so the
                        // next attempt is typed into the same field. Answering No to the question
                        // keeps it open too.
                        r->Text2->setText(QStringLiteral("7654400"));
                        d.expect(QStringLiteral("Ringnummeret finnes ikke i ringbeholdningen. Det må eventuelt "
                                                "legges inn hvis ringen skal brukes."));
                        QTest::mouseClick(r->Command2, Qt::LeftButton);
                        r->Text2->setText(QStringLiteral("7654399"));
                        d.expect(QStringLiteral("Vil du erstatte den opprinnelige ringen med den angitte?"), msg::vbNo);
                        QTest::mouseClick(r->Command2, Qt::LeftButton);
                        QVERIFY(r->isVisible());
                        d.expect(QStringLiteral("Vil du erstatte den opprinnelige ringen med den angitte?"),
                                 msg::vbYes);
                        QTest::mouseClick(r->Command2, Qt::LeftButton);
                    });
            // The button already shows the new ring, while the stock is still as it was.
            QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654399"));
            QCOMPARE(beholdning(), foer);  // nothing moves before the record is saved
            if (lagre) {
                d.expect(QStringLiteral("Ringen er fjernet fra ringbeholdningen og den opprinnelige tilbakeført"));
                QTest::mouseClick(w->Command1, Qt::LeftButton);
            } else {
                QTest::mouseClick(w->Command5, Qt::LeftButton);
            }
            QVERIFY2(d.pending() == 0, qPrintable(d.texts().join(QLatin1Char('|'))));
            if (!lagre) {
                QCOMPARE(beholdning(), foer);
                QCOMPARE(felt(id, QStringLiteral("EUIdentnum")), QStringLiteral("...7654321"));
                // Leaving the edit also puts the original number back on the button.
                QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
            }
        }
        const QString idag = QDate::currentDate().toString(Qt::ISODate);
        // The original ring returns to holder 1001 dated today, the replacement leaves the stock,
        // and the two other rings keep their date.
        QCOMPARE(beholdning(), QStringList({"ZAN ...7654321 1001 " + idag, "ZAN ...7654322 1001 2024-01-01",
                                            "ZAN ...7654323 1001 2024-01-01"}));
        QCOMPARE(felt(id, QStringLiteral("EUIdentnum")), QStringLiteral("...7654399"));
    }
};

TJ_TEST(TestRingensPoster)
#include "tst_ringensposter.moc"
