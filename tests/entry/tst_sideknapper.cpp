/*
 * Tests what the buttons and fields around the ringing form do: the centre's conclusions, the
 * comment field, today's log, the quick menu and the help pages. The conclusions are tested twice,
 * first by calling LagreSentralkoder on rows of test data and then through the dialog. The log and
 * the quick menu are reached through the global table Apnertabell(), so those tests empty an
 * entry, put in a counter and restore the old value at the end. An entry must be in place before
 * the form shows its record, since that decides whether the button or label is enabled.
 */
#include <QWidget>

#include "Merkedatatest.h"
#include "TestMain.h"

#include "common/frm_Adobe.h"
#include "common/ui/Apnere.h"
#include "common/ui/Listekontroller.h"
#include "entry/Sentraldata.h"
#include "entry/frm_SentralData.h"
#include "platform/print/Printer.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

using namespace tj;
using tj::test::Dialogs;
using tj::test::felt;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Stands for a list without a choice in the test data, where an empty text would look like a
// chosen value.
const QString Ingen = QStringLiteral("(ingen)");

// Gives nullopt for the marker and the text itself otherwise, so "M" is a choice to write and
// "(ingen)" leaves the column alone.
std::optional<QString> valg(const QString &t) { return t == Ingen ? std::nullopt : std::optional<QString>(t); }

}  // namespace

