#include "Fixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "app/Frm_Hmeny.h"
#include "app/frmAbout.h"
#include "centre/frm_Merkingsgrupper.h"
#include "centre/frm_Ringmerkere.h"
#include "centre/frm_Sentralen.h"
#include "centre/frm_Sentraler.h"
#include "common/Globals.h"
#include "common/ui/Listekontroller.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::lastetVindu;
using tj::test::modal;
using tj::test::Sentraloppsett;

namespace {

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// The licences of the work list's tests: names in another order than their codes, one in small
// letters, one after Z, one code with a blank after it.
void leggInnLisensene()
{
    tj::test::leggInnLisenser({{"RG7", "Stor"}, {"2002", "Ås, Per"}, {"3003", "berg, Kari"}, {"4004 ", "Lund"}});
}

const QStringList kLisenslinjer{QStringLiteral("berg, Kari [3003]"), QStringLiteral("Lund [4004 ]"),
                                QStringLiteral("Stor [RG7]"), QStringLiteral("Ås, Per [2002]")};

QStringList nokler(const QListWidget *l)
{
    QStringList k;
    for (int i = 0; i < l->count(); ++i)
        k << l->item(i)->data(Qt::UserRole).toString();
    return k;
}

bool erStandardfeil(const QString &tekst)
{
    return tekst.startsWith(QStringLiteral("Det er registrert en feil i programmet"));
}

}  // namespace

