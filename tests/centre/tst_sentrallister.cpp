/*
 * Checks the centre's lists, partly by calling the list functions and partly by clicking the
 * buttons of the menu window: the group report, the oldest birds, the e-mail list and the EURING
 * file. Small helpers insert rows in which only the fields that matter to a test vary. The menu
 * tests script their dialogs before each click, since the click does not return until the job is
 * over. Windows are unloaded after every test, so that none is carried into the next.
 */
#include "Fixture.h"
#include "Sentralfixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/Sentrallister.h"
#include "centre/frm_Sentralen.h"
#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/ui/Listekontroller.h"
#include "exchange/Euring2000.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"

#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace tj;
using tj::test::Dialogs;
using tj::test::Sentraloppsett;

namespace {

// Adds one encounter and returns its id. The elapsed time is a QVariant because the tests need
// plain numbers, texts such as "2000x" and a null in the same column.
qint64 funn(const char *art, const char *ring, const QVariant &tid, const char *dato = "2024-03-05")
{
    return tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                         {"EUIdentnum", QString::fromLatin1(ring)},
                                         {"EUSpeciesP", QString::fromLatin1(art)},
                                         {"EUMetalRi", "4"},
                                         {"EUDate", QString::fromLatin1(dato)},
                                         {"EUAccDate", "0"},
                                         {"EUCondition", "2"},
                                         {"EUElapsedTime", tid}});
}

// Adds one record dated 1 May of the given year. The ring is the same every time, so a report can
// tell these rows apart by group, licence and year alone.
void rapportrad(const char *gruppe, const char *lisens, int aar)
{
    tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                  {"EUIdentnum", "......1001"},
                                  {"EUMetalRi", "0"},
                                  {"EUDate", QStringLiteral("%1-05-01").arg(aar)},
                                  {"NOGroup", QString::fromLatin1(gruppe)},
                                  {"NOLicense", QString::fromLatin1(lisens)}});
}

// Runs `inne` once a window of the kind is shown modally, then closes it. The job lets events
// through before the window opens, so a single timer shot would come too early.
template <class W> void naarApen(const std::function<void()> &apne, const std::function<void(W *)> &inne)
{
    // The opening call blocks while the modal window is up, but the window's event loop still
    // serves the timer, which looks for it every 10 ms. The lambda holds references to these
    // locals, which is sound because the timer is destroyed when the function returns.
    bool sett = false;
    QTimer vent;
    vent.setInterval(10);
    QObject::connect(&vent, &QTimer::timeout, [&] {
        if (W *w = tj::test::modal<W>(); w && w->isVisible()) {
            // Stopped before the inner work, since that may let events through and a further tick
            // would then run it again.
            vent.stop();
            sett = true;
            inne(w);
            // Closing the window is what lets the opening call return.
            w->close();
        }
    });
    vent.start();
    apne();
    // Without this, a window that did not open would leave the checks inside unrun without a word.
    QVERIFY(sett);
}

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

const QVariant kNull(QMetaType::fromType<QString>());

}  // namespace

