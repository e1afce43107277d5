/*
 * Checks the option window of the TBE export: its texts, its first choice, its species list and
 * the answer it closes with. The window is handed a function that shows a report, here
 * iRapportvinduet, which fills a frm_Rapport and runs it modally. Because exec holds the caller
 * until that window closes, the species test clicks through iDialog, whose second function works
 * inside the open window. Each test makes a Vindusoppsett first and uses the option window only
 * after Last has returned true.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "exchange/frm_TBE_Eksport.h"
#include "reports/frm_Rapport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tj;
using tj::test::Vindusoppsett;

namespace {

// The opener a window of the program would hand in: the list in the report window, shown modally.
void iRapportvinduet(const Rapportliste &l)
{
    // The content goes in before Last, and the window is shown only if Last returns true.
    frm_Rapport r;
    r.Fyll(l.overskrift, l.linjer);
    r.setListFontSize(l.punkter);
    if (r.Last()) {
        r.setWindowTitle(l.tittel);
        // exec returns only when the window is closed, so r can live on the stack.
        r.exec();
    }
}

}  // namespace

// No window of the program opens the option window yet; the test opens it as one would.
class TestTBEEksport : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void showsTheChoices()
    {
        Vindusoppsett o;
        // The text expected of Option3 names the centre, so the setting is in place before the
        // window is built.
        settings::setValue(QLatin1String(settings::SentralNavn), QStringLiteral("Ringmerkingssentralen"));
        frm_TBE_Eksport w(iRapportvinduet);
        QVERIFY(w.Last());
        QCOMPARE(w.windowTitle(), QStringLiteral("Eksport til TBE-fil"));
        QCOMPARE(w.Frame1->title(), QStringLiteral("Eksport i forhold til stedfestingskrav (bredde og lengdegrad)"));
        QCOMPARE(w.Option1->text(), QStringLiteral("Alle arter med angitt nøyaktighet stedfesting"));
        QCOMPARE(
            w.Option2->text(),
            QStringLiteral("Alle arter, men redusert nøyaktighet for rødlistearter (f.eks. fil til gruppeleder)."));
        QCOMPARE(w.Option3->text(), QStringLiteral("Kun utvalgte arter med krav til nøyaktig stedfesting. Denne fila "
                                                   "sendes direkte  til Ringmerkingssentralen."));
        // The reduced accuracy is what a user gets by pressing OK without choosing.
        QVERIFY(w.Option2->isChecked());
        QVERIFY(!w.Option1->isChecked() && !w.Option3->isChecked());
    }

    // "&Utvalgte arter" lists the species marked "R" (any letter case) in the report window.
    void listsTheSensitiveSpecies()
    {
        Vindusoppsett o;
        // Rows already in the table get X, so only the species added below can be listed.
        cnBasisdata.Execute(QStringLiteral("Update species set MusLocAcc = 'X'"));
        // R and r must be listed; X and the empty mark must not.
        const QList<std::tuple<const char *, const char *, const char *, const char *>> arter{
            {"90001", "Hubro", "Bubo bubo", "R"},
            {"90002", "Snøugle", "Bubo scandiacus", "r"},
            {"90003", "Kattugle", "Strix aluco", "X"},
            {"90004", "Lappugle", "Strix nebulosa", ""}};
        for (const auto &[nr, norsk, latin, merke] : arter)
            cnBasisdata.Execute(
                QStringLiteral("Insert into species (EUNr, Spcnor, spcLat, MusLocAcc) values (?, ?, ?, ?)"),
                {QString::fromUtf8(nr), QString::fromUtf8(norsk), QString::fromUtf8(latin), QString::fromUtf8(merke)});
        frm_TBE_Eksport w(iRapportvinduet);
        QVERIFY(w.Last());
        w.show();
        // A failing QVERIFY leaves only the lambda it stands in, so vist tells the test itself
        // that the report window was reached.
        bool vist = false;
        tj::test::iDialog([&] { QTest::mouseClick(w.Command1, Qt::LeftButton); },
                          [&] {
                              auto *r = tj::test::modal<frm_Rapport>();
                              QVERIFY(r);
                              vist = true;
                              QCOMPARE(r->windowTitle(), QStringLiteral("Utvalg av arter"));
                              QCOMPARE(r->Label1->text(), QStringLiteral("Arter som kan eksporteres uten nøyaktig "
                                                                         "stedfesting (kun grader og minutter)"));
                              QStringList linjer = r->Linjer();
                              // Sorted, so the order in which the window lists the species does
                              // not matter.
                              linjer.sort();
                              QCOMPARE(linjer, (QStringList{QStringLiteral("Hubro (Bubo bubo)"),
                                                            QStringLiteral("Snøugle (Bubo scandiacus)")}));
                              QCOMPARE(r->ListFontSize(), 10.0);
                              // Closes the report, which lets the click on w.Command1 return.
                              QTest::mouseClick(r->Command1, Qt::LeftButton);
                          });
        QVERIFY(vist);
        QVERIFY(w.isVisible());
    }

    // "&OK" and "&Avbryt" (and the close box) hide the window with their answer.
    void okAndCancel_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<bool>("godtatt");
        QTest::newRow("ok") << "Command2" << true;
        QTest::newRow("cancel") << "Command3" << false;
        // The empty button name means the close box, which okAndCancel plays with reject().
        QTest::newRow("close box") << "" << false;
    }
    void okAndCancel()
    {
        QFETCH(QString, knapp);
        QFETCH(bool, godtatt);
        Vindusoppsett o;
        // Built without an opener, since these rows never ask for the species list.
        frm_TBE_Eksport w;
        QVERIFY(w.Last());
        w.show();
        if (knapp.isEmpty())
            w.reject();
        else
            QTest::mouseClick(w.findChild<QPushButton *>(knapp), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.Godtatt(), godtatt);
    }
};

TJ_TEST(TestTBEEksport)
#include "tst_tbeeksport.moc"