class TestSideknapper : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ui::Forms::unloadAll(); }

    // Every conclusion given is written, also one equal to the reported code or beside a null
    // reported code; a list left without a choice keeps what the row held.
    void concludedCodesAreWrittenAsGiven_data()
    {
        // A row names the reported and the concluded column, then the value of each before the
        // save, the choice made and what the concluded column must hold afterwards.
        QTest::addColumn<QString>("kolonneP");
        QTest::addColumn<QString>("kolonneC");
        QTest::addColumn<QVariant>("rapportert");
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<QString>("valgt");
        QTest::addColumn<QString>("etter");
        // A QVariant with a type but no value is bound as SQL null, unlike one holding an empty
        // text.
        const QVariant ingenVerdi(QMetaType::fromType<QString>());
        // Reported 14640, concluded 14620, chosen 14640: the choice must replace 14620 although it
        // only repeats the reported code.
        QTest::newRow("species equal to the reported one replaces an older one")
            << "EUSpeciesP"
            << "EUSpeciesC" << QVariant("14640") << "14620"
            << "14640"
            << "14640";
        QTest::newRow("species beside a null reported one") << "EUSpeciesP"
                                                            << "EUSpeciesC" << ingenVerdi << ""
                                                            << "14640"
                                                            << "14640";
        QTest::newRow("species that differs") << "EUSpeciesP"
                                              << "EUSpeciesC" << QVariant("14640") << ""
                                              << "14620"
                                              << "14620";
        QTest::newRow("sex equal to the reported one") << "EUSexP"
                                                       << "EUSexC" << QVariant("F") << "M"
                                                       << "F"
                                                       << "F";
        QTest::newRow("sex beside a null reported one") << "EUSexP"
                                                        << "EUSexC" << ingenVerdi << ""
                                                        << "M"
                                                        << "M";
        // With no choice the older M must survive; neither the reported F nor an empty value may
        // take its place.
        QTest::newRow("sex not chosen") << "EUSexP"
                                        << "EUSexC" << QVariant("F") << "M" << Ingen << "M";
        QTest::newRow("age equal to the reported one") << "EUAgeP"
                                                       << "EUAgeC" << QVariant("3") << "4"
                                                       << "3"
                                                       << "3";
        QTest::newRow("age not chosen") << "EUAgeP"
                                        << "EUAgeC" << QVariant("3") << "4" << Ingen << "4";
        QTest::newRow("verification not chosen") << "EUAgeP"
                                                 << "EUVerification" << QVariant("3") << "1" << Ingen << "1";
        // The code 0 is a choice like the others and must overwrite the 1, not pass for an empty
        // one.
        QTest::newRow("verification chosen") << "EUAgeP"
                                             << "EUVerification" << QVariant("3") << "1"
                                             << "0"
                                             << "0";
    }
    void concludedCodesAreWrittenAsGiven()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, kolonneP);
        QFETCH(QString, kolonneC);
        QFETCH(QVariant, rapportert);
        QFETCH(QString, lagret);
        QFETCH(QString, valgt);
        QFETCH(QString, etter);
        tj::test::ProgramFolder f;
        f.openConnections();
        cnRingdata.Execute(QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUSpeciesP, EUSpeciesC, "
                                          "NOReported) values ('ZAN', '...7654321', '14640', '14620', 'R')"));
        // The row just inserted has the highest key.
        const qint64 id = cnRingdata.Scalar(QStringLiteral("Select max(ID) from RingingData")).toLongLong();
        // Column names cannot be bound as parameters, so they are put into the text, while the
        // values are bound. This runs after the insert and replaces its species codes when the row
        // tests those columns.
        cnRingdata.Execute(QStringLiteral("Update RingingData set %1 = ?, %2 = ? where ID = ?").arg(kolonneP, kolonneC),
                           {rapportert, lagret, id});
        Sentralvalg v;
        // The species is passed as plain text, without the marker for no choice that the three
        // lists have.
        v.art = felt(id, QStringLiteral("EUSpeciesC"));  // the species button shows what is stored
        if (kolonneC == QLatin1String("EUSpeciesC"))
            v.art = valgt;
        else if (kolonneC == QLatin1String("EUSexC"))
            v.kjonn = valg(valgt);
        else if (kolonneC == QLatin1String("EUAgeC"))
            v.alder = valg(valgt);
        else
            v.verifisering = valg(valgt);
        LagreSentralkoder(id, v);
        QCOMPARE(felt(id, kolonneC), etter);
        // Saving the conclusions leaves the reported mark as it was and adds nothing to the log.
        QCOMPARE(felt(id, QStringLiteral("NOReported")), QStringLiteral("R"));
        QVERIFY(tj::test::loggen().isEmpty());
    }

    // The setup uses the profile Sentralen, under which the form shows Command57; the comment test
    // below finds it hidden with the ordinary setup.
    void centreDialogShowsAndSavesTheConclusion()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}, {"9001", "Lista RG"}}, {"1001", "9001"},
                                  Profil::Sentralen);
        const qint64 id = tj::test::lagreMerking();
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(!w->Command57->isHidden() && w->Command57->isEnabled());
        // Opens the dialog from the form and hands it to the given steps while it is up. The steps
        // must end by closing it, here with Command3 to save or Command2 to leave.
        auto apne = [&](const std::function<void(frm_SentralData &)> &inne) {
            iDialog([&] { QTest::mouseClick(w->Command57, Qt::LeftButton); },
                    [&] {
                        auto *s = modal<frm_SentralData>();
                        QVERIFY(s);
                        inne(*s);
                    });
        };
        apne([&](frm_SentralData &s) {
            // A new row: no conclusion and not verified.
            QCOMPARE(s.Command1->text(), QString());
            QCOMPARE(s.Combo1->currentIndex(), -1);
            QCOMPARE(s.Combo2->currentIndex(), -1);
            // The dialog offers as many choices here as Combo7 on the form itself.
            QCOMPARE(s.Combo2->count(), w->Combo7->count());
            QCOMPARE(s.Combo3->currentText(), QStringLiteral("Nei                    [0]"));
            // The code is first turned into the list's own text, so the test does not depend on
            // how the line for M is worded.
            s.Combo1->setCurrentIndex(s.Combo1->findText(KomboTekstForKode(QStringLiteral("M"), s.Combo1)));
            s.Combo3->setCurrentIndex(1);
            QTest::mouseClick(s.Command3, Qt::LeftButton);
        });
        // Only the two lists that were changed reach the row; species and age stay empty because
        // nothing was chosen for them.
        QCOMPARE(felt(id, QStringLiteral("EUSexC")), QStringLiteral("M"));
        QCOMPARE(felt(id, QStringLiteral("EUVerification")), QStringLiteral("1"));
        QCOMPARE(felt(id, QStringLiteral("EUSpeciesC")), QString());
        QCOMPARE(felt(id, QStringLiteral("EUAgeC")), QString());
        // The next opening shows it; "&Exit" writes nothing.
        apne([&](frm_SentralData &s) {
            QCOMPARE(KodeFraListetekst(s.Combo1->currentText()), QStringLiteral("M"));
            QCOMPARE(s.Combo3->currentIndex(), 1);
            // Changed and then left with Command2, so a stored 0 would reveal that leaving had
            // saved.
            s.Combo3->setCurrentIndex(0);
            QTest::mouseClick(s.Command2, Qt::LeftButton);
        });
        QCOMPARE(felt(id, QStringLiteral("EUVerification")), QStringLiteral("1"));
        QCOMPARE(d.pending(), 0);
    }

    void commentFieldKeepsAndCleansItsText()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(w->Command57->isHidden());
        tj::test::nymerking(*w);
        // Qt gives a widget keyboard focus only in the active window, and the step to Text1
        // further down depends on the focus really moving.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->Text6->setFocus();
        QTest::keyClicks(w->Text6, QStringLiteral("nett 3; fint"));
        // The box follows the text: shown once something is typed, hidden again when the field is
        // emptied.
        QVERIFY(!w->Check2->isHidden());
        w->Text6->clear();
        QVERIFY(w->Check2->isHidden());
        QTest::keyClicks(w->Text6, QStringLiteral("a;b;c"));
        // The text is checked once the focus has left the field; by then both semicolons are
        // colons, not only the first.
        w->Text1->setFocus();
        QCOMPARE(w->Text6->toPlainText(), QStringLiteral("a:b:c"));
        // Outside a new ringing the box stays hidden.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        w->Text6->setPlainText(QStringLiteral("x"));
        QVERIFY(w->Check2->isHidden());
        QCOMPARE(d.pending(), 0);
    }

    void todaysLogComesFromTheOpener()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Oppsett o;
        Dialogs d;
        // Takes the opener out of the table and leaves it empty. The guard puts it back also when
        // a check fails and returns early, which matters because the counter set below refers to a
        // local variable.
        const auto gammel = std::exchange(Apnertabell().DagensLoggfil, {});
        const auto tilbake = qScopeGuard([&] { Apnertabell().DagensLoggfil = gammel; });
        auto uten = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(!uten->Command55->isEnabled());
        // Built before the opener is set and shown after it, so the button has to be judged when
        // the record is loaded and not in the constructor.
        Frm_Merkedata w;
        int vist = 0;
        Apnertabell().DagensLoggfil = [&] { ++vist; };
        QVERIFY(w.Last());
        w.show();
        QVERIFY(w.Command55->isEnabled());
        QTest::mouseClick(w.Command55, Qt::LeftButton);
        QCOMPARE(vist, 1);
        // Starting a new ringing turns the button off, and leaving it with Command5 turns it on
        // again.
        tj::test::nymerking(w);
        QVERIFY(!w.Command55->isEnabled());
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QVERIFY(w.Command55->isEnabled());
    }

    // F2 and the F2 label open the quick menu through the opener's table; without one the label waits.
    void quickMenuComesFromTheOpener()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Oppsett o;
        Dialogs d;
        const auto gammel = std::exchange(Apnertabell().Hurtigmeny, {});
        const auto tilbake = qScopeGuard([&] { Apnertabell().Hurtigmeny = gammel; });
        auto uten = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(!uten->Label8->isEnabled());
        int vist = 0;
        // Set before the second form is loaded, as the label's state follows from the table at
        // that point.
        Apnertabell().Hurtigmeny = [&] { ++vist; };
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(w->Label8->isEnabled());
        QTest::mouseClick(w->Label8, Qt::LeftButton);
        QCOMPARE(vist, 1);
        // The key is sent to a button and not to the form, to show that F2 works wherever the
        // focus is among such controls.
        QTest::keyClick(w->Command7, Qt::Key_F2);
        QCOMPARE(vist, 2);
        QVERIFY(d.shown.isEmpty());
    }

    // Takes the manual through three states in turn: absent, present but not a PDF, and a real
    // PDF. The order matters, as each later state overwrites the file of the one before.
    void helpButtonsOpenTheManualAtTheFieldsPage()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(w->Command63.size(), 17);
        const QString manual = iProgrammappa(QStringLiteral("euring_exchange-code_2000.pdf"));
        // The message names the file and the folder it belongs in.
        d.expect(QStringLiteral("Du har ikke PDF-fila installert på din PC. Fila euring_exchange-code_2000.pdf skal "
                                "ligge i programmappa ") +
                 QDir::toNativeSeparators(QFileInfo(manual).absolutePath()) + QLatin1Char('.'));
        QTest::mouseClick(w->Command63.at(16), Qt::LeftButton);

        // The file now exists, so the first message no longer applies and the failure comes from
        // showing it. No viewer form may be left loaded afterwards.
        tj::test::skrivFil(manual, "no pdf");
        d.expect(QStringLiteral("Det har oppstått en feil ved visninga av PDF-fila på din PC. Du kan imidlertid "
                                "fortsette arbeidet med programmet."));
        QTest::mouseClick(w->Command63.at(15), Qt::LeftButton);
        QVERIFY(!ui::Forms::isLoaded<frm_Adobe>());

        print::Printer p;
        p.SetPdfOutput(manual);
        // The highest page asked for below is 118, so 120 pages are enough. The printer starts on
        // a page of its own, hence no NewPage before the first text.
        for (int side = 1; side <= 120; ++side) {
            if (side > 1)
                p.NewPage();
            p.Print(QStringLiteral("Side %1").arg(side));
        }
        QVERIFY(p.EndDoc());
        // Pairs of button index and the page it must open: index 16, the last of the 17 buttons,
        // goes to page 118. The viewer is closed in each round so that the next click can open it
        // anew.
        for (auto [i, side] : {std::pair{16, 118}, std::pair{15, 62}, std::pair{1, 17}})
            iDialog([&] { QTest::mouseClick(w->Command63.at(i), Qt::LeftButton); },
                    [&] {
                        auto *a = modal<frm_Adobe>();
                        QVERIFY(a);
                        QCOMPARE(a->AcroPDF1->src(), manual);
                        QCOMPARE(a->AcroPDF1->currentPage(), side);
                        QTest::mouseClick(a->Command1, Qt::LeftButton);
                    });
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestSideknapper)
#include "tst_sideknapper.moc"
