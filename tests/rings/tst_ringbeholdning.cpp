/*
 * Drives the ring stock windows through simulated clicks and key strokes, and checks what they
 * list, store, ask and log. A Lager supplies the databases, holders and ring metals, helpers fill
 * the stock table `rings`, and the overview window shows that stock as runs of consecutive ring
 * numbers with filters and task buttons. Replies to message boxes are queued in a Dialogs object
 * before the click that raises them, because the box appears while the click is still being
 * handled. Task windows are modal, so the steps inside them are passed as lambdas that run while
 * the opening click is still waiting. Afterwards the tests compare the list, the counts, the table
 * rows, the message texts in order and the log lines.
 */
#include "Fixture.h"
#include "Ringtest.h"
#include "TestMain.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/print/Printer.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "rings/Frm_Ringbeholdning.h"
#include "rings/Ringbeholdning.h"
#include "rings/frm_Fjern_Ringer.h"
#include "rings/frm_Nye_Ringer.h"
#include "rings/frm_Overforing_Av_ringer.h"
#include "rings/frm_Overforing_Sentral.h"
#include "rings/frm_PuttInnRinger.h"
#include "rings/frm_RingDetaljer.h"
#include "rings/frm_Ringlister.h"
#include "rings/frm_SokRingnummer.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

using namespace tj;
using tj::test::aapnerVindu;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Holders as the lists show them: the name, a blank and the licence code in brackets. That code is
// what NoLicenseCode holds. Kari sorts before Ola, so in a sorted list index 0 is Kari and index 1
// is Ola.
const QString Ola = QStringLiteral("Ola Nordmann [1001]");
const QString Kari = QStringLiteral("Kari Ringmerker [2002]");

// A fresh program folder with two licence holders in the profile and ring metals for JA and AB.
struct Lager : tj::test::Vindusoppsett {
    // Both holders go to the base as licence holders, but only 1001 stands in its second list. The
    // profile row of 2002 is therefore added here, with the same profile type.
    Lager(const QString &profil = QStringLiteral("Gruppeleder"))
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"2002", "Kari Ringmerker"}}, {QStringLiteral("1001")},
                            ProfilFraNavn(profil))
    {
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode, Profiltype, Spraak) values (?, ?, ?)"),
                         {QStringLiteral("2002"), profil, QStringLiteral("NOR")});
        // JA gets metal A and AB metal S, for the numbers 1 to 999999; the lists show them as
        // Aluminium and Stål. JB has no row, so saving a JB series raises one more question than
        // saving a JA series, and a test must queue a reply for it too.
        for (const auto &[serie, metall] : {std::pair{"JA", "A"}, std::pair{"AB", "S"}})
            cnBasisdata.Execute(
                QStringLiteral("Insert into MetalType (inst, serie, Fra_Nummer, Til_Nummer, Metall) "
                               "values (?, ?, ?, ?, ?)"),
                {QStringLiteral("ZAN"), QString::fromUtf8(serie), 1, 999999, QString::fromUtf8(metall)});
    }
    // Stock rows as a received series stores them.
    void leggInn(const QString &inst, const QStringList &ringer, const QString &kode,
                 const QDate &dato = QDate::currentDate())
    {
        // One transaction covers the whole list, so its rows are stored together by the commit
        // after the loop. Without that commit the rows would not be completed as stock.
        db::Transaction t(cnRingdata);
        for (const QString &ring : ringer) {
            // The stock holds a ring in ten places, series first and number last with dots
            // between: JA12345 becomes JA...12345 and JB0101 becomes JB....0101. The series is
            // then taken from this form and not from the typed text.
            const QString ring10 = EURINGRingnummer(ring);
            cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                                              "values (?, ?, ?, ?, ?)"),
                               {inst, SerieFraEURINGNummer(ring10), ring10, dato.toString(Qt::ISODate), kode});
        }
        t.commit();
    }

    // The log lines without their time stamps.
    QStringList logg() const
    {
        // Lines containing "Programmet" are left out, so the tests see just what the tasks logged.
        // The first 21 characters of the others are cut off; a line no longer than that would come
        // out empty, not fail.
        QStringList linjer;
        lesLinjer(folder.file(QStringLiteral("loggfil.txt")), linjer);
        QStringList ut;
        for (const QString &l : linjer)
            if (!l.contains(QLatin1String("Programmet")))
                ut << l.mid(21);
        return ut;
    }
};

// Gives `antall` consecutive rings as typed, starting with `forste` itself: JA12345 and 5 give
// JA12345 to JA12349. The scheme is put in front just for the calculation and does not come back
// in the result, so the same list can be stored under ZAN or ZAB. Zero gives an empty list.
QStringList serie(const QString &forste, int antall)
{
    QStringList r;
    for (int i = 0; i < antall; ++i)
        r << RingnummerPluss(QStringLiteral("ZAN ") + forste, i);
    return r;
}

QStringList linjer(const QListWidget *l) { return Oppforinger(l); }

// `hvor` is appended to the query as it stands, so it must begin with a blank, as in " where
// NoInst = ?". Empty text counts the whole stock. The values are bound to the question marks in
// order.
int antall(const QString &hvor, const QVariantList &verdier = {})
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from rings") + hvor, verdier).toInt();
}

std::unique_ptr<Frm_Ringbeholdning> apneOversikt() { return test::lastetVindu<Frm_Ringbeholdning>(); }

// Selects a run by its full text, which must occur exactly once. A failing QVERIFY2 returns from
// this helper alone, not from the calling test, which then goes on without a selection; the
// message shows the whole list so that the cause can be read from it.
void velgRun(const std::unique_ptr<Frm_Ringbeholdning> &w, const QString &linje)
{
    const auto treff = w->List1->findItems(linje, Qt::MatchExactly);
    QVERIFY2(treff.size() == 1, qPrintable(linje + QStringLiteral(" in ") + linjer(w->List1).join(QLatin1Char('|'))));
    w->List1->setCurrentItem(treff.first());
}

// Chooses an entry of a filter list as the user does.
void velg(QComboBox *c, const QString &oppforing)
{
    // Setting the index from code does not make QComboBox emit `activated`, which Qt reserves for
    // a choice by the user. It is therefore emitted by hand after the index is set, so that a
    // handler reading the box finds the new entry.
    const int i = c->findText(oppforing);
    QVERIFY2(i >= 0, qPrintable(oppforing));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Combo2 of the overview is the holder filter. "Ingen valgte" is an ordinary entry here and lifts
// the condition.
void velgInnehaver(const std::unique_ptr<Frm_Ringbeholdning> &w, const QString &oppforing)
{
    velg(w->Combo2, oppforing);
}

// Runs of white space in the extracted text become single blanks. A text looked for in it must be
// simplified in the same way, or a line with two blanks such as "totalt  50 ringer" would not be
// found.
QString pdfTekst(const QString &pdf) { return tj::test::pdfTekst(pdf).simplified(); }

// Clicks the label that opens the ringer finder and picks the line found by its first three
// letters; an empty line cancels the finder.
void finnRingmerker(ui::ClickLabel *etikett, const QString &linje)
{
    // Stays false if the steps below do not run or the finder is not visible when they do. Either
    // way the check after the click fails, so a label that opens nothing cannot pass unnoticed.
    bool kjort = false;
    // Queued before the click, because the click does not return until the modal finder has
    // closed. The zero timer fires inside the finder's own event loop, while the captured
    // references are still alive.
    QTimer::singleShot(0, [&] {
        auto *f = ui::Forms::get<frm_FinnRingmerker>();
        kjort = f->isVisible();
        if (linje.isEmpty()) {
            QTest::mouseClick(f->Command2, Qt::LeftButton);
        } else {
            // Three letters are enough to list the holders used here: "Kar" finds Kari and "Lar"
            // finds Lars. The wanted line must then match in full, so a search that hits several
            // names still picks the right one.
            QTest::keyClicks(f->Text1, linje.left(3));
            const auto treff = f->List1->findItems(linje, Qt::MatchExactly);
            if (treff.size() == 1)
                f->List1->setCurrentItem(treff.first());  // a choice closes the finder
        }
        // If the line was not found the finder is still open. Hiding it ends its event loop, so
        // the test reports a wrong result instead of waiting for ever.
        if (f->isVisible())
            f->hide();
    });
    QTest::mouseClick(etikett, Qt::LeftButton);
    QVERIFY(kjort);
    // A closed finder must also be unloaded, so the next search starts with a new window and not
    // with the old search text.
    QVERIFY(!ui::Forms::isLoaded<frm_FinnRingmerker>());
}

}  // namespace