class TestSentralen : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    void cleanup()
    {
        ui::Forms::unloadAll();
        AktivProfil = Profil::Ingen;
    }

    void logoOpensTheMenuOnlyAtTheCentre_data()
    {
        QTest::addColumn<int>("profil");
        QTest::addColumn<bool>("meny");
        QTest::newRow("single ringer") << int(Profil::Enkeltmerker) << false;
        QTest::newRow("group leader") << int(Profil::Gruppeleder) << false;
        QTest::newRow("bird station") << int(Profil::Fuglestasjon) << false;
        QTest::newRow("centre") << int(Profil::Sentralen) << true;
    }
    // The centre gets its task menu, every other profile the about box; the counters are counted
    // again when the window has closed.
    void logoOpensTheMenuOnlyAtTheCentre()
    {
        QFETCH(int, profil);
        QFETCH(bool, meny);
        Sentraloppsett o(false);
        AktivProfil = Profil(profil);
        Frm_Hmeny h;
        h.show();
        h.Label3->setText(QStringLiteral("-"));
        bool sett = false;
        iDialog([&] { QTest::mouseClick(h.Image1, Qt::LeftButton); },
                [&] {
                    if (auto *m = modal<frm_Sentralen>()) {
                        sett = meny && m->windowTitle() == QStringLiteral("Admin. rutiner");
                        klikk(m->Command4);
                    } else if (auto *a = modal<frmAbout>()) {
                        sett = !meny;
                        klikk(a->cmdOK);
                    }
                });
        QVERIFY(sett);
        QVERIFY2(h.Label3->text().startsWith(QStringLiteral("Merkinger: ")), qPrintable(h.Label3->text()));
    }

    // The list is emptied first: each licence once, in alphabetical order whatever the codes,
    // values as stored, each entry with its code beside it.
    void listLicencesTwice()
    {
        Sentraloppsett o(false);
        leggInnLisensene();
        auto w = lastetVindu<frm_Sentralen>();
        QCOMPARE(w->List1->count(), 0);
        klikk(w->Command13);
        klikk(w->Command13);
        QCOMPARE(Oppforinger(w->List1), kLisenslinjer);
        QCOMPARE(nokler(w->List1), QStringList({"3003", "4004 ", "RG7", "2002"}));
        QCOMPARE(w->List1->selectionMode(), QAbstractItemView::MultiSelection);
    }

    // "Til fil" appends the lines, so two saves onto one file leave them twice; an empty list
    // says so and asks for no file.
    void toFileAppends()
    {
        Sentraloppsett o(false);
        leggInnLisensene();
        auto w = lastetVindu<frm_Sentralen>();
        Dialogs d;
        d.expect(QStringLiteral("No lines to print."));
        klikk(w->Command17);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 1);

        klikk(w->Command13);
        QTemporaryDir mappe;
        const QString fil = mappe.filePath(QStringLiteral("lisenser.txt"));
        tj::test::skrivFil(fil, QByteArrayLiteral("Fra for\r\n"));
        d.answer(msg::vbOK, fil).answer(msg::vbOK, fil);
        klikk(w->Command17);
        klikk(w->Command17);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.at(1).kind, msg::DialogKind::SaveFile);
        QVERIFY(d.shown.at(1).filter.contains(QStringLiteral("*.txt")));
        const QByteArray linjer = QByteArrayLiteral("berg, Kari [3003]\r\nLund [4004 ]\r\nStor [RG7]\r\n"
                                                    "\xc5s, Per [2002]\r\n");
        QCOMPARE(tj::test::lesFil(fil), QByteArrayLiteral("Fra for\r\n") + linjer + linjer);
    }

    // A file that cannot be written gives the standard message; a cancelled dialog says nothing.
    void toFileFailureSpeaksCancelIsSilent()
    {
        Sentraloppsett o(false);
        leggInnLisensene();
        auto w = lastetVindu<frm_Sentralen>();
        klikk(w->Command13);
        QTemporaryDir mappe;
        Dialogs d;
        d.answer(msg::vbOK, mappe.path()).answer(msg::vbOK);
        klikk(w->Command17);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 2);
        QVERIFY2(erStandardfeil(d.shown.at(1).text), qPrintable(d.shown.at(1).text));

        d.answer(msg::vbCancel, QString());
        klikk(w->Command17);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 3);
        QVERIFY(w->isVisible());
    }

    // While a job runs the menu takes no other command and cannot be closed, and the job's count
    // stands on its own button; a group report's caption comes back at the end.
    void jobGuardHoldsTheMenu()
    {
        Sentraloppsett o(false);
        leggInnLisensene();
        auto w = lastetVindu<frm_Sentralen>();
        Dialogs d;
        bool underveis = false;
        w->KjorJobb(w->Command8, false, [&](const frm_Sentralen::Teller &teller) {
            QVERIFY(w->JobbPagar());
            QVERIFY(QApplication::overrideCursor());
            teller(1);
            QCOMPARE(w->Command8->text(), QStringLiteral("1"));
            klikk(w->Command13);
            QCOMPARE(w->List1->count(), 0);
            klikk(w->Command17);  // would say "No lines to print."
            QTest::keyClick(w.get(), Qt::Key_Escape);
            QVERIFY(w->isVisible());
            QVERIFY(!w->close());
            klikk(w->Command4);
            QVERIFY(w->isVisible());
            // A second job does not start inside the first.
            w->KjorJobb(w->Command12, false, [](const frm_Sentralen::Teller &) { QFAIL("nested job ran"); });
            teller(2);
            underveis = true;
        });
        QVERIFY(underveis);
        QCOMPARE(d.shown.size(), 0);
        QVERIFY(!w->JobbPagar());
        QCOMPARE(w->Command8->text(), QStringLiteral("2"));

        const QString tekst = w->Command10->text();
        w->KjorJobb(w->Command10, true, [](const frm_Sentralen::Teller &teller) { teller(5); });
        QCOMPARE(w->Command10->text(), tekst);

        klikk(w->Command13);
        QCOMPARE(w->List1->count(), kLisenslinjer.size());
        klikk(w->Command4);
        QVERIFY(!w->isVisible());
    }

    void registerButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("vindu");
        QTest::newRow("groups") << "Command5"
                                << "frm_Merkingsgrupper";
        QTest::newRow("ringers") << "Command6"
                                 << "frm_Ringmerkere";
        QTest::newRow("centres") << "Command7"
                                 << "frm_Sentraler";
    }
    void registerButtonsOpenTheirWindows()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, vindu);
        Sentraloppsett o;
        auto w = lastetVindu<frm_Sentralen>();
        QString apnet;
        iDialog([&] { klikk(w->findChild<QPushButton *>(knapp)); },
                [&] {
                    if (QWidget *m = QApplication::activeModalWidget()) {
                        apnet = m->objectName();
                        m->close();
                    }
                });
        QCOMPARE(apnet, vindu);
        QVERIFY(w->isVisible());
    }

    // The buttons of work not built here stand disabled; the national table's for good, and
    // "Midtpunkt i regioner" is enabled and does nothing.
    void buttonsOfOtherWork()
    {
        Sentraloppsett o(false);
        auto w = lastetVindu<frm_Sentralen>();
        for (QPushButton *b : {w->Command1, w->Command9, w->Command14})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (QPushButton *b : {w->Command2, w->Command3, w->Command8, w->Command10, w->Command11, w->Command12,
                               w->Command16, w->Command19, w->Command20, w->Command21})
            QVERIFY(b->isEnabled());
        Dialogs d;
        QVERIFY(w->Command15->isEnabled());
        klikk(w->Command15);
        QCOMPARE(d.shown.size(), 0);
        QCOMPARE(w->List1->count(), 0);
    }
};

TJ_TEST(TestSentralen)
#include "tst_sentralen.moc"
