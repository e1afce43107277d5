/*
 * Drives the toolbox form with simulated clicks and key presses and checks the expression it
 * builds, the shared selection in rsUtvalg and UtvalgSQL, the state of the result buttons and the
 * file of saved searches. The tests that need the database put in the records through Oppsett
 * before the form is loaded, since the form's value lists reflect them. Most then build one
 * expression through the same helper and go on from there. The selection is global and outlives a
 * form, so it is reset before each test, and the forms are unloaded after it.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Tekstfil.h"
#include "common/Utvalg.h"
#include "common/ui/Listekontroller.h"
#include "platform/db/Connection.h"
#include "platform/ui/Forms.h"
#include "reports/Statistikk.h"
#include "reports/frm_Display.h"
#include "reports/frm_Rapport.h"
#include "toolbox/Lagredesok.h"
#include "toolbox/frm_GruppeEditering.h"
#include "toolbox/frm_Merkedata_Eksport.h"
#include "toolbox/frm_Sokevariabel.h"
#include "toolbox/frm_Verktoyboks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Finds the row by its exact text and clicks its centre. A failed check returns from this helper
// only; the calling test runs on and is still reported as failed.
void klikk(QListWidget *l, const QString &tekst)
{
    const auto treff = l->findItems(tekst, Qt::MatchExactly);
    QVERIFY2(!treff.isEmpty(), qPrintable(tekst));
    // The click goes to a point in the viewport, so a row outside the visible part has to be
    // scrolled in first.
    l->scrollToItem(treff.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treff.first()).center());
}

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// An operator whose value is typed: the dialog gets the text and "OK" (or "Avbryt" for a null text).
void skriv(QPushButton *operatorknapp, const QString &verdi)
{
    // The first function opens the dialog and the second works in it. Both paths of the second end
    // on a button that closes the dialog.
    iDialog([&] { klikk(operatorknapp); },
            [&] {
                auto *s = modal<frm_Sokevariabel>();
                QVERIFY(s);
                // Null and empty differ here: QString() cancels, while an empty, non-null text
                // types nothing and still presses "OK".
                if (verdi.isNull()) {
                    klikk(s->Command1);
                    return;
                }
                QTest::keyClicks(s->Text1, verdi);
                klikk(s->Command2);
            });
}

// The expression ends in a space after each element, and the expected texts in the tests keep it.
QString tekst(const frm_Verktoyboks *w) { return w->Text1->toPlainText(); }

// Three records chosen so that each condition leaves out a different one: species 11980 matches
// the first two, a year after 2005 the first and third, and both together only the first.
struct Oppsett : tj::test::Vindusoppsett {
    explicit Oppsett(Profil profil = Profil::Enkeltmerker) : Vindusoppsett({}, {}, profil)
    {
        const auto rad = [this](const QString &ring, const QString &art, const QString &dato) {
            id << tj::test::leggInnRingingData(
                {{"EUScheme", "ZAN"}, {"EUIdentnum", ring}, {"EUMetalRi", "2"}, {"EUSpeciesP", art}, {"EUDate", dato}});
        };
        rad("JA...00001", "11980", "2006-05-01");
        rad("JA...00002", "11980", "2004-05-01");
        rad("JA...00003", "10990", "2007-05-01");
    }
    // In order of insertion: id[0] is from 2006, id[1] from 2004, both species 11980; id[2] is the
    // 10990 from 2007.
    QList<qint64> id;
};

}  // namespace

class TestVerktoyboks : public QObject {
    Q_OBJECT

    // "Art = Gråtrost og År > 2005", built with the buttons and lists.
    void byggGratrostEtter2005(frm_Verktoyboks *w)
    {
        klikk(w->List1, QStringLiteral("Art"));
        // Two records share species 11980, yet the list shows it once.
        QCOMPARE(Oppforinger(w->List2), (QStringList{"Gråtrost [11980]", "Rødstrupe [10990]"}));
        // The frames open one step at a time: a field opens the operators, an operator the values,
        // and a value the frame checked last.
        QVERIFY(w->Frame3->isEnabled());
        QVERIFY(!w->Frame4->isEnabled());
        klikk(w->Command1[0]);
        QVERIFY(w->Frame4->isEnabled());
        klikk(w->List2, QStringLiteral("Gråtrost [11980]"));
        QVERIFY(w->Frame7->isEnabled());
        // Joins the next condition on; this is where the "og" in the final text comes from.
        klikk(w->Command7);
        klikk(w->List1, QStringLiteral("År"));
        // With no value list for the year, the operator asks for the value in the dialog, and the
        // typed 2005 enters the expression as '[2005]'.
        skriv(w->Command1[2], QStringLiteral("2005"));
        QCOMPARE(tekst(w), QStringLiteral("Art =  'Gråtrost [11980]' og År > '[2005]' "));
    }

private slots:
    void init() { NullstillUtvalg(); }
    // Runs after a failed test too, so a form left open by an early return does not reach the next
    // one.
    void cleanup() { ui::Forms::unloadAll(); }

    void buildRunAndSave()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        // The caption reads "Antall funnet" until a search has run and "Antall forekomster" from
        // then on.
        QCOMPARE(w->Command19->text(), QStringLiteral("Antall funnet: 0"));
        QVERIFY(!w->Command19->isEnabled());
        QVERIFY(!w->Combo1->isEnabled());  // no saved searches yet
        QCOMPARE(rsUtvalgMerkinger, TomtUtvalg());
        byggGratrostEtter2005(w.get());
        klikk(w->Command10);
        // Only the 2006 record passes: the 2004 one fails on the year, the 2007 one on the
        // species.
        QCOMPARE(w->Command19->text(), QStringLiteral("Antall forekomster: 1"));
        QCOMPARE(w->Command19->palette().color(QPalette::Button), ui::stateColour(ui::State::Open));
        // Checked before the pointer is followed in the next lines.
        QVERIFY(rsUtvalg);
        QCOMPARE(rsUtvalg->ider, QList<qint64>{o.id[0]});
        QCOMPARE(rsUtvalg->beskrivelse, tekst(w.get()));
        for (auto *k : {w->Command19, w->Command15, w->Command16, w->Command20})
            QVERIFY(k->isEnabled());
        // "Rapportformater" opens the export menu on the selection, by species and date.
        iDialog([&] { klikk(w->Command15); },
                [&] {
                    auto *m = modal<frm_Merkedata_Eksport>();
                    QVERIFY(m);
                    QCOMPARE(m->Rekkefolge(), QLatin1String(ArtsRekkefolge));
                    klikk(m->Command4);
                });
        QVERIFY(w->Command21->isEnabled());
        // The search splits the expression at "og" and lists each condition by itself, ready to be
        // used again.
        QCOMPARE(Oppforinger(w->Combo1), (QStringList{"Art =  'Gråtrost [11980]' ", "År > '[2005]' "}));

        // The count opens the record display on the selection, at its first row.
        iDialog([&] { klikk(w->Command19); },
                [&] {
                    auto *v = modal<frm_Display>();
                    QVERIFY(v);
                    QCOMPARE(v->Label10->text(), QStringLiteral("1/1"));
                    klikk(v->Command5);
                });

        // Expected messages are registered before the click that brings them up; pending() at the
        // end tells whether one never came.
        d.expect(QStringLiteral("Under utarbeiding."));
        klikk(w->Command16);

        // Any change of the expression disables the result buttons.
        klikk(w->Command18);
        // One step back removes the operator and its typed value together, leaving the field name.
        QCOMPARE(tekst(w.get()), QStringLiteral("Art =  'Gråtrost [11980]' og År "));
        QVERIFY(!w->Command19->isEnabled());

        d.expect(QStringLiteral("Vil du lagre de nye søkene?"), msg::vbYes);
        klikk(w->Command13);
        QVERIFY(!w->isVisible());
        // Both searched conditions are saved, also the one just taken back from the expression.
        // The file is ANSI with one condition to a line, CRLF endings and the trailing space kept.
        QCOMPARE(tj::test::lesFil(Sokekriteriefil()),
                 tilAnsi(QStringLiteral("Art =  'Gråtrost [11980]' \r\nÅr > '[2005]' \r\n")));
        QCOMPARE(d.pending(), 0);
    }

    void refusedSearchesKeepTheSelection()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        byggGratrostEtter2005(w.get());
        klikk(w->Command10);
        // Held for comparison: a refused search must leave both the selection and its statement as
        // they were.
        const Utvalgsref utvalg = rsUtvalg;
        const QString sql = UtvalgSQL.sql;

        // No kind ticked.
        for (auto *c : {w->Check1, w->Check2, w->Check3})
            c->setChecked(false);
        d.expect(QStringLiteral("Merkinger, kontroller eller gjenfunn må hakes av før det kan foretas søk."));
        klikk(w->Command10);
        QCOMPARE(rsUtvalg, utvalg);
        QCOMPARE(UtvalgSQL.sql, sql);
        // Unticking after a search leaves the result buttons as they are.
        QVERIFY(w->Command19->isEnabled());

        // A statement the database refuses is told with its cause.
        w->Check1->setChecked(true);
        // With the table renamed the search statement fails in the database. The name is put back
        // right after the click, before any check can return early and leave the table hidden.
        cnRingdata.Execute(QStringLiteral("Alter table RingingData rename to Gjemt"));
        d.answer(msg::vbOK);
        klikk(w->Command10);
        cnRingdata.Execute(QStringLiteral("Alter table Gjemt rename to RingingData"));
        // The message about the missing kind was the first, this refusal the second. Only the
        // start of its text is compared, as the cause follows it.
        QCOMPARE(d.shown.size(), 2);
        QVERIFY2(d.texts().last().startsWith(QStringLiteral("Databasen avviste søket: ")),
                 qPrintable(d.texts().last()));
        QCOMPARE(rsUtvalg, utvalg);

        // "&Nullstill" empties the statement only; the count keeps its caption.
        klikk(w->Command17);
        QCOMPARE(tekst(w.get()), QString());
        QVERIFY(UtvalgSQL.erTom());
        QCOMPARE(rsUtvalg, utvalg);
        QCOMPARE(w->Command19->text(), QStringLiteral("Antall forekomster: 1"));
        QVERIFY(!w->Command19->isEnabled());

        // A search without hits.
        klikk(w->List1, QStringLiteral("Art"));
        klikk(w->Command1[0]);
        klikk(w->List2, QStringLiteral("Rødstrupe [10990]"));
        klikk(w->Command7);
        klikk(w->List1, QStringLiteral("År"));
        // The only 10990 record is from 2007, which this condition on 2000 leaves out.
        skriv(w->Command1[4], QStringLiteral("2000"));
        d.expect(QStringLiteral("Ingen poster oppfyller søkekriteriene."));
        klikk(w->Command10);
        QCOMPARE(w->Command19->text(), QStringLiteral("Antall forekomster: 0"));
        QVERIFY(!w->Command19->isEnabled());
        QCOMPARE(w->Command19->palette().color(QPalette::Button), w->Command10->palette().color(QPalette::Button));
        // Unlike a refused search, one without hits does replace the selection, with an empty one.
        QVERIFY(rsUtvalg->ider.isEmpty());

        // The close box leaves without the saving question.
        w->close();
        QCOMPARE(d.pending(), 0);
        // The conditions searched for above are dropped, so the file is never made.
        QVERIFY(!QFile::exists(Sokekriteriefil()));
    }

    // Group editing deletes the selection and the toolbox's result buttons go back to none found.
    void groupDeletionResetsTheResultButtons()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        byggGratrostEtter2005(w.get());
        klikk(w->Command10);
        QVERIFY(w->Command20->isEnabled());
        // Two messages in this order: the question, answered with yes, then the count of what was
        // removed.
        d.expect(QStringLiteral("Vil du virkelig fjerne 1 poster fra databasen?"), msg::vbYes);
        d.expect(QStringLiteral("Totalt 1 poster er fjernet."));
        iDialog([&] { klikk(w->Command20); },
                [&] {
                    auto *g = modal<frm_GruppeEditering>();
                    QVERIFY(g);
                    klikk(g->Command3);
                });
        QCOMPARE(w->Command19->text(), QStringLiteral("Antall forekomster: 0"));
        for (auto *k : {w->Command19, w->Command15, w->Command16, w->Command20})
            QVERIFY(!k->isEnabled());
        QCOMPARE(w->Command19->palette().color(QPalette::Button), w->Command10->palette().color(QPalette::Button));
        // Three records were put in and one was selected, so two remain.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 2);
        QCOMPARE(d.pending(), 0);
    }

    void typedValues()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        klikk(w->List1, QStringLiteral("Dato"));
        d.expect(QStringLiteral("Ugyldig dato"));
        // Tomorrow's date is refused on whatever day the test runs. The operator is taken back
        // with it, leaving "Dato " and the operators open for a new choice.
        skriv(w->Command1[2], QDate::currentDate().addDays(1).toString(QStringLiteral("ddMMyyyy")));
        QCOMPARE(tekst(w.get()), QStringLiteral("Dato "));
        QVERIFY(w->Frame3->isEnabled());
        skriv(w->Command1[2], QString());  // "Avbryt" takes the operator back
        QCOMPARE(tekst(w.get()), QStringLiteral("Dato "));
        klikk(w->List1, QStringLiteral("Ringserie"));
        skriv(w->Command1[0], QStringLiteral("ja"));
        // The typed text is put in capitals and matched as a beginning: "ja" becomes JA%.
        QCOMPARE(tekst(w.get()), QStringLiteral("Ringserie =  '[JA%]' "));
        // An apostrophe is refused at "OK" and the dialog stays.
        klikk(w->Command7);
        klikk(w->List1, QStringLiteral("Kommentar"));
        d.expect(QStringLiteral("Ikke lov å bruke ' (apostrof) som søkevariabel."));
        iDialog([&] { klikk(w->Command1[0]); },
                [&] {
                    auto *s = modal<frm_Sokevariabel>();
                    QVERIFY(s);
                    QTest::keyClicks(s->Text1, QStringLiteral("o'b"));
                    klikk(s->Command2);
                    QVERIFY(s->isVisible());
                    // Replaces the whole text, so the second "OK" gets a value without the
                    // apostrophe.
                    s->Text1->setText(QStringLiteral("ob"));
                    klikk(s->Command2);
                });
        // A comment is matched anywhere in the text, with % on both sides, where the ring series
        // has it only at the end.
        QCOMPARE(tekst(w.get()), QStringLiteral("Ringserie =  '[JA%]' og Kommentar =  '[%OB%]' "));
        QCOMPARE(d.pending(), 0);
    }

    void savedSearchesAndKeys()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        // Written before the form is loaded, which is when the list is filled. The two equal lines
        // stay two entries.
        tj::test::skrivFil(Sokekriteriefil(),
                           tilAnsi(QStringLiteral("Art =  'Gråtrost [11980]' \r\nArt =  'Gråtrost [11980]' \r\n")));
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        QVERIFY(w->Combo1->isEnabled());
        QCOMPARE(w->Combo1->count(), 2);
        w->Combo1->setCurrentIndex(0);
        // Setting the index in code does not emit activated(), so the user's choice is signalled
        // by hand.
        emit w->Combo1->activated(0);
        QCOMPARE(tekst(w.get()), QStringLiteral("Art =  'Gråtrost [11980]' "));
        QVERIFY(!w->Combo1->isEnabled());
        klikk(w->Command10);
        // Without a condition on the year both 11980 records are found, 2006 and 2004.
        QCOMPARE(rsUtvalg->ider, (QList<qint64>{o.id[0], o.id[1]}));
        iDialog([&] { klikk(w->Command19); },
                [&] {
                    auto *v = modal<frm_Display>();
                    QVERIFY(v);
                    QCOMPARE(v->Label10->text(), QStringLiteral("1/2"));
                    klikk(v->Command2);
                    QCOMPARE(v->Label10->text(), QStringLiteral("2/2"));
                    klikk(v->Command5);
                });
        // Backspace anywhere takes the last element back; with no value list the value goes with
        // its operator, as a typed one does.
        QTest::keyClick(w->List1, Qt::Key_Backspace);
        QCOMPARE(tekst(w.get()), QStringLiteral("Art "));
        // Sent to a button this time, to show that the key works wherever the focus is.
        QTest::keyClick(w->Command10, Qt::Key_Backspace);
        QCOMPARE(tekst(w.get()), QString());
        QTest::keyClick(w->List1, Qt::Key_Backspace);  // nothing left
        QCOMPARE(tekst(w.get()), QString());
        // Nothing new to save: no question.
        const QByteArray foer = tj::test::lesFil(Sokekriteriefil());
        klikk(w->Command13);
        QCOMPARE(tj::test::lesFil(Sokekriteriefil()), foer);
        // Counts every message of the whole test, so the saving question would show up here.
        QCOMPARE(d.shown.size(), 0);
    }

    void valueDialog()
    {
        frm_Sokevariabel d;
        QVERIFY(d.Last());
        // Limits typing to two characters, so the "c" below is dropped.
        d.SettInputlengde(2);
        d.show();
        QTest::keyClicks(d.Text1, QStringLiteral("abc"));
        QCOMPARE(d.Text1->text(), QStringLiteral("ab"));
        klikk(d.Tallknapper[0]);  // the number pad appends regardless
        // The index is not the digit: button 0 gives "1" and button 10 the point.
        klikk(d.Tallknapper[10]);
        QCOMPARE(d.Text1->text(), QStringLiteral("ab1."));
        klikk(d.Command3);
        QCOMPARE(d.Text1->text(), QStringLiteral("ab1"));
        // Cancelling empties the text as well as closing the dialog.
        klikk(d.Command1);
        QCOMPARE(d.Text1->text(), QString());
        QVERIFY(!d.isVisible());
    }

    void todaysLog()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        SkrivTilLoggfil(QStringLiteral("Søk i verktøykassa"));
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        // Set inside the dialog and checked outside it, so a report that never opens also fails
        // the test.
        bool vist = false;
        iDialog([&] { klikk(w->Command23); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    vist = r->Linjer().last().endsWith(QStringLiteral("Søk i verktøykassa"));
                    r->close();
                });
        QVERIFY(vist);
    }

    void centreOpensWithNoKind()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o(Profil::Sentralen);
        auto w = tj::test::lastetVindu<frm_Verktoyboks>();
        for (auto *c : {w->Check1, w->Check2, w->Check3})
            QVERIFY(!c->isChecked());
        // The centre gets the code tables: every age code, not only those the records hold.
        klikk(w->List1, QStringLiteral("Alder"));
        // Three records could give three codes at most, so 36 rows must come from the tables.
        QCOMPARE(w->List2->count(), 36);
    }
};

TJ_TEST(TestVerktoyboks)
#include "tst_verktoyboks.moc"