// Each private slot is a test of its own and builds its own Lager, so no stock, profile or log
// carries over to the next. A slot ending in _data fills the table for the slot of the same name,
// which then runs once for each row.
class TestRingbeholdning : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls `init` before each test function, and before each row of one that has data, so
    // the requirement is checked ahead of any Lager.
    void init() { TJ_REQUIRE_BACKEND(); }

    // With no rings both filter lists are quite empty; "Ingen valgte" comes in with the first
    // holder or series. The tasks that need a run refuse with a message and open no window.
    void emptyStockAndTaskRules()
    {
        Lager l;
        Dialogs d;
        auto w = apneOversikt();
        QVERIFY(linjer(w->List1).isEmpty());
        QCOMPARE(w->Label3->text(), QStringLiteral("0"));
        QCOMPARE(w->Label4->text(), QStringLiteral("0"));
        QCOMPARE(w->Combo2->count(), 0);
        QCOMPARE(w->Combo3->count(), 0);
        // Option[1] sets no date limit: in dateFilters it lists all nine rings. It is the choice
        // in force when the overview opens.
        QVERIFY(w->Option[1]->isChecked());
        QVERIFY(w->Command5->isEnabled());
        d.expect(QStringLiteral("Du må velge en ringserie."))
            .expect(QStringLiteral("Velg først ringserien som skal overføres."));
        // Three actions without a chosen run give two messages, compared in order below. One of
        // the actions is silent, and a third message would make the comparison fail.
        QVERIFY(!aapnerVindu([&] {
            w->List1_DblClick();
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        }));
        QCOMPARE(d.texts(), QStringList({"Du må velge en ringserie.", "Velg først ringserien som skal overføres."}));

        // No licence code in the profile: no new series.
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = null"));
        // `answer` queues a reply without naming the text, where `expect` states it. It is used
        // here because only the start of the message is checked afterwards.
        d.answer(msg::vbOK);
        QVERIFY(!aapnerVindu([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); }));
        QVERIFY(d.texts().last().startsWith(QStringLiteral("Du må sette opp ringmerkere")));
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // The same five rings are seen under two profiles. For Enkeltmerker the transfer button is
    // hidden; for Sentralen it is there, but the list starts empty although the stock is not, and
    // striking is refused.
    void profilesShapeTheWindow()
    {
        Lager l(QStringLiteral("Enkeltmerker"));
        Dialogs d;
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA12345"), 5), QStringLiteral("1001"));
        auto w = apneOversikt();
        QVERIFY(w->Command3->isHidden());

        // The centre of the national edition starts empty and cannot strike.
        AktivProfil = Profil::Sentralen;
        // The overview is opened again after AktivProfil has changed, so that it is loaded under
        // the new profile. The new window is built before the assignment destroys the old one, so
        // both exist for a moment.
        w = apneOversikt();
        QVERIFY(linjer(w->List1).isEmpty());
        QCOMPARE(w->Combo2->count(), 0);
        QVERIFY(w->Command3->isVisible() && w->Command3->isEnabled());
        d.expect(QStringLiteral("Ikke mulig med denne profilen."));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.texts(), QStringList({"Ikke mulig med denne profilen."}));
        // A date option lists the whole stock under the conditions in force.
        w->Option[5]->click();
        QCOMPARE(linjer(w->List1), QStringList({"ZAN JA12345 - JA12349"}));
    }

    // Three series are received in one visit to the window. Ring JA12400 is left out between the
    // first two, so they must show as two runs; the third is typed in small letters and has no
    // known metal.
    void receiveSeriesShowsRuns()
    {
        Lager l;
        Dialogs d;
        const QStringList sporsmal{
            "Lagre ringserie JA fra nummer 12345 til 12399, totalt 55 ringer registrert på " + Ola + "?",
            "Lagre ringserie JA fra nummer 12401 til 12410, totalt 10 ringer registrert på " + Ola + "?",
            // No metal is known for JB: asked first, then confirmed.
            "Det er ikke registrert noen metalltype for de angitte ringene. Er du sikker på at du har "
            "angitt riktig institusjon og ringnummer?",
            "Lagre ringserie JB fra nummer 101 til 105, totalt 5 ringer registrert på " + Ola + "?"};
        for (const QString &s : sporsmal)
            d.expect(s, msg::vbYes);
        auto w = apneOversikt();
        // iDialog takes the click that opens a modal window and the steps to carry out in it.
        // Control comes back here when the window has closed, so the overview's list can be
        // compared right after.
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *n = modal<frm_Nye_Ringer>();
                    QVERIFY(n);
                    QCOMPARE(Oppforinger(n->Combo1), QStringList({"ZAN", "ZAB", "ZAC"}));
                    QCOMPARE(Oppforinger(n->Combo2), QStringList({Kari, Ola}));
                    QVERIFY(!n->Command1->isEnabled());
                    // Index 1 is Ola, as the comparison above has shown. Until a holder and two
                    // rings are given the button for saving stays disabled.
                    n->Combo2->setCurrentIndex(1);
                    for (const auto &[a, b] : {std::pair{"JA12345", "JA12399"}, std::pair{"JA12401", "JA12410"},
                                               std::pair{"jb0101", "jb0105"}}) {
                        // The rings are typed key by key and not set as text, so the save button
                        // has to follow the typing. Key strokes add to what the field holds, which
                        // works in the later rounds because a successful save empties both fields.
                        QTest::keyClicks(n->Text1, QString::fromUtf8(a));
                        QTest::keyClicks(n->Text2, QString::fromUtf8(b));
                        QVERIFY(n->Command1->isEnabled());
                        QTest::mouseClick(n->Command1, Qt::LeftButton);
                        QVERIFY(n->Text1->text().isEmpty() && n->Text2->text().isEmpty());
                        QVERIFY(!n->Command1->isEnabled());
                    }
                    QTest::mouseClick(n->Command2, Qt::LeftButton);
                    QVERIFY(!n->isVisible());
                });
        QCOMPARE(linjer(w->List1),
                 QStringList({"ZAN JA12345 - JA12399", "ZAN JA12401 - JA12410", "ZAN JB0101 - JB0105"}));
        // 55 + 10 + 5 rings = 70. Label3 counts rings and Label4 the runs in the list.
        QCOMPARE(w->Label3->text(), QStringLiteral("70"));
        QCOMPARE(w->Label4->text(), QStringLiteral("3"));
        // The filter lists hold what occurs in the stock: Kari has a profile but no rings and is
        // not listed. The extra first entry is not chosen by itself, so the index below is -1.
        QCOMPARE(Oppforinger(w->Combo2), QStringList({"Ingen valgte", Ola}));
        QCOMPARE(Oppforinger(w->Combo3), QStringList({"Ingen valgte", "ZAN JA", "ZAN JB"}));
        QCOMPARE(w->Combo2->currentIndex(), -1);

        QCOMPARE(d.texts(), sporsmal);
        // The look-up uses the stored ten-place form in capitals, though the ring was typed as
        // jb0101. The question and the log give the bare number 101, while the list keeps the
        // leading zero.
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from rings where NoNumber = ?"),
                         {QStringLiteral("JB....0101")});
        QVERIFY(!rs.eof());
        QCOMPARE(rs.text(QStringLiteral("NoSerie")), QStringLiteral("JB"));  // in the case of NoNumber
        QCOMPARE(rs.text(QStringLiteral("NoInst")), QStringLiteral("ZAN"));
        QCOMPARE(rs.text(QStringLiteral("NoLicenseCode")), QStringLiteral("1001"));
        QCOMPARE(rs.text(QStringLiteral("NoDate")).left(10), QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(l.logg(),
                 QStringList({"Ringserie JA lagret fra nummer 12345 til 12399, totalt 55 ringer registrert på " + Ola,
                              "Ringserie JA lagret fra nummer 12401 til 12410, totalt 10 ringer registrert på " + Ola,
                              "Ringserie JB lagret fra nummer 101 til 105, totalt 5 ringer registrert på " + Ola}));
    }

    // A holder outside the profile can be fetched through the finder, both when receiving and when
    // transferring. The receiving window keeps its list sorted, the transfer window adds the new
    // name at the end, and neither gets a name twice.
    void holderFoundBySearch()
    {
        Lager l;
        Dialogs d;
        tj::test::leggInnLisenser({{"3003", "Lars Holm"}});
        const QString Lars = QStringLiteral("Lars Holm [3003]");
        auto n = test::lastetVindu<frm_Nye_Ringer>();
        n->Combo2->setCurrentIndex(1);
        // An empty line cancels the finder: neither the list nor the chosen holder may change.
        finnRingmerker(n->Label1, {});
        QCOMPARE(Oppforinger(n->Combo2), QStringList({Kari, Ola}));
        QCOMPARE(n->Combo2->currentText(), Ola);
        // A holder from the finder takes its place in the sorted list and is chosen.
        finnRingmerker(n->Label1, Lars);
        QCOMPARE(Oppforinger(n->Combo2), QStringList({Kari, Lars, Ola}));
        QCOMPARE(n->Combo2->currentText(), Lars);
        finnRingmerker(n->Label1, Kari);
        QCOMPARE(Oppforinger(n->Combo2), QStringList({Kari, Lars, Ola}));
        QCOMPARE(n->Combo2->currentText(), Kari);
        finnRingmerker(n->Label1, Lars);
        n->Text1->setText(QStringLiteral("JA0001"));
        n->Text2->setText(QStringLiteral("JA0005"));
        d.answer(msg::vbYes);
        QTest::mouseClick(n->Command1, Qt::LeftButton);
        QCOMPARE(antall(QStringLiteral(" where NoLicenseCode = ?"), {QStringLiteral("3003")}), 5);
        QVERIFY(n->Lagret());
        n.reset();

        // The transfer's receiver likewise; the editable list gets no second entry.
        auto w = apneOversikt();
        velgRun(w, QStringLiteral("ZAN JA0001 - JA0005"));
        // No holder filter is set in the overview, so the sender is empty and the question has two
        // blanks between "fra" and "til". Its wording must match exactly.
        const QString overfore =
            QStringLiteral("Overføre totalt 5 ringer fra  til ") + Kari + QStringLiteral(" som begynner med JA0001?");
        d.expect(overfore, msg::vbYes);
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] {
                    auto *t = modal<frm_Overforing_Av_ringer>();
                    QVERIFY(t);
                    finnRingmerker(t->Label5, {});
                    // Here Ola stands first, so this list is not in alphabetical order as the one
                    // above is. Tests that choose by index must take this into account: index 1 is
                    // Ola there and Kari here.
                    QCOMPARE(Oppforinger(t->Combo1), QStringList({Ola, Kari}));
                    QCOMPARE(t->Combo1->currentText(), Ola);
                    finnRingmerker(t->Label5, Lars);
                    QCOMPARE(Oppforinger(t->Combo1), QStringList({Ola, Kari, Lars}));
                    QCOMPARE(t->Combo1->currentText(), Lars);
                    finnRingmerker(t->Label5, Kari);
                    QCOMPARE(Oppforinger(t->Combo1), QStringList({Ola, Kari, Lars}));
                    QCOMPARE(t->Combo1->currentText(), Kari);
                    QTest::mouseClick(t->Command3, Qt::LeftButton);
                });
        QCOMPARE(antall(QStringLiteral(" where NoLicenseCode = ?"), {QStringLiteral("2002")}), 5);
        QCOMPARE(d.texts().last(), overfore);
    }

    // On entering the second field the window proposes a last ring from the first one. The
    // proposal may replace old text on a real entry, but must not overwrite a number when focus
    // returns from a message box.
    void lastRingProposedOnFocus()
    {
        Lager l;
        Dialogs d;
        auto n = test::lastetVindu<frm_Nye_Ringer>();
        n->activateWindow();
        n->Text1->setFocus();
        QTest::keyClicks(n->Text1, QStringLiteral("ab0123"));
        n->Text2->setText(QStringLiteral("XX"));
        // The signal is emitted directly with a focus reason, so the result does not depend on how
        // the platform moves focus. Tab counts as an entry: "XX" is replaced and the first field
        // is put in capitals.
        emit n->Text2->gotFocus(Qt::TabFocusReason);
        QCOMPARE(n->Text1->text(), QStringLiteral("AB0123"));
        // From AB0123 the proposal is AB0150, with the last two digits selected. Typing 75 would
        // then replace just the "50" and give AB0175.
        QCOMPARE(n->Text2->text(), QStringLiteral("AB0150"));
        QCOMPARE(n->Text2->selectedText(), QStringLiteral("50"));
        QTest::mouseClick(n->Command4, Qt::LeftButton);
        QCOMPARE(n->Text2->text(), QStringLiteral("AB0600"));
        // Returning from a message box is no new entry into the field.
        n->Text2->setText(QStringLiteral("AB0125"));
        emit n->Text2->gotFocus(Qt::ActiveWindowFocusReason);
        QCOMPARE(n->Text2->text(), QStringLiteral("AB0125"));
        // Too short a first ring: the message, and the field keeps what it had.
        n->Text1->setText(QStringLiteral("AB1"));
        d.expect(QStringLiteral("Et ringnummer må bestå av minst fire siffer"));
        // AB1 has a single digit where four are needed. No proposal can be made from it, and the
        // number already in the second field must survive.
        n->Text2_GotFocus();
        QCOMPARE(d.texts(), QStringList({"Et ringnummer må bestå av minst fire siffer"}));
        QCOMPARE(n->Text2->text(), QStringLiteral("AB0125"));
    }

    // Covers the limit on both sides and then a save that breaks off part-way. A refused or failed
    // save keeps the typed rings, writes no log line and leaves the stock as it was.
    void seriesLimitAndAllOrNothing()
    {
        Lager l;
        Dialogs d;
        auto n = test::lastetVindu<frm_Nye_Ringer>();
        const auto lagre = [&] { QTest::mouseClick(n->Command1, Qt::LeftButton); };
        // JA00001 to JA10001 is 10001 rings, one too many. Ending at JA10000 below gives exactly
        // 10000, which is accepted. Both ends count.
        n->Text1->setText(QStringLiteral("JA00001"));
        n->Text2->setText(QStringLiteral("JA10001"));
        d.expect(QStringLiteral("Du kan ikke legge inn flere enn 10 000 ringer i samme operasjon"));
        lagre();
        QCOMPARE(d.texts().last(), QStringLiteral("Du kan ikke legge inn flere enn 10 000 ringer i samme operasjon"));
        QCOMPARE(antall({}), 0);
        QCOMPARE(n->Text1->text(), QStringLiteral("JA00001"));  // kept for correction

        n->Text2->setText(QStringLiteral("JA10000"));
        d.answer(msg::vbYes);
        lagre();
        QCOMPARE(antall({}), 10000);
        QCOMPARE(antall(QStringLiteral(" where NoNumber = ?"), {QStringLiteral("JA...10000")}), 1);
        QCOMPARE(l.logg().size(), 1);

        // An insert that fails part-way leaves nothing behind and writes no log line.
        if (cnRingdata.isServer()) {
            // PostgreSQL needs a function of its own for the trigger to call; SQLite takes the
            // body in the trigger itself. Both stop the same ring, so the checks below hold for
            // either database.
            cnRingdata.Execute(QStringLiteral(
                "CREATE FUNCTION stopp_ring() RETURNS trigger AS $$ BEGIN IF NEW.NoNumber = 'JB...12380' THEN "
                "RAISE EXCEPTION 'stopp'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
            cnRingdata.Execute(QStringLiteral(
                "CREATE TRIGGER stopp_ring BEFORE INSERT ON rings FOR EACH ROW EXECUTE FUNCTION stopp_ring()"));
        } else {
            // The stopped ring is number 380 of the 500 from JB12001 to JB12500. RAISE(ABORT)
            // undoes just the statement that failed, so rows from earlier statements disappear
            // only if the whole save is rolled back, which is what the count of zero shows.
            cnRingdata.Execute(QStringLiteral("CREATE TRIGGER stopp_ring BEFORE INSERT ON rings WHEN "
                                              "NEW.NoNumber = 'JB...12380' BEGIN SELECT RAISE(ABORT, 'stopp'); END"));
        }
        n->Text1->setText(QStringLiteral("JB12001"));
        n->Text2->setText(QStringLiteral("JB12500"));
        d.answer(msg::vbYes).answer(msg::vbYes).answer(msg::vbOK);  // no metal for JB, the series, the failure
        lagre();
        QVERIFY2(d.texts().last().startsWith(
                     QStringLiteral("Det er registrert en feil i programmet (frm_Nye_Ringer). Det er feilnummer")),
                 qPrintable(d.texts().last()));
        QVERIFY(d.texts().last().contains(QStringLiteral("linjenummer: 30")));
        QCOMPARE(antall(QStringLiteral(" where NoSerie = ?"), {QStringLiteral("JB")}), 0);
        // The single line is from the 10000 rings saved before; the failed series has added none.
        QCOMPARE(l.logg().size(), 1);
        QCOMPARE(n->Text1->text(), QStringLiteral("JB12001"));
    }

    // A new series is compared with the stock and with registered ringings after the user has
    // confirmed it, so a vbYes comes before each refusal. One ring already known is enough to
    // refuse the whole series.
    void seriesAgainstStockAndRingings()
    {
        Lager l;
        Dialogs d;
        // The ring belongs to Kari, yet it blocks a series for any holder: what counts is
        // institution and number, not who has the ring.
        l.leggInn(QStringLiteral("ZAN"), {QStringLiteral("JA12350")}, QStringLiteral("2002"));
        // Writes a ringing with just the scheme, the ring and EUMetalRi. With "0" the ring counts
        // as used; with "4" it does not block a new series.
        const auto merking = [](const QString &ring, const QString &metalRi) {
            cnRingdata.Execute(
                QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi) values (?, ?, ?)"),
                {QStringLiteral("ZAN"), EURINGRingnummer(ring), metalRi});
        };
        merking(QStringLiteral("JA20020"), QStringLiteral("0"));
        merking(QStringLiteral("JA30030"), QStringLiteral("4"));  // a control does not count
        auto n = test::lastetVindu<frm_Nye_Ringer>();
        const auto lagre = [&](const QString &inst, const QString &a, const QString &b) {
            n->Combo1->setCurrentText(inst);
            n->Text1->setText(a);
            n->Text2->setText(b);
            QTest::mouseClick(n->Command1, Qt::LeftButton);
        };
        d.answer(msg::vbYes).expect(QStringLiteral("Identiske ringer funnet i ringbeholdningen - sjekk opp!"));
        lagre(QStringLiteral("ZAN"), QStringLiteral("JA12345"), QStringLiteral("JA12399"));
        QCOMPARE(d.texts().last(), QStringLiteral("Identiske ringer funnet i ringbeholdningen - sjekk opp!"));
        QCOMPARE(antall({}), 1);
        // Two messages follow the confirmation: first the ring in its stored form, then the text.
        // Both are compared, since the number is what tells the user which ring to look up.
        d.answer(msg::vbYes)
            .expect(QStringLiteral("JA...20020"))
            .expect(QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp."));
        lagre(QStringLiteral("ZAN"), QStringLiteral("JA20001"), QStringLiteral("JA20050"));
        QCOMPARE(d.texts().mid(d.texts().size() - 2),
                 QStringList({"JA...20020", "Identiske ringer allerede registrert som merket! Sjekk opp."}));
        QCOMPARE(antall({}), 1);
        d.answer(msg::vbYes);
        lagre(QStringLiteral("ZAN"), QStringLiteral("JA30001"), QStringLiteral("JA30050"));
        // The ring stored at the start plus JA30001 to JA30050: 1 + 50 = 51.
        QCOMPARE(antall({}), 51);
        // The same numbers under another institution are other rings.
        d.answer(msg::vbYes);
        lagre(QStringLiteral("ZAB"), QStringLiteral("JA12345"), QStringLiteral("JA12399"));
        QCOMPARE(antall(QStringLiteral(" where NoInst = ?"), {QStringLiteral("ZAB")}), 55);
        // Answering No clears both fields and stores nothing.
        d.answer(msg::vbNo);
        lagre(QStringLiteral("ZAC"), QStringLiteral("JA40001"), QStringLiteral("JA40010"));
        // The fields are emptied here, unlike after a refusal, where they are kept for correction.
        QVERIFY(n->Text1->text().isEmpty() && n->Text2->text().isEmpty());
        QCOMPARE(antall(QStringLiteral(" where NoInst = ?"), {QStringLiteral("ZAC")}), 0);
    }

    // Ten rings are struck from the middle of a run of 55, with the same numbers stored under ZAB
    // as well. The run falls into two parts and the ZAB rings must not be touched.
    void strikeMiddleOfRun()
    {
        Lager l;
        Dialogs d;
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA12345"), 55), QStringLiteral("1001"));
        l.leggInn(QStringLiteral("ZAB"), serie(QStringLiteral("JA12345"), 55), QStringLiteral("1001"));
        auto w = apneOversikt();
        velgRun(w, QStringLiteral("ZAN JA12345 - JA12399"));
        d.expect(QStringLiteral("Fjerne fra ringnummer JA12350 til JA12359, totalt 10 ringer?"), msg::vbYes);
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *s = modal<frm_Fjern_Ringer>();
                    QVERIFY(s);
                    QCOMPARE(s->windowTitle(), QStringLiteral("Stryk  ringer"));
                    // The window starts with the ends of the chosen run; the user narrows them.
                    QCOMPARE(s->Text1->text(), QStringLiteral("JA12345"));
                    QCOMPARE(s->Text2->text(), QStringLiteral("JA12399"));
                    s->Text1->setText(QStringLiteral("JA12350"));
                    s->Text2->setText(QStringLiteral("JA12359"));
                    QTest::mouseClick(s->Command1, Qt::LeftButton);
                    QVERIFY(!s->isVisible());
                });
        QCOMPARE(d.texts(), QStringList({"Fjerne fra ringnummer JA12350 til JA12359, totalt 10 ringer?"}));
        QCOMPARE(linjer(w->List1),
                 QStringList({"ZAB JA12345 - JA12399", "ZAN JA12345 - JA12349", "ZAN JA12360 - JA12399"}));
        // 55 + 55 - 10 = 100 rings, in three runs: the whole ZAB run and the parts of 5 and 40
        // rings on each side of the gap.
        QCOMPARE(w->Label3->text(), QStringLiteral("100"));
        QCOMPARE(w->Label4->text(), QStringLiteral("3"));
        QCOMPARE(antall(QStringLiteral(" where NoInst = ?"), {QStringLiteral("ZAB")}), 55);
        QCOMPARE(l.logg(), QStringList({"Ringer JA12350 - JA12359, totalt 10 fjernet fra ringbeholdningen."}));
    }

    // Rings can be struck only inside the chosen run, and only those of the holder chosen in the
    // overview. JA12355 is held by both, so a strike that forgot the holder would take 56 rows and
    // not 55.
    void strikeRefusalsAndHolder()
    {
        Lager l;
        Dialogs d;
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA12345"), 55), QStringLiteral("1001"));
        l.leggInn(QStringLiteral("ZAN"), {QStringLiteral("JA12355")}, QStringLiteral("2002"));  // stands twice
        auto w = apneOversikt();
        velgInnehaver(w, Ola);
        QCOMPARE(linjer(w->List1), QStringList({"ZAN JA12345 - JA12399"}));
        velgRun(w, QStringLiteral("ZAN JA12345 - JA12399"));
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *s = modal<frm_Fjern_Ringer>();
                    QVERIFY(s);
                    // Each row is a first ring, a last ring and the message they give. JA12344 and
                    // JA12400 lie just outside the run JA12345 to JA12399. A number without
                    // letters, such as 12359, counts as another series, and JA12360 to JA12350 is
                    // inside the run but backwards.
                    const QList<std::tuple<const char *, const char *, const char *>> feil{
                        {"JB12350", "JA12359", "Ikke lovlig å oppgi forskjellige ringserier"},
                        {"JA12350", "12359", "Ikke lovlig å oppgi forskjellige ringserier"},
                        {"JA12344", "JA12359", "Ikke lovlig å oppgi så lavt ringnummer"},
                        {"JA12350", "JA12400", "Ikke lovlig å oppgi så høyt ringnummer"},
                        {"JA12360", "JA12350", "Ulovlige ringnummer oppgitt"}};
                    // The window must stay open after each refusal, because the next row is typed
                    // into the same one. The expected reply is queued inside the loop so that it
                    // belongs to its own click.
                    for (const auto &[a, b, melding] : feil) {
                        s->Text1->setText(QString::fromUtf8(a));
                        s->Text2->setText(QString::fromUtf8(b));
                        d.expect(QString::fromUtf8(melding));
                        QTest::mouseClick(s->Command1, Qt::LeftButton);
                        QCOMPARE(d.texts().last(), QString::fromUtf8(melding));
                        QCOMPARE(d.shown.last().buttons, int(msg::vbExclamation));
                        QVERIFY(s->isVisible());
                    }
                    // Still 55 + 1 rows: none of the five refusals has struck anything.
                    QCOMPARE(antall({}), 56);
                    // Both ends of the run are allowed; the holder chosen in the overview keeps the
                    // other holder's ring.
                    s->Text1->setText(QStringLiteral("JA12345"));
                    s->Text2->setText(QStringLiteral("JA12399"));
                    d.answer(msg::vbYes);
                    QTest::mouseClick(s->Command1, Qt::LeftButton);
                    QVERIFY(!s->isVisible());
                    QCOMPARE(s->Fjernet(), 55);
                });
        QCOMPARE(antall({}), 1);
        QCOMPARE(antall(QStringLiteral(" where NoLicenseCode = ?"), {QStringLiteral("2002")}), 1);
        QCOMPARE(l.logg(), QStringList({"Ringer JA12345 - JA12399, totalt 55 fjernet fra ringbeholdningen."}));
        // The holder has no rings left: the filter list no longer has him and his condition is lifted.
        QCOMPARE(Oppforinger(w->Combo2), QStringList({"Ingen valgte", Kari}));
        // Without this reset the overview would go on filtering by a holder its list no longer
        // offers, and would show an empty list while Kari's ring is still in stock.
        QCOMPARE(w->Combo2->currentIndex(), -1);
        QCOMPARE(linjer(w->List1), QStringList({"ZAN JA12355 - JA12355"}));
        QCOMPARE(w->Label3->text(), QStringLiteral("1"));
    }

    // After a task the overview still shows what its filters say: the same holder and series in
    // the boxes, and the list and counts of what they select.
    void taskKeepsFilters_data()
    {
        // `rings` is what the filters for Ola and ZAN JA select after the task, not the size of
        // the stock. Strike and transfer both give 55 - 10 = 45: the transferred rings still exist
        // but are Kari's. The new series is given to Kari and lies outside the selection, so 55
        // remains.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<int>("rings");
        QTest::newRow("new series") << "new" << QStringList{"ZAN JA12345 - JA12399"} << 55;
        QTest::newRow("strike") << "strike" << QStringList{"ZAN JA12345 - JA12349", "ZAN JA12360 - JA12399"} << 45;
        QTest::newRow("transfer") << "transfer" << QStringList{"ZAN JA12345 - JA12349", "ZAN JA12360 - JA12399"} << 45;
    }
    void taskKeepsFilters()
    {
        QFETCH(QString, task);
        QFETCH(QStringList, runs);
        QFETCH(int, rings);
        Lager l;
        Dialogs d;
        // The filters must pick 55 of 70 rings. The AB rings differ in holder and series and the
        // ZAB rings in institution, so a lost condition shows at once in the count.
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA12345"), 55), QStringLiteral("1001"));
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("AB0101"), 10), QStringLiteral("2002"));
        l.leggInn(QStringLiteral("ZAB"), serie(QStringLiteral("JA12345"), 5), QStringLiteral("1001"));
        auto w = apneOversikt();
        velgInnehaver(w, Ola);
        velg(w->Combo3, QStringLiteral("ZAN JA"));
        QCOMPARE(w->Label3->text(), QStringLiteral("55"));
        velgRun(w, QStringLiteral("ZAN JA12345 - JA12399"));
        d.answer(msg::vbYes);  // the task's question
        if (task == QLatin1String("new")) {
            iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                    [&] {
                        auto *n = modal<frm_Nye_Ringer>();
                        QVERIFY(n);
                        n->Combo2->setCurrentIndex(n->Combo2->findText(Kari));
                        // JA12400 follows straight after the run of Ola's rings. If the holder
                        // filter were lost, the list would show one run up to JA12409.
                        n->Text1->setText(QStringLiteral("JA12400"));
                        n->Text2->setText(QStringLiteral("JA12409"));
                        QTest::mouseClick(n->Command1, Qt::LeftButton);
                        QTest::mouseClick(n->Command2, Qt::LeftButton);
                    });
        } else if (task == QLatin1String("strike")) {
            iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                    [&] {
                        auto *s = modal<frm_Fjern_Ringer>();
                        QVERIFY(s);
                        s->Text1->setText(QStringLiteral("JA12350"));
                        s->Text2->setText(QStringLiteral("JA12359"));
                        QTest::mouseClick(s->Command1, Qt::LeftButton);
                    });
        } else {
            iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                    [&] {
                        auto *t = modal<frm_Overforing_Av_ringer>();
                        QVERIFY(t);
                        t->Text1->setText(QStringLiteral("JA12350"));
                        t->Text2->setText(QStringLiteral("10"));
                        t->Combo1->setCurrentIndex(t->Combo1->findText(Kari));
                        QTest::mouseClick(t->Command3, Qt::LeftButton);
                    });
        }
        // A refresh that lost a filter or ran into an error would have shown another message here.
        QCOMPARE(d.texts().size(), 1);  // the task's question, nothing else
        QCOMPARE(w->Combo2->currentText(), Ola);
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("ZAN JA"));
        QCOMPARE(linjer(w->List1), runs);
        QCOMPARE(w->Label3->text(), QString::number(rings));
        QCOMPARE(w->Label4->text(), QString::number(runs.size()));
        // The ring list follows the same selection.
        QString total;
        iDialog([&] { QTest::mouseClick(w->Command4, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Ringlister>();
                    QVERIFY(r);
                    // The total is the last line of the ring list. `value` gives an empty string
                    // for an index outside the list, so an empty list fails in the comparison
                    // below instead of crashing.
                    total = linjer(r->List1).value(r->List1->count() - 1);
                });
        QCOMPARE(total, QStringLiteral("Totalt antall ringer i utvalget: ") + QString::number(rings));
    }

    // A handler that fails shows the standard message with the window's name; the window goes on.
    void failingHandlerShowsStandardMessage()
    {
        Lager l;
        Dialogs d;
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA12345"), 5), QStringLiteral("1001"));
        const QString feil = QStringLiteral("Det er registrert en feil i programmet (%1). Det er feilnummer 3704 - ");
        // A copy keeps the open connection while the global one is replaced by an empty one.
        // Putting the copy back restores the stock with its contents for the steps that follow.
        const db::Connection apen = cnRingdata;
        auto w = apneOversikt();
        cnRingdata = db::Connection();  // the connection gone under the open window
        d.answer(msg::vbOK);
        // Changing the date option reads the stock again, which fails without a connection. One
        // message is shown, and the window must work again as soon as the connection is back.
        w->Option[2]->click();
        QCOMPARE(d.texts().size(), 1);
        QVERIFY2(d.texts().last().startsWith(feil.arg(QStringLiteral("Frm_Ringbeholdning"))),
                 qPrintable(d.texts().last()));
        QVERIFY(w->isVisible());
        cnRingdata = apen;
        w->Option[1]->click();
        QCOMPARE(linjer(w->List1), QStringList({"ZAN JA12345 - JA12349"}));

        // A failing strike: the message, the window closes, nothing is struck and the overview stays.
        velgRun(w, QStringLiteral("ZAN JA12345 - JA12349"));
        // The question comes before the database is used, so it is still asked with the connection
        // gone. The replies are queued in that order: first yes, then OK to the failure.
        d.answer(msg::vbYes).answer(msg::vbOK);  // the question, the failure
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *s = modal<frm_Fjern_Ringer>();
                    QVERIFY(s);
                    cnRingdata = db::Connection();
                    QTest::mouseClick(s->Command1, Qt::LeftButton);
                    // Restored before the lambda ends, because the overview continues as soon as
                    // the modal window has closed and may need the stock for its list.
                    cnRingdata = apen;
                    QVERIFY(!s->isVisible());
                    QCOMPARE(s->Fjernet(), 0);
                });
        // One message from the failed option, then the question and the failure of the strike.
        QCOMPARE(d.texts().size(), 3);
        QVERIFY2(d.texts().last().startsWith(feil.arg(QStringLiteral("frm_Fjern_Ringer"))),
                 qPrintable(d.texts().last()));
        QCOMPARE(antall({}), 5);
        QCOMPARE(linjer(w->List1), QStringList({"ZAN JA12345 - JA12349"}));
        QVERIFY(w->isVisible());

        // A load that fails: the message, and the window is not shown.
        cnRingdata = db::Connection();
        d.answer(msg::vbOK);
        // Made directly and not through the helper that loads a window, so that the failure can be
        // read from what Last and Vis return: false, and then Rejected without the window being
        // shown.
        Frm_Ringbeholdning ny;
        QVERIFY(!ny.Last());
        cnRingdata = apen;
        QVERIFY(d.texts().last().startsWith(feil.arg(QStringLiteral("Frm_Ringbeholdning"))));
        QCOMPARE(ny.Vis(), int(QDialog::Rejected));
    }

    // Ten rings from the middle of Ola's run go to Kari after three refusals in the same window.
    // Only ZAN rings of that series may move: the same numbers under ZAB and the six-digit rings
    // stay with Ola.
    void transferPartOfSeries()
    {
        Lager l;
        Dialogs d;
        const QString ola = QStringLiteral("1001");
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA12345"), 55), ola);
        l.leggInn(QStringLiteral("ZAB"), serie(QStringLiteral("JA12345"), 55), ola);
        // Six digits: the last five of JA112350 read as the number 12350.
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA112345"), 16), ola);
        auto w = apneOversikt();
        velgInnehaver(w, Ola);
        velgRun(w, QStringLiteral("ZAN JA12345 - JA12399"));
        const QStringList meldinger{
            "Ikke mulig å overføre mer enn 50 ringer fra denne serien",
            "Det er vel liten vits å overføre ringene tilbake til avsender.",
            "Mottakeren må velges fra lista eller skrives med lisenskoden i klammer: navn [kode].",
            "Overføre totalt 10 ringer fra " + Ola + " til " + Kari + " som begynner med JA12350?"};
        d.expect(meldinger[0]).expect(meldinger[1]).expect(meldinger[2]).expect(meldinger[3], msg::vbYes);
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] {
                    auto *t = modal<frm_Overforing_Av_ringer>();
                    QVERIFY(t);
                    QCOMPARE(t->Label6->text(), QStringLiteral("JA12345"));
                    QCOMPARE(t->Label7->text(), QStringLiteral("JA12399"));
                    QCOMPARE(t->Text1->text(), QStringLiteral("JA12345"));
                    QCOMPARE(t->Text2->text(), QStringLiteral("55"));
                    QCOMPARE(t->Combo1->currentText(), Ola);
                    QCOMPARE(Oppforinger(t->Combo1), QStringList({Ola, Kari}));
                    t->Text1->setText(QStringLiteral("JA12350"));
                    // Command4 sets the number to 100. From JA12350 to the end of the run at
                    // JA12399 there are 12399 - 12350 + 1 = 50 rings, so the first refusal names
                    // 50.
                    QTest::mouseClick(t->Command4, Qt::LeftButton);
                    QCOMPARE(t->Text2->text(), QStringLiteral("100"));
                    QTest::mouseClick(t->Command3, Qt::LeftButton);
                    // Ten rings are possible, but the receiver is still Ola, who is also the
                    // sender. This gives the second refusal.
                    t->Text2->setText(QStringLiteral("10"));
                    QTest::mouseClick(t->Command3, Qt::LeftButton);
                    // The box can be edited, but a name alone does not identify a holder; the
                    // licence code in brackets is needed. The count below shows that nothing has
                    // moved after three refusals.
                    t->Combo1->setEditText(QStringLiteral("Kari Ringmerker"));
                    QTest::mouseClick(t->Command3, Qt::LeftButton);
                    QCOMPARE(antall(QStringLiteral(" where NoLicenseCode <> ?"), {ola}), 0);
                    t->Combo1->setCurrentIndex(1);
                    QTest::mouseClick(t->Command3, Qt::LeftButton);
                    QVERIFY(!t->isVisible());
                    QCOMPARE(t->Overfort(), 10);
                });
        QCOMPARE(d.texts(), meldinger);
        db::Recordset flyttet(cnRingdata,
                              QStringLiteral("Select NoInst, NoNumber from rings where NoLicenseCode = ? "
                                             "order by NoNumber"),
                              {QStringLiteral("2002")});
        QStringList ringer;
        for (; !flyttet.eof(); flyttet.MoveNext())
            ringer << flyttet.text(QStringLiteral("NoInst")) + QLatin1Char(' ') +
                          flyttet.text(QStringLiteral("NoNumber"));
        // The moved rows are compared ring by ring and not just counted, so ten wrong rings could
        // not pass for the right ones.
        QStringList ventet;
        for (const QString &r : serie(QStringLiteral("JA12350"), 10))
            ventet << QStringLiteral("ZAN ") + EURINGRingnummer(r);
        QCOMPARE(ringer, ventet);
        QCOMPARE(l.logg(), QStringList({"Det er overført totalt 10 ringer fra " + Ola + " til " + Kari +
                                        " som begynner med JA12350"}));
        // The sender's condition is still in force and shown: the overview lists Ola's rings.
        QCOMPARE(linjer(w->List1), QStringList({"ZAB JA12345 - JA12399", "ZAN JA112345 - JA112360",
                                                "ZAN JA12345 - JA12349", "ZAN JA12360 - JA12399"}));
        // 55 under ZAB, 16 with six digits and 55 - 10 = 45 left of the run: 116 rings.
        QCOMPARE(w->Label3->text(), QStringLiteral("116"));
        QCOMPARE(w->Combo2->currentText(), Ola);
        QCOMPARE(Oppforinger(w->Combo2), QStringList({"Ingen valgte", Kari, Ola}));
        // The chosen run no longer exists as one line, so the selection must be empty before
        // another task can be started.
        QVERIFY(w->ValgtRingserie().isEmpty());
    }

    // Rings are placed on both sides of the limits of each date option, counted in days back from
    // today.
    void dateFilters()
    {
        Lager l;
        Dialogs d;
        const QDate idag = QDate::currentDate();
        // First the age in days, then the ring; -1 is a ring dated tomorrow. The numbers go up by
        // two so that no rings adjoin and each makes a run of its own, which lets the loop below
        // expect the same figure for lines and for rings.
        const QList<std::pair<int, QString>> rader{{0, "AA0001"},   {6, "AA0003"},   {7, "AA0005"},
                                                   {29, "AA0007"},  {30, "AA0009"},  {364, "AA0011"},
                                                   {365, "AA0013"}, {366, "AA0015"}, {-1, "AA0017"}};
        for (const auto &[dager, ring] : rader)
            l.leggInn(QStringLiteral("ZAN"), {ring}, QStringLiteral("1001"), idag.addDays(-dager));
        auto w = apneOversikt();
        // Each pair is an option and the number of rings it must list. Options 5 and 6 give 8 + 1
        // = 9, the whole stock, so no ring is missed or counted twice. Option 1 comes last and
        // lists all nine again.
        const QList<std::pair<int, int>> ventet{{2, 1}, {3, 3}, {4, 5}, {5, 8}, {6, 1}, {1, 9}};
        for (const auto &[valg, n] : ventet) {
            w->Option[valg]->click();
            QCOMPARE(w->Label3->text(), QString::number(n));
            QCOMPARE(w->List1->count(), n);
        }
        // The year filters split the stock between them: the ring 365 days old falls in one.
        w->Option[5]->click();
        QVERIFY(!w->List1->findItems(QStringLiteral("ZAN AA0013 - AA0013"), Qt::MatchExactly).isEmpty());
        // The conditions join: holder, series and date. A series may have three letters.
        l.leggInn(QStringLiteral("ZAN"), {QStringLiteral("AA0019"), QStringLiteral("JAB0001")}, QStringLiteral("2002"));
        w->Option[2]->click();
        // AA0001 from the first lot and the two rings just added, which get today's date by
        // default: 3.
        QCOMPARE(w->Label3->text(), QStringLiteral("3"));
        w = apneOversikt();
        velgInnehaver(w, Kari);
        w->Option[2]->click();
        QCOMPARE(linjer(w->List1), QStringList({"ZAN AA0019 - AA0019", "ZAN JAB0001 - JAB0001"}));
        velg(w->Combo3, QStringLiteral("ZAN JAB"));
        // The series is compared as a whole, so JAB is kept apart from other series that begin
        // with the same letters.
        QCOMPARE(linjer(w->List1), QStringList({"ZAN JAB0001 - JAB0001"}));
        // "Ingen valgte" lifts a condition.
        velg(w->Combo3, QStringLiteral("ZAN AA"));
        velgInnehaver(w, QStringLiteral("Ingen valgte"));
        w->Option[1]->click();
        // Holder and date are lifted while the series ZAN AA still holds: nine rings from the
        // first lot and AA0019 make 10. JAB0001 is left out.
        QCOMPARE(w->List1->count(), 10);
        QVERIFY(d.texts().isEmpty());
    }

    // The overview joins consecutive rings whoever has them, so six rings of two holders make one
    // run. The details split that run wherever the holder changes.
    void runDetailsByDoubleClick()
    {
        Lager l;
        Dialogs d;
        const QStringList ringer = serie(QStringLiteral("JA12345"), 6);
        // Ola has the first two rings and the last one, Kari the three between. Ola must therefore
        // get two lines, with 2 rings and 1 ring, and not one line with 3.
        const QStringList innehavere{"1001", "1001", "2002", "2002", "2002", "1001"};
        for (int i = 0; i < ringer.size(); ++i)
            l.leggInn(QStringLiteral("ZAN"), {ringer[i]}, innehavere[i]);
        auto w = apneOversikt();
        velgRun(w, QStringLiteral("ZAN JA12345 - JA12350"));
        QStringList vist;
        // The signal is emitted for the current line, which velgRun has set, and so stands for the
        // user's double click.
        iDialog([&] { emit w->List1->itemDoubleClicked(w->List1->currentItem()); },
                [&] {
                    auto *r = modal<frm_RingDetaljer>();
                    QVERIFY(r);
                    QCOMPARE(r->windowTitle(), QStringLiteral("Ringspesifikasjon"));
                    vist = linjer(r->List1);
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                    QVERIFY(!r->isVisible());
                });
        QCOMPARE(vist, QStringList({"ZAN JA12345 - JA12346 (Aluminium). Innehaver: Ola Nordmann Totalt: 2 ringer",
                                    "ZAN JA12347 - JA12349 (Aluminium). Innehaver: Kari Ringmerker Totalt: 3 ringer",
                                    "ZAN JA12350 - JA12350 (Aluminium). Innehaver: Ola Nordmann Totalt: 1 ringer"}));
    }

    // One list is checked in three forms: on the screen, in the printed PDF and in the saved text
    // file. The expected lines are written once and used for all three.
    void ringListPrintedAndSaved()
    {
        Lager l;
        Dialogs d;
        // AB0151 is missing, so Ola's 51 rings make two runs of 50 and 1. Kari's three JA rings
        // must not appear, since the holder filter is set before the list is opened.
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("AB0101"), 50) << QStringLiteral("AB0152"),
                  QStringLiteral("1001"));
        l.leggInn(QStringLiteral("ZAN"), serie(QStringLiteral("JA0001"), 3), QStringLiteral("2002"));
        const QString pdf = l.folder.file(QStringLiteral("ringliste.pdf"));
        const QString txt = l.folder.file(QStringLiteral("ringliste.txt"));
        const QStringList ventet{"ZAN AB0101 - AB0150, totalt  50 ringer (Stål)",
                                 "ZAN AB0152 - AB0152, totalt  1 ringer (Stål)",
                                 " ",
                                 "Antall ringer i hver serie:",
                                 "ZAN AB, totalt 51 ringer",
                                 " ",
                                 "Totalt antall ringer i utvalget: 51"};
        auto w = apneOversikt();
        velgInnehaver(w, Ola);  // the list follows the overview's selection
        // The printer object is shared, so the PDF path must be set before printing and taken away
        // afterwards; otherwise later printing would still go to this file.
        print::ThePrinter().SetPdfOutput(pdf);
        // The replies are used in the order the dialogs come: Command2 prints and Command3 saves.
        // The path for the text file belongs to the second reply, so swapping the clicks would
        // break the test.
        d.answer(msg::vbOK).answer(msg::vbOK, txt);  // the printer dialog (one copy), the save dialog
        QStringList vist;
        QString dato;
        iDialog([&] { QTest::mouseClick(w->Command4, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Ringlister>();
                    QVERIFY(r);
                    vist = linjer(r->List1);
                    dato = r->Label2->text();
                    QCOMPARE(Oppforinger(r->Combo1), QStringList({"ZAN AB"}));
                    QCOMPARE(Oppforinger(r->Combo2), QStringList({"51"}));
                    QTest::mouseClick(r->Command2, Qt::LeftButton);
                    QTest::mouseClick(r->Command3, Qt::LeftButton);
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                });
        print::ThePrinter().SetPdfOutput({});
        QCOMPARE(vist, ventet);
        QCOMPARE(dato, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

        const QString tekst = pdfTekst(pdf);
        QVERIFY2(tekst.contains(QStringLiteral("Ringbeholdning")), qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Side 1")));
        // The text is compared only up to "kl. ", because the time that follows differs from run
        // to run.
        QVERIFY(tekst.contains(QStringLiteral("Utskrift fra Tjeldbok (") + dato + QStringLiteral(" kl. ")));
        for (const QString &linje : ventet)
            QVERIFY2(tekst.contains(linje.simplified()), qPrintable(linje));

        QFile f(txt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Compared as bytes, so line ends count too: CR LF after each line, the last one included.
        QCOMPARE(bytes, tilAnsi(ventet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // "å" must be the single byte E5, where UTF-8 would have two. The escape ends at the "l",
        // which is no hexadecimal digit.
        QVERIFY(bytes.contains("(St\xE5l)"));  // Windows-1252
        QCOMPARE(d.shown.first().kind, msg::DialogKind::Printer);
        QCOMPARE(d.shown.last().kind, msg::DialogKind::SaveFile);
    }

    // With nothing in stock the list window still opens, and its date label keeps the text "Dato".
    // Cancelling the save dialog must bring no further message, so exactly one dialog has been
    // shown.
    void emptySelectionGivesEmptyList()
    {
        Lager l;
        Dialogs d;
        auto w = apneOversikt();
        d.answer(msg::vbCancel);
        iDialog([&] { QTest::mouseClick(w->Command4, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Ringlister>();
                    QVERIFY(r);
                    QCOMPARE(r->List1->count(), 0);
                    QCOMPARE(r->Label2->text(), QStringLiteral("Dato"));
                    QTest::mouseClick(r->Command3, Qt::LeftButton);  // the save dialog is cancelled
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                });
        QCOMPARE(d.shown.size(), 1);
    }

    void nationalRanges_data()
    {
        // The number of digits depends on the series: 1 becomes 00001 for EA, 123 becomes 0123 for
        // AA and 000123 for H. For series 9 the number stands alone, without the series in front.
        // A reversed range and an unknown series both give no rings.
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("fra");
        QTest::addColumn<int>("til");
        QTest::addColumn<QStringList>("ringer");
        QTest::newRow("five digits") << "EA" << 1 << 3 << QStringList{"EA...00001", "EA...00002", "EA...00003"};
        QTest::newRow("six digits") << "H" << 123 << 123 << QStringList{"H...000123"};
        QTest::newRow("four digits") << "AA" << 123 << 123 << QStringList{"AA....0123"};
        QTest::newRow("E is not EA") << "E" << 7 << 7 << QStringList{"E....00007"};
        QTest::newRow("numeric") << "9" << 1234567 << 1234567 << QStringList{"...1234567"};
        QTest::newRow("reversed") << "EA" << 3 << 1 << QStringList{};
        QTest::newRow("unknown series") << "XY" << 1 << 2 << QStringList{};
    }
    void nationalRanges()
    {
        QFETCH(QString, serie);
        QFETCH(int, fra);
        QFETCH(int, til);
        QFETCH(QStringList, ringer);
        Lager l;
        cnRingdata.Execute(
            QStringLiteral("Insert into Ringer (Serie, Fra_Nummer, Til_Nummer, Inst, Merker, Dato) "
                           "values (?, ?, ?, ?, ?, ?)"),
            {serie, fra, til, QStringLiteral("ZAN"), QStringLiteral("1001"), QStringLiteral("2024-03-01")});
        // Turns each range in Ringer into single stock rings. Only the unknown series counts as a
        // rejected row; the reversed range 3 to 1 adds nothing and is not counted as rejected.
        const Ringimport forste = ImporterRingserier();
        QCOMPARE(forste.lagtTil, ringer.size());
        QCOMPARE(forste.avvisteRader, serie == QLatin1String("XY") ? 1 : 0);
        QStringList lagret;
        for (db::Recordset rs(cnRingdata, QStringLiteral("Select NoNumber, NoSerie, NoLicenseCode, NoDate from rings "
                                                         "where NoInst = 'ZAN' order by NoNumber"));
             !rs.eof(); rs.MoveNext()) {
            lagret << rs.text(QStringLiteral("NoNumber"));
            QCOMPARE(rs.text(QStringLiteral("NoSerie")), serie);
            QCOMPARE(rs.text(QStringLiteral("NoLicenseCode")), QStringLiteral("1001"));
            QCOMPARE(rs.value(QStringLiteral("NoDate")).toDate(), QDate(2024, 3, 1));
        }
        QCOMPARE(lagret, ringer);
        // Again: every ring is already in the stock.
        const Ringimport andre = ImporterRingserier();
        // A second import must change nothing: the rings that were added the first time are now
        // all counted as already in the stock.
        QCOMPARE(andre.lagtTil, 0);
        QCOMPARE(andre.iBeholdningen, ringer.size());
        QCOMPARE(antall(QString()), ringer.size());
    }

    // While the import runs the window must not take a new command or be closed. The range has
    // three rings, one of which Kari already holds.
    void nationalImportWindowTakesNoCommand()
    {
        Lager l;
        Dialogs d;
        cnRingdata.Execute(QStringLiteral("Insert into Ringer (Serie, Fra_Nummer, Til_Nummer, Inst, Merker, Dato) "
                                          "values ('EA', 1, 3, 'ZAN', '1001', '2024-03-01')"));
        // Another holder's EA00002 of the same scheme is left as it is.
        l.leggInn(QStringLiteral("ZAN"), {QStringLiteral("EA00002")}, QStringLiteral("2002"));
        auto w = test::lastetVindu<frm_PuttInnRinger>();
        QCOMPARE(w->List3->count(), 36);
        QVERIFY(w->List3->isHidden());
        bool laast = false;
        // Set up before the click so that it fires while the import is running and handling
        // events. If it did not fire during the click, `laast` would still be false and the check
        // would fail.
        QTimer::singleShot(0, [&] {
            laast = !w->Command1->isEnabled() && !w->Command2->isEnabled();
            w->close();
        });
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(laast);
        QVERIFY(w->isVisible());
        // Of EA00001 to EA00003 two are added and EA00002 was there already. The progress bar
        // counts both kinds: 2 + 1 = 3.
        QCOMPARE(w->Resultat().lagtTil, 2);
        QCOMPARE(w->Resultat().iBeholdningen, 1);
        QCOMPARE(w->ProgressBar1->value(), 3);
        QCOMPARE(w->Label1->text(), QStringLiteral("2 (1 ringer fantes allerede i ringbeholdningen.)"));
        QCOMPARE(antall(QStringLiteral(" where NoLicenseCode = ?"), {QStringLiteral("2002")}), 1);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // Four searches in one window: no number, a ring with a known holder, a ring held under
    // another institution, and a ring whose licence code has no name.
    void stockSearchFindsHolder()
    {
        Lager l;
        Dialogs d;
        l.leggInn(QStringLiteral("ZAN"), {QStringLiteral("TA012345")}, QStringLiteral("1001"), QDate(2024, 2, 3));
        l.leggInn(QStringLiteral("ZAB"), {QStringLiteral("TA012399")}, QStringLiteral("1001"));
        // Code 7777 is not among the licence holders. The ring is still found, and the message
        // leaves the name empty instead of failing.
        l.leggInn(QStringLiteral("ZAN"), {QStringLiteral("TA012300")}, QStringLiteral("7777"), QDate(2024, 2, 3));
        // `arg` replaces both places marked %1, so one separator serves the whole date. The
        // expected text then follows the same setting as the window.
        const QString dato = QDate(2024, 2, 3).toString(QStringLiteral("dd%1MM%1yyyy").arg(Datoskilletegn()));
        const QStringList meldinger{
            "Ingen ringnummer oppgitt",
            "Ring med nummer ZAN TA012345 er registrert på Ola Nordmann. Registrert den " + dato,
            "Ingen ring funnet med nummer ZAN TA012399 i ringbeholdningen.",
            "Ring med nummer ZAN TA012300 er registrert på . Registrert den " + dato,
        };
        for (const QString &m : meldinger)
            d.expect(m);
        auto w = apneOversikt();
        QVERIFY(w->Command5->isEnabled());
        iDialog([&] { QTest::mouseClick(w->Command5, Qt::LeftButton); },
                [&] {
                    auto *s = modal<frm_SokRingnummer>();
                    QVERIFY(s);
                    QCOMPARE(Oppforinger(s->Combo1), QStringList({"ZAN", "ZAB", "ZAC"}));
                    QCOMPARE(s->Combo1->currentText(), QStringLiteral("ZAN"));
                    QTest::mouseClick(s->Command2, Qt::LeftButton);
                    // The leading blank and the small letters must not prevent the ring from being
                    // found, and Return must search just as the button does.
                    s->Text1->setText(QStringLiteral(" ta012345"));
                    QTest::keyClick(s->Text1, Qt::Key_Return);
                    // Held under ZAB, looked for under ZAN.
                    s->Text1->setText(QStringLiteral("TA012399"));
                    QTest::mouseClick(s->Command2, Qt::LeftButton);
                    s->Text1->setText(QStringLiteral("TA012300"));
                    QTest::mouseClick(s->Command2, Qt::LeftButton);
                    QVERIFY(s->isVisible());
                    QTest::mouseClick(s->Command1, Qt::LeftButton);
                    QVERIFY(!s->isVisible());
                });
        QCOMPARE(d.texts(), meldinger);
    }

    // The centre transfers by range and not by a chosen run, so gaps are allowed: 50 numbers less
    // three missing ones give 47 rings. The overview needs no selection for this.
    void centreTransferAsksFirst()
    {
        Lager l(QStringLiteral("Sentralen"));
        Dialogs d;
        QStringList ringer = serie(QStringLiteral("TA012301"), 50);
        for (const char *mangler : {"TA012310", "TA012320", "TA012330"})
            ringer.removeOne(QString::fromLatin1(mangler));
        l.leggInn(QStringLiteral("ZAN"), ringer, QStringLiteral("1001"), QDate(2024, 1, 1));
        // This window puts two blanks before the bracket, unlike the entries from the finder. That
        // is why Kari can stand twice in the list further down.
        const QString kari = QStringLiteral("Kari Ringmerker  [2002]");
        // In the order of the attempts below. The fourth and fifth are the same text for two
        // reasons: no numbers given, and the wrong institution. The sixth is answered with no and
        // the seventh with yes.
        const QStringList meldinger{"Ulovlige ringnumre.",
                                    "Ulike ringserier oppgitt.",
                                    "Ingen mottager oppgitt.",
                                    "Finner ingen ringer som kan overføres.",
                                    "Finner ingen ringer som kan overføres.",
                                    "Bekreft at du vil overføre 47 ringer.",
                                    "Bekreft at du vil overføre 47 ringer.",
                                    "Overføring ferdig."};
        d.expect(meldinger[0]).expect(meldinger[1]).expect(meldinger[2]).expect(meldinger[3]).expect(meldinger[4]);
        d.expect(meldinger[5], msg::vbNo).expect(meldinger[6], msg::vbYes).expect(meldinger[7]);
        AktivProfil = Profil::Sentralen;
        auto w = apneOversikt();
        QVERIFY(w->Command3->isEnabled());
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] {
                    auto *t = modal<frm_Overforing_Sentral>();
                    QVERIFY(t);
                    QCOMPARE(Oppforinger(t->Combo2), QStringList({kari, "Ola Nordmann  [1001]"}));
                    QCOMPARE(t->Combo1->currentText(), QStringLiteral("ZAN"));
                    // Fills in both rings and presses the transfer button. The receiver and the
                    // institution are left as they stand, so the calls differ only in what is set
                    // between them.
                    const auto overfor = [&](const char *a, const char *b) {
                        t->Text1->setText(QString::fromLatin1(a));
                        t->Text2->setText(QString::fromLatin1(b));
                        QTest::mouseClick(t->Command2, Qt::LeftButton);
                    };
                    // The checks come one after another: a backwards range, then two series, then
                    // a valid range without a receiver. Each call must pass the earlier checks to
                    // reach its own message.
                    overfor("TA012399", "TA012345");
                    overfor("TA012345", "TB012399");
                    overfor("TA012301", "TA012350");
                    // The finder's entry has one blank before "[": it comes beside the loaded one.
                    finnRingmerker(t->Label3, Kari);
                    QCOMPARE(Oppforinger(t->Combo2), QStringList({kari, "Ola Nordmann  [1001]", Kari}));
                    QCOMPARE(t->Combo2->currentText(), Kari);
                    overfor("", "");
                    // ZAB has none of these rings, so nothing is found. The institution is set
                    // back to ZAN before the range is tried again.
                    t->Combo1->setCurrentIndex(1);
                    overfor("TA012301", "TA012350");
                    t->Combo1->setCurrentIndex(0);
                    overfor("ta012301", "TA012350");
                    // After the answer no, all 47 rings must still be with Ola.
                    QCOMPARE(antall(QStringLiteral(" where NoLicenseCode = ?"), {QStringLiteral("1001")}), 47);
                    overfor("ta012301", "TA012350");
                    QVERIFY(t->Text1->text().isEmpty() && t->Text2->text().isEmpty());
                    QVERIFY(t->isVisible());
                });
        QCOMPARE(d.texts(), meldinger);
        // The rings were stored with the date 2024-01-01. The transfer gives them the new holder
        // and today's date, so both are part of the condition.
        QCOMPARE(antall(QStringLiteral(" where NoLicenseCode = ? and NoDate = ?"),
                        {QStringLiteral("2002"), QDate::currentDate().toString(Qt::ISODate)}),
                 47);
        // Still 47 in all: the rows have been moved and not copied.
        QCOMPARE(antall(QString()), 47);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the code moc makes for it has to be included
// here, after the class has been declared.
TJ_TEST(TestRingbeholdning)
#include "tst_ringbeholdning.moc"