class TestSentrallister : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Qt Test runs this even when a test has failed halfway, so an open window cannot disturb the
    // next one.
    void cleanup() { ui::Forms::unloadAll(); }

    // A group with three licences after an empty line; a code without a licence row starts " (";
    // another year's records and rows without a group stay out; a year without any gives the
    // heading and one empty line.
    void groupReport()
    {
        Sentraloppsett o;
        // Licence 1001, Nordmann, is already in the setup; these two are added so that the group
        // has three names. No row is made for 9999.
        tj::test::leggInnLisenser({{"1002", "Berg, Kari"}, {"1003", "Lund, Per"}});
        const int aar = QDate::currentDate().year();
        // The licences come out of order and 1001 twice, while the report must list 1001, 1002 and
        // 1003 once each. That is the order of the numbers: by name, Berg would come first.
        for (const char *l : {"1003", "1001", "1002", "1001"})
            rapportrad("RG7", l, aar);
        rapportrad("RG9", "9999", aar);
        rapportrad("RG7", "1004", aar - 1);
        rapportrad("", "1005", aar);
        QList<int> tall;
        const Tabellrapport r = LagGrupperapport(aar, [&](int n) { tall << n; });
        const QString topp =
            "Følgende har rapportert merke-, kontroll og/eller gjenfunnsdata fra " + QString::number(aar) + ".";
        QCOMPARE(r.linjer, QStringList({topp, "", "", "Gruppe: Stor (RG7)", "Nordmann, Ola (1001)", "Berg, Kari (1002)",
                                        "Lund, Per (1003)", "", "Gruppe:  (RG9)", " (9999)"}));
        // The count follows the licences and not the records: three in RG7 and one in RG9, though
        // six records were inserted.
        QCOMPARE(tall, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(LagGrupperapport(aar - 5).linjer,
                 QStringList({"Følgende har rapportert merke-, kontroll og/eller gjenfunnsdata fra " +
                                  QString::number(aar - 5) + ".",
                              ""}));
    }

    // The numeric value orders the times ("1500" before "999"), on both backends alike; a best
    // time with letters gives no line but counts; a null time loses to a number.
    void oldestBirdByNumericTime()
    {
        Sentraloppsett o(false);
        // For 05820 the best is 1500, since 999 is larger only as text and -1 is lower still. For
        // 05920 "2000x" counts as 2000 and beats 30, so the species gives no line. For 01220 the
        // null gives way to 10.
        funn("05820", "......1001", "999");
        const qint64 eldst = funn("05820", "......1002", "1500", "2024-06-01");
        funn("05820", "......1003", "-1");
        funn("05920", "......2001", "2000x");
        funn("05920", "......2002", "30");
        funn("01220", "......3001", kNull);
        funn("01220", "AB....3002", "10", "2024-01-11");
        QVERIFY(eldst > 0);
        QStringList linjer;
        QList<int> tall;
        const Utfall u = FinnEldsteFugler([&](const QString &l) { linjer << l; }, [&](int n) { tall << n; });
        QVERIFY(u.ok());
        // Three species are counted although two lines come out, because 05920 is counted without
        // a line.
        QCOMPARE(tall, (QList<int>{1, 2, 3}));
        // The dots that fill out the ring are left out in the line: "AB....3002" is shown as
        // AB3002.
        QCOMPARE(linjer, QStringList({"Gråhegre\tZAN AB3002\t" + FormaterTidsrom(QDate(2024, 1, 11), 10, "NOR"),
                                      "Hettemåke\tZAN 1002\t" + FormaterTidsrom(QDate(2024, 6, 1), 1500, "NOR")}));
    }

    void emailList_data()
    {
        QTest::addColumn<QStringList>("merkere");
        QTest::addColumn<QStringList>("grupper");
        QTest::addColumn<QString>("linje");
        // Equal addresses among the ringers are both kept; the other rows show that it is the
        // groups' addresses that are checked against the list.
        QTest::newRow("ringers share an address")
            << QStringList{"a@x.no", "a@x.no"} << QStringList{} << "a@x.no, a@x.no";
        QTest::newRow("group inside a longer address")
            << QStringList{"per.ola@x.no"} << QStringList{"ola@x.no"} << "per.ola@x.no, ola@x.no";
        QTest::newRow("group equal to a listed one")
            << QStringList{"a@x.no  "} << QStringList{"b@x.no", "a@x.no", "b@x.no"} << "a@x.no, b@x.no";
        QTest::newRow("letter case counts") << QStringList{"A@x.no"} << QStringList{"a@x.no"} << "A@x.no, a@x.no";
        QTest::newRow("no addresses") << QStringList{""} << QStringList{} << "";
    }
    // The list is written as one line in Windows-1252 with CR LF, and the file is named.
    void emailList()
    {
        QFETCH(QStringList, merkere);
        QFETCH(QStringList, grupper);
        QFETCH(QString, linje);
        // With false the registers give no addresses of their own, so the line comes from the
        // row's data alone; the row without addresses depends on this.
        Sentraloppsett o(false);
        for (const QString &a : merkere)
            tj::test::leggInnRegisterrad("ringmerkere", {{"Fornavn", "Åse"}, {"e_mail", a}});
        for (const QString &a : grupper)
            tj::test::leggInnRegisterrad("grupper", {{"Navn", "Lag"}, {"e_mail", a}});
        QCOMPARE(LagEpostliste(), linje);
        QTemporaryDir mappe;
        const QString fil = mappe.filePath("epost.txt");
        const Utfall u = SkrivEpostliste(fil);
        QVERIFY(u.ok());
        QCOMPARE(u.tekst, "Email-lista ble skrevet til fila " + fil + ".");
        // The line end is written even when there are no addresses, so the file then holds just CR
        // LF. The addresses are plain ASCII, for which Latin-1 and Windows-1252 give the same
        // bytes.
        QCOMPARE(tj::test::lesFil(fil), linje.toLatin1() + "\r\n");
    }

    // From the menu: a cancelled file says nothing; a file that cannot be written shows the
    // standard message; a written one is told.
    void emailListFromTheMenu()
    {
        Sentraloppsett o;
        auto w = tj::test::lastetVindu<frm_Sentralen>();
        QVERIFY(w->Command20->isEnabled());
        QTemporaryDir mappe;
        const QString fil = mappe.filePath("liste.txt");
        const QString sporsmal = QStringLiteral("Vil du lage en e-mailliste for merkere og grupper?");
        Dialogs d;
        d.expect(sporsmal, msg::vbNo);
        klikk(w->Command20);
        d.expect(sporsmal, msg::vbYes).answer(msg::vbCancel, QString());
        klikk(w->Command20);
        // One dialog from the No and two from the cancelled round, the question and the save
        // dialog. A fourth would mean that the cancel had been commented on.
        QCOMPARE(d.shown.size(), 3);
        // The path given is an existing folder, so opening it as a file for writing fails. The
        // last answer closes the error message.
        d.expect(sporsmal, msg::vbYes).answer(msg::vbOK, mappe.path()).answer(msg::vbOK);
        klikk(w->Command20);
        QVERIFY2(d.shown.last().text.startsWith("Det er registrert en feil i programmet"),
                 qPrintable(d.shown.last().text));
        d.expect(sporsmal, msg::vbYes).answer(msg::vbOK, fil).expect("Email-lista ble skrevet til fila " + fil + ".");
        klikk(w->Command20);
        QCOMPARE(d.pending(), 0);
        // The default setup holds this one address, unlike the setup made with false.
        QCOMPARE(tj::test::lesFil(fil), QByteArray("stor@example.org\r\n"));
    }

    // Twice from the menu leaves each line twice, sorted in; the count stays on the button.
    void oldestBirdsTwiceFromTheMenu()
    {
        Sentraloppsett o(false);
        funn("05820", "......1002", "1500");
        funn("01220", "......2002", "30");
        auto w = tj::test::lastetVindu<frm_Sentralen>();
        Dialogs d;
        klikk(w->Command16);
        klikk(w->Command16);
        QCOMPARE(d.shown.size(), 0);
        // Read after both clicks, so it shows that the second run adds to the list and does not
        // clear it.
        const QStringList l = Oppforinger(w->List1);
        QCOMPARE(l.size(), 4);
        // Sorting puts the equal lines side by side, so the pairs are 0 with 1 and 2 with 3.
        QVERIFY(l[0] == l[1] && l[2] == l[3]);
        QVERIFY2(l[0].startsWith("Gråhegre\t") && l[2].startsWith("Hettemåke\t"), qPrintable(l.join('|')));
        // The count is that of the last run, two species, and not the four lines now in the list.
        QCOMPARE(w->Command16->text(), QStringLiteral("2"));
    }

    // The menu's EURING file is "Euring", the date and ".txt" in the program folder; No writes
    // nothing.
    void euringFileFromTheMenu()
    {
        Sentraloppsett o(false);
        test::leggInnSentralrader();
        auto w = tj::test::lastetVindu<frm_Sentralen>();
        // Asked for before the clicks, so that the path can be checked both as missing after the
        // No and as present after the Yes.
        const QString fil = EuringfilForSentralen();
        QCOMPARE(QFileInfo(fil).fileName(), "Euring" + QDate::currentDate().toString("yyyyMMdd") + ".txt");
        Dialogs d;
        d.expect("Vil du generere en EURING-fil for gjenfunn?", msg::vbNo);
        klikk(w->Command19);
        QVERIFY(!QFile::exists(fil));
        // Two questions come before the writing: the start itself and whether to keep to a single
        // species, which is answered with No here.
        d.expect("Vil du generere en EURING-fil for gjenfunn?", msg::vbYes)
            .expect("Vil du kun lage for en enkelt art?", msg::vbNo)
            .answer(msg::vbOK);
        klikk(w->Command19);
        QCOMPARE(d.pending(), 0);
        QVERIFY2(d.shown.last().text.startsWith("Det ble skrevet"), qPrintable(d.shown.last().text));
        QVERIFY(QFile::exists(fil));
        bool ok = false;
        // The button must show a plain number above 0. toInt sets ok on the left side, and &&
        // makes sure that it is read after that.
        QVERIFY(w->Command19->text().toInt(&ok) > 0 && ok);
    }

    // The report shows in the report window; the caption is back before it opens.
    void groupReportFromTheMenu()
    {
        Sentraloppsett o;
        rapportrad("RG7", "1001", QDate::currentDate().year());
        auto w = tj::test::lastetVindu<frm_Sentralen>();
        // Kept before the first click, because the job may change the caption while it works.
        const QString tekst = w->Command11->text();
        Dialogs d;
        d.expect("Vil du generere gruppeutskrift nå?", msg::vbNo);
        klikk(w->Command11);
        d.expect("Vil du generere gruppeutskrift nå?", msg::vbYes);
        QStringList vist;
        QString knapp;
        // The report window is modal, so the click does not return while it is open. The list and
        // the caption must therefore be read inside the callback; once the call is over the window
        // has been closed.
        naarApen<frm_Rapport>([&] { klikk(w->Command11); },
                              [&](frm_Rapport *r) {
                                  vist = Oppforinger(r->List1);
                                  knapp = w->Command11->text();
                              });
        QCOMPARE(d.pending(), 0);
        // The first two lines, the heading with the year and an empty line, are skipped;
        // groupReport checks them.
        QCOMPARE(vist.mid(2), QStringList({"", "Gruppe: Stor (RG7)", "Nordmann, Ola (1001)"}));
        QCOMPARE(knapp, tekst);
    }
};

TJ_TEST(TestSentrallister)
#include "tst_sentrallister.moc"
